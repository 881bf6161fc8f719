/*
 * Both end screens share one init, which totals the three levels' scores and lets the subclass
 * choose the smiley.
 */
#include "game/screens/end_screens.h"

#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace game {
namespace {

// Frame numbers of the smiley clip, so their order matters.
enum Smiley { kBest = 1, kGood, kFair, kOutOfTime };

}  // namespace

void EndScreen::init() {
  addEventListener(trigger_, this, &EndScreen::onClick);
  stage().showPointer();
  updateScore();
  // The tutorial uses this as its page number, so a new game opens on the first page.
  Skollo::currentLevel = 1;
}

void EndScreen::updateScore() {
  if (auto* finalScore = dynamic_cast<rt::TextField*>(getChildByName("finalScore"))) {
    Skollo::finalScore = Skollo::totalScore1 + Skollo::totalScore2 + Skollo::totalScore3;
    finalScore->setText(std::to_string(Skollo::finalScore));
  }
  updateStar();
}

void EndScreen::onClick(rt::Event& event) {
  const std::string_view button = event.targetName();
  if (button == "BtnMoreGame") return click();
  if (button == "btnClose") return quit();
  if (button != "BtnPlayAgain") return;
  title.createWelcome();
  click();
  remove();
}

// By 4, not by the number of levels: the best face takes eight of the nine stars.
void YouWin_Skollo::updateStar() {
  // Eight stars give 2.0 and the best face, five give 1.25 and the good one, four give 1.0 and the
  // fair one. No stars count as 1, which is fair too.
  Skollo::star = Skollo::starCount == 0 ? 1 : Skollo::starCount / 4.0;
  mySmiley->gotoAndStop(Skollo::star >= 2 ? kBest : Skollo::star > 1 ? kGood : kFair);
}

void YouLose_Skollo::updateStar() { mySmiley->gotoAndStop(kOutOfTime); }

}  // namespace game
