#pragma once

#include "game/level/friends_level.h"
#include "game/level/order_queue.h"

namespace game {

// Level three, warming up: from the book to the soup.
class Step3_Skollo : public FriendsLevel {
 public:
  // The three children go the same way, so most of the story is told once for any of them.
  struct Role {
    Child& child;
    Bubble& bubble;
    Clip *start, *sofa, *mat, *easel;  // a body for each place
    const char* hit;                   // the hit area in each of those

    std::string hitOf(const Clip* body) const { return body->name + "." + hit; }
  };

  explicit Step3_Skollo(rt::Stage& stage);
  static void addScripts(rt::Stage& stage);

  void onEnter(rt::Event& event) override;

  void showOHint(std::string_view id) { ohint.open(id); }
  // Only Pomli's bubble comes after a delay.
  void ask(const Role& role, std::string_view id);
  void resetMoodTimers() { responseTime = bellaresponseTime = liamresponseTime = 0; }

  Bubble ohint{child("ohint")};  // mom's

  OrderQueue orders{{{"h_bsweater", "h_lsweater", "h_hsweater"},
                     {"h_pomli", "h_didor", "h_dozi"},
                     {"h_sofapomli", "h_sofabella", "h_sofaliam"},
                     {"h_hplaceback", "h_bplaceback", "h_lplaceback"},
                     {"h_hsoup", "h_bsoup", "h_lsoup"}}};

  // Passes of the clips that loop, and what they wait for.
  int talkCount = 0, warmCount = 0, moveCount = 0, clapCount = 0, laughCount = 0, hsoupCount = 0,
      bsoupCount = 0, lsoupCount = 0;
  bool didorSoup = false, doziSoup = false, takeWarm = false;

  // 1: just in from the snow; 2: on the sofa, or by the fire; 3: on a mat; 4: at the snowman.
  Clip* const pomli1 = child("pomli1");
  Clip* const pomli2 = child("pomli2");
  Clip* const pomli3 = child("pomli3");
  Clip* const pomli4 = child("pomli4");
  Clip* const didor1 = child("didor1");
  Clip* const didor2 = child("didor2");
  Clip* const didor3 = child("didor3");
  Clip* const didor4 = child("didor4");
  Clip* const dozi1 = child("dozi1");
  Clip* const dozi2 = child("dozi2");
  Clip* const dozi3 = child("dozi3");
  Clip* const dozi4 = child("dozi4");
  Clip* const mom1 = child("mom1");
  Clip* const mom2 = child("mom2");

  const Role asPomli{pomli, hint, pomli1, pomli2, pomli3, pomli4, "pomlihit"};
  const Role asDidor{didor, bhint, didor1, didor2, didor3, didor4, "bellahit"};
  const Role asDozi{dozi, lhint, dozi1, dozi2, dozi3, dozi4, "liamhit"};

  // The room.
  Clip* const picture = child("picture");
  Clip* const bookonsofa = child("bookonsofa");
  Clip* const sweater1 = child("sweater1");
  Clip* const sweater2 = child("sweater2");
  Clip* const sweater3 = child("sweater3");
  Clip* const pickstick = child("pickstick");
  Clip* const lighter = child("lighter");
  Clip* const chimney = child("chimney");
  Clip* const hintArrow = child("hintArrow");
  Clip* const cream = child("cream");
  Clip* const numberbowl = child("numberbowl");
  Clip* const pickfold = child("pickfold");
  Clip* const carrot = child("carrot");
  Clip* const snowman = child("snowman");
  Clip* const placesnowpomli = child("placesnowpomli");
  Clip* const tray = child("tray");
  Clip* const bowl1 = child("bowl1");
  Clip* const bowl2 = child("bowl2");
  Clip* const bowl3 = child("bowl3");

 private:
  void setInitState() override;
  void pickProp() override;

  // The story, a file for each part.
  void addComingInRequests();
  void addFiresideRequests();
  void addCreamRequests();
  void addNumberGameRequests();
  void addSnowmanRequests();
  void addSoupRequests();

  // A child is carried from one body to the next, and arrives there in that pose.
  struct Move {
    Clip *from, *to;
    const char* zone;
    const char* pose = "normal";
  };
  Request& carryChild(Request& request, const Role& role, Move move, Request::Action then);

  void getOrder();
  // An order has been met: the next one comes after that delay, unless its pool is done.
  void orderMet(int delay = 5);
  void checkComplete();
};

}  // namespace game
