#pragma once

#include <optional>

#include "platform/sdl/speaker.h"
#include "platform/sdl/window.h"

namespace platform {

// The real device: a window, a speaker and the system's browser.
class SdlDevice : public rt::Device {
 public:
  SdlDevice(const rt::Art& art, const Window::Options& options);

  Window& window() { return window_; }
  // This can be slow, so it waits until the first picture is up.
  void openSpeaker();
  // Undoes `keepAwake`.
  void allowSleep() { SDL_EnableScreenSaver(); }
  bool exiting() const { return exiting_; }

  rt::Audio& audio() override { return mixer_; }
  rt::Analytics& analytics() override { return analytics_; }
  rt::Advertising& advertising() override;
  std::unique_ptr<rt::Module> loadModule(const std::string& file) override;
  void openAddress(const std::string& address) override;
  rt::Resolution screenResolution() const override { return window_.size(); }
  std::string cpuArchitecture() const override;
  void keepAwake() override { SDL_DisableScreenSaver(); }
  void showCursor(rt::Cursor cursor) override;
  void quit() override { exiting_ = true; }
  void reportError(const std::string& message) override;

 private:
  // No service is connected: nothing is kept and nothing is sent.
  struct NoAnalytics : rt::Analytics {
    bool supported() const override { return true; }
    void createTracker(std::string_view) override {}
    void sendScreenView(std::string_view) override {}
  };

  Window window_;
  Mixer mixer_;
  std::optional<Speaker> speaker_;
  NoAnalytics analytics_;
  SDL_Cursor* hand_ = nullptr;  // SDL frees it with the window's driver
  bool exiting_ = false;
};

}  // namespace platform
