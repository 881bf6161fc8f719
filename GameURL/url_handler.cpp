/*
 * Opens the game's outbound links through one device, with all state held in static fields.
 * Construction stores the device and builds the game and category tables; `setPortal` then turns a
 * portal code into the current addresses and wraps copies of them as requests. A link either uses
 * such a request or looks its page up by name and portal, and both ways end in `open`. `CATEGORY`
 * must be set before construction, and construction must come before `setPortal`, which copies
 * `QLGMore`.
 */
#include "GameURL/url_handler.h"

#include "settings.h"

namespace game {
namespace {

const std::string MFGMore{settings::kPortalMoreGames};
const std::string MFGAddGames{settings::kPortalDownloads};
const std::string MFGLogo{settings::kPortalSite};
const std::string MFGFBLogo{settings::kPortalSocial};
const std::string QLGAddGames{settings::kFamilyDownloads};
const std::string QLGLogo{settings::kFamilySite};
const std::string QLGFBLogo{settings::kFamilySocial};
const std::string GPMore{settings::kGooglePlayMoreGames};
const std::string APPSMore{settings::kAppStoreMoreGames};
const std::string AZSMore{settings::kAmazonStoreMoreGames};

constexpr const char* kFamilyCategories[] = {"doctor",   "pet",      "baby-care",
                                             "grooming", "learning", "preschool",
                                             "kids",     "party",    "adventure"};

// "pet" gives the family site followed by "/pet-games". Without a category the result is the site
// itself, and without a site it is empty.
std::string familyPage(const std::string& category) {
  return QLGLogo.empty() || category.empty() ? QLGLogo : QLGLogo + "/" + category + "-games";
}

// Nothing for a row that the table lacks; the empty text for a cell that the row lacks.
std::optional<std::string> lookUp(const LinkTable& table, const std::string& key,
                                  const std::string& portal) {
  const auto row = table.find(key);
  if (row == table.end()) return std::nullopt;
  const auto cell = row->second.find(portal);
  return cell == row->second.end() ? "" : cell->second;
}

}  // namespace

std::string URLHandler::PORTAL, URLHandler::CATEGORY, URLHandler::QLGMore;
std::string URLHandler::playmoregamesURL, URLHandler::addgamesURL, URLHandler::FBURL;
std::string URLHandler::mainsiteURL = MFGLogo, URLHandler::siteURL{settings::kCompanySite};
URLRequest URLHandler::playmoregamesURLRequest, URLHandler::addmoreURLRequest,
    URLHandler::mainsiteURLRequest, URLHandler::FBURLRequest, URLHandler::siteURLRequest;
rt::Device* URLHandler::device_;
std::optional<GameURL> URLHandler::gameURLS;
LinkTable URLHandler::categoryArray;

URLHandler::URLHandler(rt::Device& device) {
  device_ = &device;
  gameURLS.emplace();
  QLGMore = familyPage(CATEGORY);
  categoryArray = {{"quillo", {{"MFG", MFGMore}, {"QLG", ""}}}};
  for (const char* category : kFamilyCategories)
    categoryArray[category] = {{"MFG", ""}, {"QLG", familyPage(category)}};
}

void URLHandler::setPortal(const std::string& portalName) {
  // Built afresh on each call, because `QLGMore` and the current addresses are read at that
  // moment. Going from "MFG" to "GP" changes the more-games and main-site addresses but keeps the
  // other two.
  const struct {
    std::string code, moreGames, downloads, mainSite, social;
  } portals[] = {
      {"MFG", MFGMore, MFGAddGames, MFGLogo, MFGFBLogo},
      {"QLG", QLGMore, QLGAddGames, QLGLogo, QLGFBLogo},
      // A store has no download page or social page, and leaves those as they are.
      {"GP", GPMore, addgamesURL, QLGLogo, FBURL},
      {"APPS", APPSMore, addgamesURL, QLGLogo, FBURL},
      {"AZS", AZSMore, addgamesURL, QLGLogo, FBURL},
  };
  PORTAL = portalName;
  for (const auto& portal : portals) {
    if (portal.code != PORTAL) continue;
    playmoregamesURL = portal.moreGames;
    addgamesURL = portal.downloads;
    mainsiteURL = portal.mainSite;
    FBURL = portal.social;
  }
  playmoregamesURLRequest = {playmoregamesURL};
  addmoreURLRequest = {addgamesURL};
  siteURLRequest = {siteURL};
  mainsiteURLRequest = {mainsiteURL};
  FBURLRequest = {FBURL};
}

void URLHandler::getGameLink(const std::string& gamename) {
  openGamePage(gamename, PORTAL, playmoregamesURLRequest);
}

void URLHandler::openPlayMoreGames(const std::string& categoryName) {
  // The table has no store columns, so under "GP" a known category yields the empty text and leads
  // to the main site.
  if (const auto page = lookUp(categoryArray, categoryName, PORTAL))
    page->empty() ? openMainSiteURL() : open({*page});
}

void URLHandler::openApplePlayBtn(const std::string& gamename) {
  openGamePage(gamename, "APPS", {APPSMore});
}

void URLHandler::openAmazonBtn(const std::string& gamename) {
  openGamePage(gamename, "AZS", {AZSMore});
}

void URLHandler::openGooglePlayBtn(const std::string& gamename) {
  try {
    openGamePage(gamename, "GP", {GPMore});
  } catch (const rt::SecurityError&) {
    // The refused address may have been this one already. A second refusal is not caught here and
    // reaches the caller.
    open({GPMore});
  }
}

void URLHandler::openPictureAuthorURL(const std::string& url) {
  // Eight characters leave the second to the sixth. Short texts are split off first because
  // `size() - 3` is unsigned and would wrap.
  tryToOpen({url.size() < 3 ? url.substr(0, 1) : url.substr(1, url.size() - 3)});
}

void URLHandler::openGamePage(const std::string& gamename, const std::string& portal,
                              const URLRequest& fallback) {
  // "QLStoreOnlyGames" under "MFG" has no cell and gets the fallback, while an unknown game gets
  // nothing. `value` throws if no handler has been constructed yet.
  if (const auto page = lookUp(gameURLS.value().gamesurls, gamename, portal))
    open(page->empty() ? fallback : URLRequest{*page});
}

void URLHandler::open(const URLRequest& request) {
  if (device_ && !request.url.empty()) device_->openAddress(request.url);
}

void URLHandler::tryToOpen(const URLRequest& request) {
  try {
    open(request);
  } catch (const rt::SecurityError&) {
    // The player can do nothing about it, so the game just goes on.
  }
}

}  // namespace game
