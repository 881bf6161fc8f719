/*
 * Lists the first level's steps as data for Guide::next, which returns the first row that fits the
 * stage at that moment. With an empty hand a row is matched by its take, with something in hand by
 * its copy, and its bubble must stand at the request as well. That tells apart rows that share a
 * copy: Dcircle goes to skybluepaper at h_circle, but to tablepomli.pomlihit at h_circle1. Rows
 * without a copy are taps or, with the last flag set, rubs. The h_cream and h_move requests have
 * four rows each, one per spot, and the conditions below choose among them.
 */
#include "tests/support/walkthrough.h"

namespace play {
namespace {

// The same name is used under cbaby and under rbaby, so one number serves both conditions.
std::string spot(int number) { return "c" + std::to_string(number); }

// Whether this spot still wants cream. The number is a template argument because Step::when is a
// plain function pointer and cannot carry a value. If c1 and c2 have left frame 1 and c3 has not,
// the first two h_cream rows fail and the third sends Dcream to hit3. The test runs both for
// taking the cream and for dropping it, so once no spot is dry, no row asks for more.
template <int number>
bool dry(game::Level& level) {
  // A dab that is not found counts as dry, so find is used and its null is handled.
  const rt::Clip* dab = level.find("dadpomli.cbaby." + spot(number));
  return !dab || dab->currentFrame() == 1;
}

// Whether this spot is still to be rubbed. A row keeps matching until the alpha reaches 0, so the
// pointer stays over one spot before it goes on to the next: with c1 at 0 and c2 at 0.4, hit2 is
// rubbed. The clip is used without a null check, so it must exist by the time h_move is asked.
template <int number>
bool creamy(game::Level& level) {
  return level.child("dadpomli.rbaby." + spot(number))->alpha > 0;
}

}  // namespace

// clang-format off
extern const Walkthrough kLevel1 = {
    // bubble  request           take                       copy                 drop
    {"hint",  "h_firstphone",   "mobile",                  "Dmobile",           "mom.momhit"},
    {"hint",  "h_crib",         "cribpomli.pomlihit"},
    {"hint",  "h_crib1",        "cribpomli.pomlihit"},
    {"hint",  "h_pomli",        "cribpomli.pomlihit",      "Dbaby",             "mompomlihit"},
    {"hint",  "h_table",        "mompomli.pomlihit",       "Dbaby",             "tablepomlihit"},
    {"hint",  "h_mom",          "mom.momhit",              "Dmummy",            "gomomhit"},
    {"hint",  "h_barkdog",      "dog"},
    {"hint",  "h_dog",          "dog",                     "Ddogy",             "placedoghit"},
    {"hint",  "h_drawer",       "drawer"},
    {"hint",  "h_paperbunch",   "paperbunch",              "Dpaperbunch",       "paperhit"},
    {"hint",  "h_scissorstand", "drawer.indrscissorstand", "Dindrscissorstand", "scissorhit"},
    {"hint",  "h_pencilstand",  "pencilstand",             "Dpencilstand",      "pencilhit"},
    {"hint",  "h_glue",         "drawer.indrglue",         "Dindrglue",         "glue1"},
    {"hint",  "h_skybluepaper", "skybluepaper",            "Dskypaper",         "picture1"},
    {"hint",  "h_blackpen",     "pencilhit",               "Dblackpen1",        "tablepomli.pomlihit"},
    {"hint",  "h_cutter",       "cutter",                  "Dcutter",           "tablepomli.pomlihit"},
    {"hint",  "h_circle",       "picture1",                "Dcircle",           "skybluepaper"},
    {"hint",  "h_whitepaper",   "whitepaper",              "Dwhpaper",          "picture1"},
    {"hint",  "h_cutsnowman",   "picture1",                "Dsnowman",          "whitepaper"},
    {"hint",  "h_bluepaper",    "darkbluepaper",           "Ddarkbluepaper",    "picture1"},
    {"hint",  "h_glue1",        "glue1",                   "Dglue1",            "tablepomli.pomlihit"},
    {"hint",  "h_circle1",      "skybluepaper",            "Dcircle",           "tablepomli.pomlihit"},
    {"hint",  "h_cutsnowman1",  "whitepaper",              "Dsnowman",          "tablepomli.pomlihit"},
    {"hint",  "h_ypen",         "pencilhit",               "Dypen1",            "tablepomli.pomlihit"},
    {"hint",  "h_bpen",         "pencilhit",               "Dbluepen1",         "tablepomli.pomlihit"},
    {"hint",  "h_rpen",         "pencilhit",               "Drpen1",            "tablepomli.pomlihit"},
    {"hint",  "h_mobile",       "mobile",                  "Dmobile",           "tablepomli.pomlihit"},
    {"hint",  "h_mom1",         "foodmom.momhit",          "Dmummy",            "placeonsofa"},
    {"hint",  "h_pomli1",       "tablepomli.pomlihit",     "Dbaby",             "sofapomlihit"},
    {"hint",  "h_cookie",       "cookies",                 "Dcookies",          "sofapomli.pomlihit"},
    {"hint",  "h_craft",        "picture1",                "Dcraft",            "mom1.momhit"},
    {"hint",  "h_craft1",       "mom1.momhit",             "Dcraft",            "wallpic"},
    {"hint",  "h_pomli2",       "sofapomli.pomlihit",      "Dbaby",             "dadpomlihit"},
    {"ohint", "h_cream",        "cream",                   "Dcream",            "hit1", dry<1>},
    {"ohint", "h_cream",        "cream",                   "Dcream",            "hit2", dry<2>},
    {"ohint", "h_cream",        "cream",                   "Dcream",            "hit3", dry<3>},
    {"ohint", "h_cream",        "cream",                   "Dcream",            "hit4", dry<4>},
    {"ohint", "h_move",         "hit1",                    nullptr,             nullptr, creamy<1>, true},
    {"ohint", "h_move",         "hit2",                    nullptr,             nullptr, creamy<2>, true},
    {"ohint", "h_move",         "hit3",                    nullptr,             nullptr, creamy<3>, true},
    {"ohint", "h_move",         "hit4",                    nullptr,             nullptr, creamy<4>, true},
    {"ohint", "h_sweater",      "sweater",                 "Dsweater",          "dadpomli.pomlihit"},
    {"ohint", "h_shoe",         "shoe",                    "Dshoe",             "dadpomli.pomlihit"},
    {"ohint", "h_gloves",       "gloves",                  "Dgloves",           "dadpomli.pomlihit"},
    {"ohint", "h_cap",          "cap",                     "Dcap",              "dadpomli.pomlihit"},
    {"hint",  "h_mobile1",      "mobile",                  "Dmobile",           "mom1.momhit"},
    {"hint",  "h_cookie1",      "cookies",                 "Dcookies",          "dadpomli.pomlihit"},
};
// clang-format on

}  // namespace play
