#pragma once

// The screens on the way into a level.

#include "game/screens/screen.h"

namespace game {

class Welcome_Skollo : public Screen {
 public:
  explicit Welcome_Skollo(Skollo& owner) : Screen(owner, "Welcome_Skollo") {}

  void init() { addEventListener(rt::Event::kPress, this, &Welcome_Skollo::onClick); }
  void remove() { removeEventListener(rt::Event::kPress, this); }

  rt::Clip* const animbaby = child("animbaby");

 private:
  void onClick(rt::Event& event);
  void leaveFor(void (Skollo::*createScreen)());
};

// A page whose Back button leads to the welcome screen.
class SidePage : public Screen {
 public:
  void init() { addEventListener(rt::Event::kPress, this, &SidePage::handleClick); }
  void removeListeners() { removeEventListener(rt::Event::kPress, this); }

 protected:
  using Screen::Screen;

  virtual void handleClick(rt::Event& event);
};

class Instruction_Skollo : public SidePage {
 public:
  explicit Instruction_Skollo(Skollo& owner) : SidePage(owner, "Instruction_Skollo") {}
};

class CreditScreen_Skollo : public SidePage {
 public:
  explicit CreditScreen_Skollo(Skollo& owner) : SidePage(owner, "CreditScreen_Skollo") {}

 private:
  void handleClick(rt::Event& event) override;
  void open(std::string_view address);
};

// Frame N is the page of level N.
class Tutorial_Skollo : public Screen {
 public:
  explicit Tutorial_Skollo(Skollo& owner) : Screen(owner, "Tutorial_Skollo") {}

  void init();
  void remove() { removeEventListener(rt::Event::kPress, this); }

 private:
  void onClick(rt::Event& event);
};

}  // namespace game
