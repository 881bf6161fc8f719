/*
 * Level three is driven by its frame handler, which lets the order queue run and opens the bubble
 * of whoever asks for the order that comes up. Meeting an order leads to orderMet, which restarts
 * the queue and counts it. At 3, 6, 9 and 12 that count brings a story request instead and marks
 * the queue busy, and the story has to restart it, as the soup tray does. Requests are made for
 * each level object in setInitState, while clip scripts are given to the stage by the static
 * addScripts.
 */
#include "game/level3/story.h"

namespace game {
namespace {

// The sound keys have two users: the level gets them through its constructor, the clip scripts
// through addScripts. The score goes to this level's own total, which the end screens add to the
// other two.
const LevelRules kRules{
    .time = 300,
    .barStep = 10,
    .bonus = 10,
    .endDelay = 30,
    .moodPeriod = 90,
    .totalScore = &Skollo::totalScore3,
    .winner = "pomli2",
    .soundKeys = withFriendsKeys({{"GirlSob", SOUND_GIRlSOB},
                                  {"sneeze", SOUND_SNEEZE},
                                  {"wow", SOUND_WOW},
                                  {"shock", SOUND_SHOCK},
                                  {"lighter", SOUND_LIGHTER},
                                  {"fire", SOUND_FIRE},
                                  {"yipee", SOUND_YIPEE},
                                  {"cheer", SOUND_CHEER},
                                  {"creamdrop", SOUND_CREAMDROP},
                                  {"eat", SOUND_EAT},
                                  {"yummy", SOUND_YUMMY},
                                  {"BHurray", SOUND_BOYHURRAY},
                                  {"sayone", SOUND_SAYONE},
                                  {"saytwo", SOUND_SAYTWO},
                                  {"saythree", SOUND_SAYTHREE},
                                  {"girlok", SOUND_GIRLOK},
                                  {"momlaugh", SOUND_MOMLAUGH},
                                  {"sayno", kSilent}}),
};

}  // namespace

Step3_Skollo::Step3_Skollo(rt::Stage& stage) : FriendsLevel(stage, "Step3_Skollo", kRules) {}

void Step3_Skollo::addScripts(rt::Stage& stage) {
  using namespace level3;
  directBubbles(stage, "pom_hint_step03_1190", "pom_hint_step03didor_1191",
                "pom_hint_step03dozi_1192", "pom_hint_step03other_1188");
  // The parts share one signature, so they fit in one list, and the braces make a new Director for
  // each. A new part needs an entry here and its requests in setInitState.
  for (auto direct : {directBodies, directComingIn, directFireside, directCream, directNumberGame,
                      directSnowmanGame, directSoup})
    direct({stage, kRules.soundKeys});
}

void Step3_Skollo::setInitState() {
  currentBaby = pomli1;
  currentDidor = didor1;
  currentDozi = dozi1;
  // The children's first bodies are left out, since those are the ones they start in.
  const auto objectArray = {pomli2, pomli3, pomli4, didor2, didor3, didor4, dozi2,
                            dozi3,  dozi4,  mom2,   bowl1,  bowl2,  bowl3};
  const auto objectArray1 = {"placebsweater", "placelsweater", "placehsweater", "placehsofa",
                             "placelsofa",    "placebsofa",    "placemom",      "placesnow",
                             "placetray",     "placesnowliam"};
  // The tray stays hidden until the soup tray request shows it.
  const auto objectArray2 = {sweater1, sweater2, sweater3, tray, hintArrow};
  blank(objectArray);
  letPressesThrough(objectArray1);
  hideAll(objectArray2);

  bubbles = {&hint, &ohint, &bhint, &lhint};
  steppedHomes = {carrot};
  landings = {{chimney, pickstick}, {snowman, pickfold}};

  addComingInRequests();
  addFiresideRequests();
  addCreamRequests();
  addNumberGameRequests();
  addSnowmanRequests();
  addSoupRequests();
  // Opened once the requests have been added. The book is in none of the pools, so the story
  // starts with it and not with a drawn order.
  showOHint("h_book");
}

void Step3_Skollo::onEnter(rt::Event&) {
  if (!beginFrame()) return;
  if (orders.run(stage())) getOrder();
  // Copied before the clock can cut the frame short, so the shared time is set on that frame too.
  Skollo::currentTime = levelTime;
  if (!runClock()) return;
  runHappyWindow();
  followPointer();
  // Raised after it has been moved, so the hand is drawn over the other clips.
  raise(bighand);
  runEnding();
  babyReaction();
  didorReaction();
  doziReaction();
  mindCarriedCopy();
  playHintAnim();
}

void Step3_Skollo::pickProp() {
  // A stick or a fold goes with a fixed clip, but a bowl goes with the very one that was pressed:
  // "bowl2" gives child("bowl2"), so one branch serves all three. Other names are left to the base
  // class.
  if (str == "pickstick")
    pickUp(child("Dstick"), chimney);
  else if (str == "pickfold")
    pickUp(child("Dbfold"), snowman);
  else if (str.starts_with("bowl"))
    pickUp(child("Dbowl"), child(str));
  else
    Level::pickProp();
}

void Step3_Skollo::ask(const Role& role, std::string_view id) {
  // Roles are told apart by address. A copy of asPomli would not match, and her bubble would open
  // without its delay.
  if (&role == &asPomli)
    showHint(id);
  else
    role.bubble.open(id);
}

Request& Step3_Skollo::carryChild(Request& request, const Role& role, Move move,
                                  Request::Action then) {
  // The move and the action are copied into the stored callback, while the role stays a reference
  // and must outlive it. The body is switched and posed before then() runs, so the caller's action
  // finds the child in the new place. The request is returned for the caller to add a guide or an
  // onPick.
  return request.lifting(role.hit, move.from).bring(role.child.copy, move.zone).then([=, &role] {
    role.child.body = move.to;
    move.to->gotoAndStop(move.pose);
    then();
  });
}

// The children ask for their own moves, Pomli too without her usual delay. Mom asks for the rest.
void Step3_Skollo::getOrder() {
  using namespace level3;
  struct Asker {
    std::string_view id;
    Bubble& bubble;
    std::optional<rt::Point> place;
  };
  // The rows hold references to this level's bubbles, so the table must not become static: a later
  // level object would open the bubbles of an earlier one. A row without a place leaves the bubble
  // where it stands.
  const Asker kAskers[] = {
      {"h_sofapomli", hint, kPomliMatBubble},
      {"h_sofabella", bhint, {}},
      {"h_sofaliam", lhint, {}},
      {"h_hplaceback", hint, {}},
      {"h_bplaceback", bhint, kDidorMatBubble},
      {"h_lplaceback", lhint, kDoziMatBubble},
  };
  const auto asker = std::ranges::find(kAskers, orders.currentDemand, &Asker::id);
  // An id that is not in the table is Mom's to ask, for example "h_bsweater" or "h_didor".
  if (asker == std::end(kAskers)) return showOHint(orders.currentDemand);
  if (asker->place) asker->bubble->moveTo(*asker->place);
  asker->bubble.open(asker->id);
}

void Step3_Skollo::orderMet(int delay) {
  // The restart comes first, so that the busy flag checkComplete may set is not followed by a
  // restart.
  orders.restart(delay);
  checkComplete();
}

// Each of the first four pools is followed by a request of its own.
void Step3_Skollo::checkComplete() {
  // The count includes the order just met, and each pool holds three, so the third sweater gives 3
  // and brings "h_mom". Adding an order to a pool would shift these cases. The last pool ends at
  // 15, which falls to the default: Pomli's eating clip takes over from there.
  switch (++orders.totalToyCount) {
    case 3: showOHint("h_mom"); break;
    case 6: showOHint("h_stick"); break;
    case 9:
      hint->moveTo(level3::kPomliMatBubble);
      showHint("h_numberbowl");
      break;
    case 12: showOHint("h_souptray"); break;
    default: return;
  }
  // Reached only from the four cases above, as the default returns.
  orders.busy = true;
}

}  // namespace game
