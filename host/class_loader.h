#pragma once

#include "runtime/device.h"
#include "runtime/ticker.h"

namespace host {

// Loads a module file that lies beside the program, and finds classes in it by name.
class ClassLoader : public rt::EventDispatcher {
 public:
  static constexpr std::string_view CLASS_LOADED = "classLoaded";
  static constexpr std::string_view LOAD_ERROR = "loadError";

  explicit ClassLoader(rt::Stage& stage) : EventDispatcher(stage), request_(stage) {}

  // Returns at once. One of the two events follows on the next tick.
  void load(std::string path);
  bool isLoading() const { return request_.isPlaying(); }
  // Which file failed to load, and why; empty after a load that worked.
  const std::string& failure() const { return failure_; }

  // Throws rt::IllegalOperationError if the module has no such class.
  rt::Module::Class getClass(const std::string& className);

 private:
  std::string path_, failure_;
  rt::Timer request_;
  std::unique_ptr<rt::Module> content_;
};

}  // namespace host
