#pragma once

#include "game/level/friends_level.h"

namespace game {

// Level two, outdoors: from the first snow cube to the photo.
class Step2_Skollo : public FriendsLevel {
 public:
  explicit Step2_Skollo(rt::Stage& stage);
  static void addScripts(rt::Stage& stage);

  void onEnter(rt::Event& event) override;

  void showDHint(std::string_view id) { dhint.open(id); }
  // The digging is over: the full spade comes onto the pointer.
  void attachSpade();
  // The snow is delivered: the spade lies in its place again, empty.
  void returnSpade();

  Bubble dhint{child("dhint")};  // dad's
  int spadeCount = 0;            // diggings so far
  // Passes of the clips that loop.
  int talkCount = 0, jumpCount = 0, hiCount = 0, clapCount = 0, laughCount = 0, liamlaughCount = 0;

  // Everybody has a body for each of their places, here in the order of the story.
  Clip* const igloopomli = child("igloopomli");
  Clip* const fallpomli = child("fallpomli");
  Clip* const standpomli = child("standpomli");
  Clip* const afterskatepomli = child("afterskatepomli");
  Clip* const skatingpomli = child("skatingpomli");
  Clip* const photopomli = child("photopomli");

  Clip* const didor1 = child("didor1");  // arriving
  Clip* const didor3 = child("didor3");  // by the igloo
  Clip* const didor7 = child("didor7");  // beside Pomli
  Clip* const didor4 = child("didor4");  // after the round
  Clip* const didor5 = child("didor5");  // watching Pomli skate
  Clip* const didor6 = child("didor6");  // in the photo

  Clip* const dozi1 = child("dozi1");  // arriving
  Clip* const dozi3 = child("dozi3");  // by the igloo
  Clip* const dozi4 = child("dozi4");  // fishing
  Clip* const dozi5 = child("dozi5");  // helping Pomli up
  Clip* const dozi6 = child("dozi6");  // after the round
  Clip* const dozi7 = child("dozi7");  // with the camera
  Clip* const dozi8 = child("dozi8");  // in the photo

  Clip* const igloodad = child("igloodad");
  Clip* const fishdad = child("fishdad");
  Clip* const photodad = child("photodad");
  Clip* const skatetogether = child("skatetogether");

  // The bare igloo, and its stages with one, two and three cubes.
  Clip* const igloo = child("igloo");
  Clip* const igloo1 = child("igloo1");
  Clip* const igloo2 = child("igloo2");
  Clip* const igloo3 = child("igloo3");

  Clip* const spade = child("spade");
  Clip* const Dspade = child("Dspade");
  Clip* const picksnow = child("picksnow");
  Clip* const carton = child("carton");
  Clip* const bcolor = child("bcolor");
  Clip* const snowclock = child("snowclock");
  Clip* const stick1 = child("stick1");
  Clip* const stick2 = child("stick2");
  Clip* const fkit1 = child("fkit1");
  Clip* const fkit2 = child("fkit2");

 private:
  void setInitState() override;
  void pickProp() override;

  // The story, a file for each part.
  void addIglooRequests();
  void addSpadeRequests();
  void addBlueCubeRequests();
  void addFishingRequests();
  void addSkatingRequests();
  void addPhotoRequests();
};

}  // namespace game
