#include "GameURL/game_url.h"

#include "settings.h"

namespace game {
namespace {

const std::map<std::string, std::string_view> kProductPages = {
    {"MFG", settings::kPortalProducts},      {"QLG", settings::kFamilyProducts},
    {"GP", settings::kGooglePlayProducts},   {"APPS", settings::kAppStoreProducts},
    {"AZS", settings::kAmazonStoreProducts},
};

constexpr const char* kNoPage = "";

// What each cell adds to its column's address. Only the first row is a real product so far.
const LinkTable kProducts = {
    {"QLSkolloSnowDay",
     {{"MFG", "skollo"},
      {"QLG", "skollo"},
      {"GP", "skollo"},
      {"APPS", "skollo"},
      {"AZS", "skollo"}}},
    {"QLStoreOnlyGames", {{"GP", "bundle"}, {"APPS", "bundle"}, {"AZS", "bundle"}}},
    {"PortalOnlySample",
     {{"MFG", "sample"}, {"QLG", kNoPage}, {"GP", kNoPage}, {"APPS", kNoPage}, {"AZS", kNoPage}}},
};

}  // namespace

GameURL::GameURL() : gamesurls(kProducts) {
  for (auto& [product, row] : gamesurls)
    for (auto& [portal, cell] : row) {
      const std::string pages{kProductPages.at(portal)};
      cell = cell.empty() || pages.empty() ? kNoPage : pages + cell;
    }
}

}  // namespace game
