/*
 * Writes plays, stops and opened addresses to the device's log, and keeps a shared Channel record
 * for each playing sound. Playing lists a channel and gives the caller a handle to it; stopping by
 * handle or all at once goes through one function, which logs and unlists it. Sounds and handles
 * hold a plain reference to the device, so it must outlive them.
 */
#include "platform/windowless_device.h"

#include "platform/modules.h"
#include "platform/web_address.h"

namespace platform {
namespace {

using Channel = WindowlessDevice::Channel;
using Entry = WindowlessDevice::Entry;

class LoggedChannel : public rt::SoundChannel {
 public:
  LoggedChannel(WindowlessDevice& device, std::shared_ptr<Channel> channel)
      : device_(device), channel_(std::move(channel)) {}

  void stop() override { device_.stop(*channel_); }
  void setVolume(float volume) override { channel_->volume = volume; }

 private:
  WindowlessDevice& device_;
  std::shared_ptr<Channel> channel_;
};

class LoggedSound : public rt::Sound {
 public:
  LoggedSound(WindowlessDevice& device, std::string_view assetClass)
      : device_(device), assetClass_(assetClass) {}

  std::unique_ptr<rt::SoundChannel> play(float volume, int times) override {
    device_.log.push_back({Entry::Play, assetClass_, volume});
    // The count survives only as a flag: 1 gives loops false, 3 gives true.
    device_.channels.push_back(std::make_shared<Channel>(Channel{assetClass_, volume, times > 1}));
    return std::make_unique<LoggedChannel>(device_, device_.channels.back());
  }

 private:
  WindowlessDevice& device_;
  std::string assetClass_;
};

}  // namespace

std::vector<std::string> WindowlessDevice::logged(Entry::Kind kind) const {
  std::vector<std::string> subjects;
  for (const Entry& entry : log)
    if (entry.kind == kind) subjects.push_back(entry.subject);
  return subjects;
}

std::unique_ptr<rt::Sound> WindowlessDevice::createSound(std::string_view assetClass) {
  return std::make_unique<LoggedSound>(*this, assetClass);
}

void WindowlessDevice::stop(Channel& channel) {
  // A handle may outlast its channel's place in the list, so stopping twice logs one entry.
  if (channel.stopped) return;
  channel.stopped = true;
  log.push_back({Entry::Stop, channel.assetClass});
  // This may free `channel` if its handle is gone, so nothing may use it afterwards.
  std::erase_if(channels, [](auto& other) { return other->stopped; });
}

void WindowlessDevice::stopAll() {
  while (!channels.empty()) stop(*channels.front());
}

std::unique_ptr<rt::Module> WindowlessDevice::loadModule(const std::string& file) {
  return openModule(moduleFolder / file);
}

void WindowlessDevice::openAddress(const std::string& address) {
  // Checked first, so that a refused address leaves no entry.
  requireWebAddress(address);
  log.push_back({Entry::Open, address});
}

}  // namespace platform
