#pragma once

#include <list>

#include "runtime/clip.h"
#include "runtime/ticker.h"

namespace platform {

// What the local networks share: they take a moment to load, and show a house card over the game.
class StandIn : public rt::Mortal {
 protected:
  using Task = std::function<void()>;

  // `pose` is this network's picture in the clip class HouseCard.
  StandIn(rt::Stage& stage, int pose);

  void soon(Task task) { after(0, std::move(task)); }
  void whenLoaded(Task task);

  // The card takes all presses until its time is up, or its close button or the back key is
  // pressed.
  // Throws while this network's last card is still there.
  void showCard(Task onOpen, std::function<void(bool seenToTheEnd)> onClose);
  bool isShowingCard() const { return card_ != nullptr; }

  rt::Stage& stage_;

 private:
  void after(double seconds, Task task);
  void onFrame(rt::Event& event);
  void onPress(rt::Event& event);
  void onKey(rt::Event& event);
  void closeCard();

  const int pose_;
  std::list<rt::Timer> timers_;
  std::shared_ptr<rt::Clip> card_;
  std::function<void(bool)> onClose_;
  int framesLeft_ = 0;
  bool inFront_ = true;
};

}  // namespace platform
