#pragma once

// The small interfaces behind which the device stands. All calls and callbacks are on the main
// loop.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

class Advertising;
class Clip;
class Stage;

struct SecurityError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct IllegalOperationError : std::runtime_error {
  using runtime_error::runtime_error;
  IllegalOperationError(const std::string& message, std::string detail)
      : runtime_error(message), detail(std::move(detail)) {}

  std::string detail;  // told to the developer beside the message
};

// One playing of a sound. Letting go of it does not stop it.
class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;
  virtual void setVolume(float volume) = 0;
};

class Sound {
 public:
  virtual ~Sound() = default;
  // From the beginning, `times` times over; a volume above 1 is louder than the recording.
  // Null when nothing can be played.
  virtual std::unique_ptr<SoundChannel> play(float volume, int times) = 0;
};

class Audio {
 public:
  virtual ~Audio() = default;
  // Never null: a recording that is missing or damaged is silent.
  virtual std::unique_ptr<Sound> createSound(std::string_view assetClass) = 0;
  virtual void stopAll() = 0;
};

class Module {
 public:
  using Class = std::shared_ptr<Clip> (*)(Stage&);

  static constexpr const char* kExtension = ".so";

  virtual ~Module() = default;
  // Null if the module has no such class.
  virtual Class findClass(const std::string& name) = 0;
};

// Makes a clip class known by name to whoever loads the module.
#define RT_EXPORT_CLASS(Name)                                 \
  extern "C" const ::rt::Module::Class rt_class_##Name =      \
      [](::rt::Stage& stage) -> std::shared_ptr<::rt::Clip> { \
    return std::make_shared<Name>(stage);                     \
  }

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual bool supported() const = 0;
  virtual void createTracker(std::string_view propertyId) = 0;
  virtual void sendScreenView(std::string_view name) = 0;
};

enum class Cursor { Arrow, Hand };

struct Resolution {
  int width, height;
};

class Device {
 public:
  virtual ~Device() = default;

  virtual Audio& audio() = 0;
  virtual Analytics& analytics() = 0;
  virtual Advertising& advertising() = 0;

  // Loads a module file that lies beside the program. If it cannot, throws std::runtime_error
  // naming the file and the reason.
  virtual std::unique_ptr<Module> loadModule(const std::string& file) = 0;
  // Throws SecurityError for anything but an http or https address.
  virtual void openAddress(const std::string& address) = 0;

  // Of what the stage is stretched over, as it is now.
  virtual Resolution screenResolution() const = 0;
  virtual std::string cpuArchitecture() const = 0;
  virtual void keepAwake() = 0;
  virtual void showCursor(Cursor cursor) = 0;
  virtual void quit() = 0;

  // For the developer's eyes: a mistake in the art, or an error that ended a handler.
  virtual void reportError(const std::string& message) = 0;
};

}  // namespace rt
