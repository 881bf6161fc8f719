#include "host/class_loader.h"

#include "runtime/stage.h"

namespace host {

void ClassLoader::load(std::string path) {
  path_ = std::move(path);
  request_.start(0, [this] {
    try {
      failure_.clear();
      content_ = stage().device().loadModule(path_);
    } catch (const std::runtime_error& error) {
      failure_ = error.what();
    }
    dispatchEvent(content_ ? CLASS_LOADED : LOAD_ERROR);
  });
}

rt::Module::Class ClassLoader::getClass(const std::string& className) {
  if (const auto found = content_ ? content_->findClass(className) : nullptr) return found;
  content_.reset();  // it is the wrong file: let go of it, so that it can be replaced
  throw rt::IllegalOperationError(className + " definition not found in " + path_);
}

}  // namespace host
