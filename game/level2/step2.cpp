/*
 * Sets up level two and runs it frame by frame. addScripts ties actions to frames of the clips,
 * while setInitState declares the requests and puts the bodies in their first state. The two sides
 * meet through labels and bubble ids: a met request sends a body to a label, and the end of a clip
 * opens the next bubble. onEnter then drives the clock, the pointer and the children's reactions,
 * and pickProp chooses the copy that the pointer carries.
 */
#include "game/level2/story.h"

namespace game {
namespace {

// addScripts gives these sound keys to the directors, so a key that a clip plays must be listed
// here or come from withFriendsKeys, as "skate" does. "sayno" is tied to kSilent, so the key is
// known but has no sound.
const LevelRules kRules{
    .time = 360,
    .barStep = 7,
    .bonus = 8,
    .endDelay = 40,
    .moodPeriod = 130,
    .totalScore = &Skollo::totalScore2,
    .winner = "photopomli",
    .soundKeys = withFriendsKeys({{"pomlihi", SOUND_POMLIHI},
                                  {"gossip", SOUND_GOSSIP},
                                  {"GirlSobbing", SOUND_GIRlSOB},
                                  {"jump", SOUND_JUMP},
                                  {"dig", SOUND_DIG},
                                  {"photo", SOUND_PHOTO},
                                  {"BHi", SOUND_BOYHI},
                                  {"GOk", SOUND_GIRLOK},
                                  {"BSorry", SOUND_BOYSORRY},
                                  {"sayno", kSilent}}),
};

}  // namespace

Step2_Skollo::Step2_Skollo(rt::Stage& stage) : FriendsLevel(stage, "Step2_Skollo", kRules) {}

void Step2_Skollo::addScripts(rt::Stage& stage) {
  using namespace level2;
  directBubbles(stage, "pom_hint_step02_886", "pom_hint_step02didor_891", "pom_hint_step02dozi_892",
                "pom_hint_step02other_890");
  for (auto direct : {directBodies, directIgloo, directSpade, directFriends, directBlueCube,
                      directFishing, directSkating, directPhoto})
    direct({stage, kRules.soundKeys});
}

void Step2_Skollo::setInitState() {
  currentBaby = igloopomli;
  currentDidor = didor1;
  currentDozi = dozi1;
  pomli.temper.looking = {"lookdown"};
  didor.temper.sobbing = "GirlSobbing";
  didor.quietWhenCarried = dozi.quietWhenCarried = false;
  bubbles = {&hint, &dhint, &bhint, &lhint};
  steppedHomes = {carton};

  addIglooRequests();
  addSpadeRequests();
  addBlueCubeRequests();
  addFishingRequests();
  addSkatingRequests();
  addPhotoRequests();
  // The first bubble opens after the requests have been declared, so that there is already one to
  // answer it.
  showHint("h_ycube");

  const auto objectArray = {didor3,          didor4,       didor5,     didor6,        didor7,
                            dozi3,           dozi4,        dozi5,      dozi6,         dozi7,
                            dozi8,           fishdad,      fallpomli,  skatetogether, standpomli,
                            afterskatepomli, skatingpomli, photopomli, photodad};
  const auto objectArray1 = {"placeliam3", "placebella3",     "placefishdad", "placeliam4",
                             "placeliam5", "placeskatepomli", "placeliam8",   "placephotodad"};
  const auto objectArray2 = {snowclock, stick1, stick2, igloo1, igloo2, igloo3};
  // Bodies for later scenes start blank, and a request or a clip's end sends them to a label when
  // their turn comes. dozi1 and didor1 are not in the list, as they open the level gossiping.
  blank(objectArray);
  letPressesThrough(objectArray1);
  hideAll(objectArray2);

  sendAll({dozi1, didor1}, "gossiping");
  playEffects("gossip");
  pomli.settle("lookdown");
}

void Step2_Skollo::onEnter(rt::Event&) {
  if (!beginFrame()) return;
  // runClock stands first, so it is called even on a frame where levelup then skips the rest.
  if (!runClock() || Skollo::levelup) return;
  runHappyWindow();
  followPointer();
  raise(bighand);
  runEnding();
  babyReaction();
  didorReaction();
  doziReaction();
  mindCarriedCopy();
  playHintAnim();
}

void Step2_Skollo::pickProp() {
  // Both sticks share one copy, while the carton gets its blue one only at "pickblue". In another
  // state the carton falls through to the general rule.
  if (str == "stick1" || str == "stick2")
    pickUp(child("Dstick"), child(str));
  else if (str == "carton" && carton->isAt("pickblue"))
    pickUp(child("Dbcarton"), carton);
  else
    Level::pickProp();
}

}  // namespace game
