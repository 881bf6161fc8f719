/*
 * Lists the second level's steps for Guide::next. Some requests appear under two bubbles, such as
 * h_bcarton under hint and lhint, so a row is known by its bubble and request together. The spade
 * spans three rows: it is taken and filled at picksnow while empty, and the two rows without a
 * bubble then deliver the snow. Those have no take either, so they match only with Dspade in hand.
 */
#include "tests/support/walkthrough.h"

namespace play {
namespace {

// Both h_camera rows carry Dcamera. With the camera in hand next may accept a hidden bubble by its
// request alone, so the lhint row could match again and send it back to dozi7; asking for a
// visible lhint lets the dhint row have it.
bool doziAsks(game::Level& level) { return level.child("lhint")->visible; }

bool empty(game::Level& level) { return level.child("Dspade")->currentFrame() == 1; }

// The full spade goes to dad until Didor is there.
template <bool forDidor>
bool snow(game::Level& level) {
  // With a full spade exactly one of the two versions holds: didor1 at "blank" selects didor3,
  // anything else selects igloodad.
  return !empty(level) && level.child("didor1")->isAt("blank") == forDidor;
}

}  // namespace

// clang-format off
extern const Walkthrough kLevel2 = {
    // bubble  request          take                        copy           drop
    {"hint",  "h_ycube",       "ycube",                    "Dycube",      "igloopomli.pomlihit"},
    {"dhint", "h_spade",       "spade",                    "Dspade",      "picksnow", empty},
    {nullptr, "snowForDad",    nullptr,                    "Dspade",      "igloodad.dadhit", snow<false>},
    {"dhint", "h_pcube",       "pcube",                    "Dpcube",      "igloodad.dadhit"},
    {"dhint", "h_carton",      "carton",                   "Dcarton",     "didor3.bellahit"},
    {nullptr, "snowForDidor",  nullptr,                    "Dspade",      "didor3.bellahit", snow<true>},
    {"bhint", "h_fillcarton",  "didor3.bellahit",          "Dfillcarton", "igloopomli.pomlihit"},
    {"dhint", "h_bcolor",      "bcolor",                   "Dbcolor",     "igloopomli.pomlihit"},
    {"hint",  "h_bcarton",     "igloopomli.pomlihit",      "Dbcarton",    "carton"},
    {"lhint", "h_bcarton",     "carton",                   "Dbcarton",    "dozi3.liamhit"},
    {"dhint", "h_bcube",       "dozi3.liamhit",            "Dbcube",      "igloodad.dadhit"},
    {"dhint", "h_chair",       "igloodad.dadhit",          "Ddad",        "placefishdad"},
    {"lhint", "h_chair",       "dozi3.liamhit",            "Dboy",        "placeliam4"},
    {"hint",  "h_hskate",      "hskate",                   "Dhskate",     "igloopomli.pomlihit"},
    {"hint",  "h_helmet",      "helmet",                   "Dhelmet",     "igloopomli.pomlihit"},
    {"hint",  "h_hstick",      "stick1",                   "Dstick",      "igloopomli.pomlihit"},
    {"bhint", "h_skatebella",  "didor3.bellahit"},
    {"hint",  "h_skatepomli",  "igloopomli.pomlihit"},
    {"lhint", "h_fallpomli",   "dozi4.liamhit",            "Dboy",        "placeliam5"},
    {"lhint", "h_fallpomli1",  "fallpomli.pomlihit"},
    {"bhint", "h_callbella",   "didor3.bellahit",          "Dgirl",       "placeliam3"},
    {"hint",  "h_skatepomli1", "standpomli.pomlihit"},
    {"hint",  "h_skatepomli2", "afterskatepomli.pomlihit", "Dbaby",       "placeskatepomli"},
    {"lhint", "h_camera",      "camera",                   "Dcamera",     "dozi7.liamhit", doziAsks},
    {"dhint", "h_camera",      "dozi7.liamhit",            "Dcamera",     "photodad.dadhit"},
    {"lhint", "h_boy1",        "dozi7.liamhit",            "Dboy",        "placeliam8"},
};
// clang-format on

}  // namespace play
