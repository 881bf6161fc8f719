// A game module that only writes down what its host does to it, and how things stood at the time.

#include "runtime/stage.h"

namespace {

class Skollo : public rt::Clip {
 public:
  explicit Skollo(rt::Stage& stage) : Clip(stage) {
    name = "title";
    for (const std::string member : {"setPortal", "Main", "pauseGame", "unpauseGame"})
      expose(member, [this, member](const std::string& argument) {
        calls_ += member + "(" + argument + ") in " + parent()->call("GameState") +
                  (parent()->find("bar") ? " with the preloader\n" : "\n");
        return std::string();
      });
    expose("takeCalls", [this](const std::string&) { return std::exchange(calls_, {}); });
  }

 private:
  std::string calls_;
};

}  // namespace

RT_EXPORT_CLASS(Skollo);
