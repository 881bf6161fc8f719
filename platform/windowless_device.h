#pragma once

#include <vector>

#include "platform/ads/local_advertising.h"
#include "platform/assets.h"
#include "runtime/device.h"

namespace platform {

// A device without window, speaker or network, which writes down what it is asked.
class WindowlessDevice : public rt::Device, public rt::Audio, public rt::Analytics {
 public:
  struct Entry {
    enum Kind { Play, Stop, Open, Exit, Error };

    Kind kind;
    std::string subject;  // the asset class, the address or the message
    float volume = 0;
  };

  struct Channel {
    std::string assetClass;
    float volume;
    bool loops;
    bool stopped = false;
  };

  std::vector<Entry> log;
  // Every playing that has not been stopped. Nothing here ends by itself.
  std::vector<std::shared_ptr<Channel>> channels;
  std::vector<std::string> screenViews;
  std::filesystem::path moduleFolder = programFolder();
  rt::Resolution resolution{1200, 720};
  std::string architecture = "x86";
  rt::Cursor cursor = rt::Cursor::Arrow;
  bool awake = false;
  rt::Audio* sound = this;
  rt::Advertising* ads = &offline_;

  // The subjects of the log's entries of one kind.
  std::vector<std::string> logged(Entry::Kind kind) const;

  rt::Audio& audio() override { return *sound; }
  std::unique_ptr<rt::Sound> createSound(std::string_view assetClass) override;
  void stopAll() override;
  void stop(Channel& channel);

  rt::Analytics& analytics() override { return *this; }
  bool supported() const override { return true; }
  void createTracker(std::string_view) override {}
  void sendScreenView(std::string_view name) override { screenViews.emplace_back(name); }

  rt::Advertising& advertising() override { return *ads; }

  std::unique_ptr<rt::Module> loadModule(const std::string& file) override;
  void openAddress(const std::string& address) override;
  rt::Resolution screenResolution() const override { return resolution; }
  std::string cpuArchitecture() const override { return architecture; }
  void keepAwake() override { awake = true; }
  void showCursor(rt::Cursor shown) override { cursor = shown; }
  void quit() override { log.push_back({Entry::Exit, {}}); }
  void reportError(const std::string& message) override { log.push_back({Entry::Error, message}); }

 private:
  LocalAdvertising offline_;
};

}  // namespace platform
