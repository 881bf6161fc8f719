/*
 * Holds the state of level one that its story parts share. The request handlers and clip scripts
 * reach the clips, bubbles and counters through the level, which is why these are public, while
 * the per-frame steps stay private. The clip pointers are looked up by name once, right after the
 * Level base is built, and never change afterwards. What does change is the frame or visibility of
 * those clips, the counters and the order queue.
 */
#pragma once

#include <array>

#include "game/level/level.h"
#include "game/level/order_queue.h"

namespace game {

// Level one, at home: from the phone call to the goodbye.
class Step1_Skollo : public Level {
 public:
  explicit Step1_Skollo(rt::Stage& stage);
  static void addScripts(rt::Stage& stage);

  // Runs the whole level for one frame; the two reactions, both hint animations and the clock are
  // driven from there.
  void onEnter(rt::Event& event) override;
  void onMove(rt::Event& event) override;
  void actHint() override;

  // Opens the second bubble, so this request does not replace the one that hint is showing.
  void showOHint(std::string_view id) { ohint.openSoon(id); }
  void showTalkHint(std::string_view) {}
  void attachCream();

  Bubble ohint{child("ohint")};  // the cream and the clothes
  // The four ids must match the ids in the fetching table, and checkComplete counts to the same
  // four. A fifth order needs a change in all three places.
  OrderQueue orders{{{"h_paperbunch", "h_scissorstand", "h_pencilstand", "h_glue"}}};
  // These counters start at zero with the level. Clip scripts are given pointers to such members,
  // so they cannot be private.
  int dogresponseTime = 0;
  int creamCount = 0;
  // Passes of the clips that loop.
  int talkCount = 0, thinkCount = 0, clapCount = 0, laughCount = 0, barkCount = 0, hurrayCount = 0,
      eatCount = 0, byeCount = 0;

  // Pomli in each of her places, and the others.
  Clip* const cribpomli = child("cribpomli");
  // Pomli is a separate clip in each place. Moving her means that another of these takes over, and
  // currentBaby has to follow, as in the drop on the sofa.
  Clip* const mompomli = child("mompomli");
  Clip* const tablepomli = child("tablepomli");
  Clip* const sofapomli = child("sofapomli");
  Clip* const dadpomli = child("dadpomli");
  Clip* const mom = child("mom");
  Clip* const foodmom = child("foodmom");
  Clip* const mom1 = child("mom1");
  Clip* const dad = child("dad");
  Clip* const dog = child("dog");
  Clip* const dog1 = child("dog1");

  // The room.
  Clip* const crib = child("crib");
  Clip* const mobile = child("mobile");
  Clip* const drawer = child("drawer");
  Clip* const cookies = child("cookies");
  Clip* const cream = child("cream");
  Clip* const wallpic = child("wallpic");
  Clip* const windows = child("windows");
  Clip* const smokeAnim = child("smokeAnim");
  Clip* const friendcall = child("friendcall");
  Clip* const dadpopup = child("dadpopup");

  // The craft table.
  Clip* const table1 = child("table1");
  // Can be carried as the finished craft just at "finalpic"; in other states pickProp leaves it to
  // the base class.
  Clip* const picture1 = child("picture1");
  // Frame 1 stands for the fresh sheet and frame 3 for the cut one; pickProp relies on these two
  // numbers.
  Clip* const skybluepaper = child("skybluepaper");
  Clip* const whitepaper = child("whitepaper");
  Clip* const darkbluepaper = child("darkbluepaper");
  Clip* const stand1 = child("stand1");
  Clip* const stand11 = child("stand11");
  Clip* const cutter = child("cutter");
  Clip* const scissor = child("scissor");
  Clip* const stand2 = child("stand2");
  Clip* const stand22 = child("stand22");
  Clip* const rpen = child("rpen");
  Clip* const blackpen = child("blackpen");
  Clip* const bluepen = child("bluepen");
  Clip* const ypen = child("ypen");
  // This is both the thing delivered by "h_glue" and the zone it is dropped on, so it must keep
  // taking the pointer after the drop.
  Clip* const glue1 = child("glue1");

  // The copies that are carried more than once.
  Clip* const Dmummy = child("Dmummy");
  // Carried to tablepomli for the first call and to mom for the second.
  Clip* const Dmobile = child("Dmobile");
  Clip* const Dcookies = child("Dcookies");
  Clip* const Dcircle = child("Dcircle");
  Clip* const Dsnowman = child("Dsnowman");
  // Taken from picture1, brought to mom, and later taken from her to the wall.
  Clip* const Dcraft = child("Dcraft");
  Clip* const Dcream = child("Dcream");

 private:
  // One of the four places for the cream: its name, the clip that is hit, and a flag that starts
  // as false.
  struct CreamSpot {
    const char* name;
    Clip* hit;
    bool clean = false;
  };

  void setInitState() override;
  void dropTest() override;
  void pickProp() override;

  // The story, a file for each part.
  void addCribRequests();
  void addDogRequests();
  void addFetchingRequests();
  void addCraftRequests();
  void addSofaRequests();
  void addDressingRequests();
  void addGoodbyeRequests();

  void askFirstRequest();
  void dogReaction();
  // Called in every frame that gets past the clock, so the second bubble has its own delay beside
  // that of hint.
  void playOHintAnim() { ohint.playDelay(); }
  void getOrder();
  void checkComplete();
  void startWork(std::string_view label);
  void ApplyCream();
  void rub(CreamSpot& spot);

  int startCount = 0;
  bool startHint = false;
  // This is a view and owns no text, so the id it points to must outlive the wait. It is empty
  // again after the drawer has been tapped.
  std::string_view prevOrd;  // the order that waits for the drawer to open
  int drawBlack = 0, useCutter = 0;
  int rubCount = 0, moveTimer = 0;
  rt::Tween demoFade_{stage(), &rt::DisplayObject::alpha, rt::Ease::Linear, 0.2};
  // "c1" belongs to "hit1" and so on up to four. The same hit clips are named in setInitState,
  // where presses are let through them.
  std::array<CreamSpot, 4> spots_{
      {{"c1", child("hit1")}, {"c2", child("hit2")}, {"c3", child("hit3")}, {"c4", child("hit4")}}};
};

}  // namespace game
