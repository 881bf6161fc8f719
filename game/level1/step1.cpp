/*
 * Builds level one and drives it frame by frame. The rule table feeds both the base level and the
 * clip scripts; setInitState puts the clips in their first state and registers the requests of the
 * story parts. After that onEnter does the running work in a fixed order, where an early return
 * skips what follows. The remaining overrides catch what the base level cannot decide alone: whose
 * request wears out her patience, where the cream may land, and which copy a pressed thing turns
 * into.
 */
#include "game/level1/story.h"

namespace game {
namespace {

// The same table goes to the Level constructor and, through its sound keys, to the Director, so a
// key such as "door" means one sound in requests and clip scripts alike.
const LevelRules kRules{
    .time = 360,
    .barStep = 10,
    .bonus = 10,
    .endDelay = 30,
    .moodPeriod = 130,
    .totalScore = &Skollo::totalScore1,
    .winner = "dadpomli",
    .soundKeys = {{"sayno", SOUND_NO},
                  {"ok", SOUND_OK},
                  {"yummy", SOUND_YUMMY},
                  {"door", SOUND_DOOR},
                  {"bark", SOUND_BARK},
                  {"paint", SOUND_PAINT},
                  {"jump", SOUND_JUMP},
                  {"ring", SOUND_RING},
                  {"creamdrop", SOUND_CREAMDROP},
                  {"dog", SOUND_DOG},
                  {"momlaugh", SOUND_MOMLAUGH},
                  {"dadlaugh", SOUND_DADLAUGH},
                  {"cookieeat", SOUND_COOKIEEAT},
                  {"blow", SOUND_BLOW},
                  {"bye", SOUND_BYE},
                  {"doghappy", SOUND_DOGHAPPY},
                  {"cutter", SOUND_CUT},
                  {"yes", kSilent}},
};

}  // namespace

Step1_Skollo::Step1_Skollo(rt::Stage& stage) : Level(stage, "Step1_Skollo", kRules) {}

// This is static and has no level to work on. The scripts are tied to clip class names and get
// their level through the Scene when they run.
void Step1_Skollo::addScripts(rt::Stage& stage) {
  using namespace level1;
  const level1::Director clip{stage, kRules.soundKeys};
  clip("pom_hint_step01_470").bubble([](level1::Scene& s) { s.level.actHint(); });
  // The bubble for mom goes straight to SetHand, so it leaves pomliHintCalled as it was; the one
  // above sets that flag through actHint.
  clip("pom_hint_step01mom_477").bubble([](level1::Scene& s) { s.level.SetHand(); });
  for (auto direct : {directCrib, directDog, directFetching, directCraft, directSofa,
                      directDressing, directGoodbye})
    direct(clip);
}

void Step1_Skollo::setInitState() {
  const auto objectArray = {sofapomli, mompomli, dadpomli, tablepomli, dad,    mom1,
                            foodmom,   dog,      dog1,     picture1,   cookies};
  const auto objectArray1 = {"mompomlihit",  "gomomhit",    "tablepomlihit", "placedoghit",
                             "paperhit",     "scissorhit",  "pencilhit",     "placeonsofa",
                             "sofapomlihit", "dadpomlihit", "hit1",          "hit2",
                             "hit3",         "hit4",        "drtw",          "twnobj"};
  const auto objectArray2 = {glue1,      stand1,        stand11,      stand2, stand22,
                             whitepaper, darkbluepaper, skybluepaper, cutter, scissor,
                             rpen,       blackpen,      bluepen,      ypen,   wallpic};
  blank(objectArray);
  letPressesThrough(objectArray1);
  // These are the things that appear in the course of the story. Each one has to be shown by a
  // later step, as the fetching orders do with reveal and "h_craft1" does with wallpic.
  hideAll(objectArray2);
  currentBaby = cribpomli;

  pomli.temper.looking = {"lookdrawer", "lookdog", "looksofa"};
  pomli.temper.engrossed = {"looktable"};
  bubbles = {&hint, &ohint};
  steppedHomes = {picture1, mobile, skybluepaper, whitepaper, cookies};
  // Pairs a thing with the place that stands for it. Both things from the drawer share "drtw",
  // while the picture has "twnobj" to itself.
  landings = {{drawer->child("indrglue"), child("drtw")},
              {drawer->child("indrscissorstand"), child("drtw")},
              {picture1, child("twnobj")}};

  // Registered last, when the clips, bubbles and landings above are already set.
  addCribRequests();
  addDogRequests();
  addFetchingRequests();
  addCraftRequests();
  addSofaRequests();
  addDressingRequests();
  addGoodbyeRequests();
}

void Step1_Skollo::onEnter(rt::Event&) {
  // The order matters from here on. When beginFrame says no, nothing else happens in this frame,
  // not even a new order.
  if (!beginFrame()) return;
  // Orders come before the clock, so a new demand can still open in a frame where runClock then
  // returns false and the rest is skipped.
  if (orders.run(stage())) getOrder();
  if (!runClock()) return;
  runHappyWindow();
  followPointer();
  if (runEnding()) cookies->gotoAndStop(4);
  babyReaction();
  dogReaction();
  mindCarriedCopy();
  playHintAnim();
  playOHintAnim();
  askFirstRequest();
}

// She does not grow impatient over what is asked for mom, nor over her own thought.
void Step1_Skollo::actHint() {
  constexpr std::string_view kNotHers[] = {"h_mom", "h_firstphone", "h_mobile1", "think"};
  // The count is 1 for an id in the list and 0 otherwise: "h_mom" gives false, "h_glue" gives
  // true.
  pomliHintCalled = std::ranges::count(kNotHers, hint.request()) == 0;
  SetHand();
}

void Step1_Skollo::dropTest() {
  // The cream never reaches the ordinary drop test. Dropped while ohint asks for something else,
  // it does nothing here.
  if (dragObject != Dcream)
    Level::dropTest();
  else if (ohint.asks("h_cream"))
    ApplyCream();
}

void Step1_Skollo::pickProp() {
  // A paper's place holds first the fresh sheet, and later what was cut out of it.
  const auto pickPaper = [this](Clip* paper, const char* fresh, Clip* cutOut) {
    // The frame of the paper decides what is taken: 1 gives the fresh sheet, 3 the piece cut from
    // it. On other frames nothing is picked up.
    if (paper->currentFrame() == 1) return pickUp(child(fresh), paper);
    if (paper->currentFrame() == 3) return pickUp(cutOut, paper);
  };
  // The special cases must come before the base class, which gets what is left. That includes
  // picture1 as long as it is not at "finalpic". A press on "indrglue" carries "Dindrglue" and
  // takes it from the drawer, not from the stage.
  if (str == "skybluepaper")
    pickPaper(skybluepaper, "Dskypaper", Dcircle);
  else if (str == "whitepaper")
    pickPaper(whitepaper, "Dwhpaper", Dsnowman);
  else if (str == "picture1" && picture1->isAt("finalpic"))
    pickUp(Dcraft, picture1);
  else if (str.find("indr") != str.npos)
    pickUp(find("D" + str), drawer->find(str));
  else
    Level::pickProp();
}

}  // namespace game
