#pragma once

#include "game/screens/screen.h"

namespace game {

// The end of a game: its total score, a smiley, and Play Again.
class EndScreen : public Screen {
 public:
  void init();
  void remove() { removeEventListener(trigger_, this); }

 protected:
  // `trigger` is the kind of event on which the buttons act.
  EndScreen(Skollo& owner, std::string_view className, std::string_view trigger)
      : Screen(owner, className), trigger_(trigger) {}

  rt::Clip* const mySmiley = child("mySmiley");

 private:
  void updateScore();
  virtual void updateStar() = 0;
  void onClick(rt::Event& event);

  std::string_view trigger_;
};

class YouWin_Skollo : public EndScreen {
 public:
  explicit YouWin_Skollo(Skollo& owner) : EndScreen(owner, "YouWin_Skollo", rt::Event::kPress) {}

 private:
  void updateStar() override;
};

class YouLose_Skollo : public EndScreen {
 public:
  explicit YouLose_Skollo(Skollo& owner) : EndScreen(owner, "YouLose_Skollo", rt::Event::kClick) {}

 private:
  void updateStar() override;
};

}  // namespace game
