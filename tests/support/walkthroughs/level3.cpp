/*
 * Lists the third level's steps for Guide::next, which reads from the top and returns the first
 * row that fits, so order decides where several could. The bubble is part of the match:
 * h_numberbowl, h_fold and h_carrot each appear under hint, bhint and lhint, with a different
 * receiver. With Dnumberbowl in hand and bhint at h_numberbowl, the drop is didor3.bellahit,
 * provided that the lhint row above it does not match. Rows without a copy are taps and are passed
 * over while something is carried. Each soup request has one row per bowl, told apart by the
 * condition below.
 */
#include "tests/support/walkthrough.h"

namespace play {
namespace {

// No bubble asks for the arrow, so this is what holds its row back. Without it the row would match
// whenever the hand is empty and the arrow can be found, and the rows after it would not get their
// turn.
bool arrowShows(game::Level& level) { return level.child("hintArrow")->visible; }

// Once a bowl is in hand, it no longer matters which it was.
template <int number>
bool onTheTray(game::Level& level) {
  // With an empty hand, a bowl on frame 1 is still there to take: if bowl1 has left that frame and
  // bowl2 has not, h_bsoup takes bowl2. The bowl3 rows have no condition, as they are reached when
  // the first two fail. Once something is carried this is true for either number, and the first
  // row of the request supplies the drop; that is enough, because the three rows of a request
  // share one drop.
  return level.dragObject || level.child("bowl" + std::to_string(number))->currentFrame() == 1;
}

}  // namespace

// clang-format off
extern const Walkthrough kLevel3 = {
    // bubble request          take               copy           drop
    {"ohint", "h_book",        "book",            "Dbook",       "mom1.mhit"},
    {"hint",  "h_picture",     "picture",         "Dcraft",      "pomli1.pomlihit"},
    {"ohint", "h_hsweater",    "pomli1.pomlihit", "Dhsweater",   "placehsweater"},
    {"ohint", "h_bsweater",    "didor1.bellahit", "Dbsweater",   "placebsweater"},
    {"ohint", "h_lsweater",    "dozi1.liamhit",   "Dlsweater",   "placelsweater"},
    {"ohint", "h_mom",         "mom1.mhit",       "Dmom",        "placemom"},
    {"ohint", "h_pomli",       "pomli1.pomlihit", "Dbaby",       "placehsofa"},
    {"ohint", "h_didor",       "didor1.bellahit", "Dgirl",       "placebsofa"},
    {"ohint", "h_dozi",        "dozi1.liamhit",   "Dboy",        "placelsofa"},
    {"ohint", "h_stick",       "pickstick",       "Dstick",      "mom2.mhit"},
    {"ohint", "h_lighter",     "lighter",         "Dlighter",    "mom2.mhit"},
    {nullptr, "arrow",         "hintArrow",       nullptr,       nullptr,           arrowShows},
    {"bhint", "h_cream",       "cream",           "Dcream",      "didor2.bellahit"},
    {"lhint", "h_cream1",      "cream",           "Dcream",      "dozi2.liamhit"},
    {"hint",  "h_sofapomli",   "pomli2.pomlihit", "Dbaby",       "placesnowpomli"},
    {"bhint", "h_sofabella",   "didor2.bellahit", "Dgirl",       "placesnowbella"},
    {"lhint", "h_sofaliam",    "dozi2.liamhit",   "Dboy",        "placesnowliam"},
    // Latest first: a hidden bubble still stands at the request that it has had met.
    {"lhint", "h_numberbowl",  "didor3.bellahit", "Dnumberbowl", "dozi3.liamhit"},
    {"bhint", "h_numberbowl",  "pomli3.pomlihit", "Dnumberbowl", "didor3.bellahit"},
    {"hint",  "h_numberbowl",  "numberbowl",      "Dnumberbowl", "pomli3.pomlihit"},
    {"lhint", "h_fold",        "pickfold",        "Dbfold",      "dozi3.liamhit"},
    {"lhint", "h_carrot",      "carrot",          "Dcarrot",     "dozi3.liamhit"},
    {"lhint", "h_snowliam",    "dozi3.liamhit",   "Dboy",        "placesnow"},
    {"lhint", "h_clickliam",   "dozi4.liamhit"},
    {"lhint", "h_removeliam",  "dozi4.liamhit"},
    {"lhint", "h_snowliam1",   "dozi4.liamhit",   "Dboy",        "placesnowliam"},
    {"bhint", "h_fold",        "pickfold",        "Dbfold",      "didor3.bellahit"},
    {"bhint", "h_carrot",      "carrot",          "Dcarrot",     "didor3.bellahit"},
    {"bhint", "h_snowbella",   "didor3.bellahit", "Dgirl",       "placesnow"},
    {"bhint", "h_clickbella",  "didor4.bellahit"},
    {"bhint", "h_removebella", "didor4.bellahit"},
    {"bhint", "h_snowbella1",  "didor4.bellahit", "Dgirl",       "placesnowbella"},
    {"hint",  "h_fold",        "pickfold",        "Dbfold",      "pomli3.pomlihit"},
    {"hint",  "h_carrot",      "carrot",          "Dcarrot",     "pomli3.pomlihit"},
    {"hint",  "h_snowpomli",   "pomli3.pomlihit", "Dbaby",       "placesnow"},
    {"hint",  "h_clickpomli",  "pomli4.pomlihit"},
    {"hint",  "h_removepomli", "pomli4.pomlihit"},
    {"hint",  "h_hplaceback",  "pomli4.pomlihit", "Dbaby",       "placehsofa"},
    {"bhint", "h_bplaceback",  "didor3.bellahit", "Dgirl",       "placebsofa"},
    {"lhint", "h_lplaceback",  "dozi3.liamhit",   "Dboy",        "placelsofa"},
    {"ohint", "h_souptray",    "mom2.mhit",       "Dsouptray",   "placetray"},
    {"ohint", "h_hsoup",       "bowl1",           "Dbowl",       "pomli2.pomlihit", onTheTray<1>},
    {"ohint", "h_hsoup",       "bowl2",           "Dbowl",       "pomli2.pomlihit", onTheTray<2>},
    {"ohint", "h_hsoup",       "bowl3",           "Dbowl",       "pomli2.pomlihit"},
    {"ohint", "h_bsoup",       "bowl1",           "Dbowl",       "didor2.bellahit", onTheTray<1>},
    {"ohint", "h_bsoup",       "bowl2",           "Dbowl",       "didor2.bellahit", onTheTray<2>},
    {"ohint", "h_bsoup",       "bowl3",           "Dbowl",       "didor2.bellahit"},
    {"ohint", "h_lsoup",       "bowl1",           "Dbowl",       "dozi2.liamhit",   onTheTray<1>},
    {"ohint", "h_lsoup",       "bowl2",           "Dbowl",       "dozi2.liamhit",   onTheTray<2>},
    {"ohint", "h_lsoup",       "bowl3",           "Dbowl",       "dozi2.liamhit"},
};
// clang-format on

}  // namespace play
