/*
 * Joins the window, the mixer and the speaker into the one device that the game talks to. The
 * mixer is there from the start, so the game can use it before `openSpeaker` gives it an output,
 * and a speaker without sound is reported but does not stop the launch. Errors, the mixer's too,
 * go through `reportError` to the standard error stream.
 */
#include "platform/sdl/sdl_device.h"

#include <iostream>

#include "platform/ads/http_monitor.h"
#include "platform/assets.h"
#include "platform/modules.h"
#include "platform/web_address.h"
#include "settings.h"

namespace platform {

SdlDevice::SdlDevice(const rt::Art& art, const Window::Options& options)
    : window_(art, options),
      mixer_(soundsFolder(), [this](const std::string& message) { reportError(message); }) {}

// With no address to probe, the linker leaves out libcurl and the launch is spared its libraries.
rt::Advertising& SdlDevice::advertising() {
  static std::conditional_t<settings::kProbeAddress.empty(), LocalAdvertising, ProbingAdvertising>
      ads;
  return ads;
}

std::unique_ptr<rt::Module> SdlDevice::loadModule(const std::string& file) {
  return openModule(programFolder() / file);
}

void SdlDevice::openAddress(const std::string& address) {
  requireWebAddress(address);
  if (SDL_OpenURL(address.c_str()) != 0) reportError("cannot open " + address);
}

std::string SdlDevice::cpuArchitecture() const {
#if defined(__arm__) || defined(__aarch64__)
  return "ARM";
#else
  return "x86";
#endif
}

void SdlDevice::showCursor(rt::Cursor cursor) {
  const bool isHand = cursor == rt::Cursor::Hand;
  // The hand is made at first need and kept. Where none can be made, the default cursor takes its
  // place, and the next call for a hand tries again.
  if (isHand && !hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  SDL_Cursor* wanted = isHand && hand_ ? hand_ : SDL_GetDefaultCursor();
  if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void SdlDevice::openSpeaker() {
  speaker_.emplace(mixer_);
  if (!speaker_->fault().empty())
    reportError("skollo: no sound (" + speaker_->fault() + "), so the game plays silently");
}

void SdlDevice::reportError(const std::string& message) { std::cerr << message << '\n'; }

}  // namespace platform
