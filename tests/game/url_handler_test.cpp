/*
 * Checks which address each link operation opens, using a device that records addresses and can
 * refuse them. Choosing a portal sets the pages that later calls use, and this state is static, so
 * the rows of a table build on one another and the fixture resets part of it. A look-up by key
 * opens a game's or category's page or falls back to a more general one. Refusals arrive as
 * exceptions, which some operations swallow and others pass on.
 */
#include "GameURL/url_handler.h"

#include <gtest/gtest.h>

#include "platform/windowless_device.h"
#include "settings.h"

namespace game {
namespace {

using namespace settings;
using U = URLHandler;

// A std::string_view cannot be joined with + to a C string, hence the copy.
std::string join(std::string_view start, const char* rest) { return std::string(start) + rest; }

struct Browser : platform::WindowlessDevice {
  void openAddress(const std::string& address) override {
    // Throws before the address is logged, so a refused address does not appear in what was
    // opened. While refused is unset, all addresses pass.
    if (refused && address.starts_with(*refused)) throw rt::SecurityError("refused");
    WindowlessDevice::openAddress(address);
  }

  std::optional<std::string_view> refused;  // addresses that begin with this
};

struct Links : testing::Test {
  // The handler's state outlives a test.
  Links() { U::playmoregamesURL = U::addgamesURL = U::FBURL = ""; }

  // All that an operation opens, run together.
  std::string opened(auto operation, auto... arguments) {
    // Clears the log first, so that one call is judged alone. Since the addresses are joined,
    // opening one too many shows as a longer string. std::invoke takes the static operations as
    // well as a member function followed by its object.
    browser.log.clear();
    std::invoke(operation, arguments...);
    std::string all;
    for (const auto& entry : browser.log) all += entry.subject;
    return all;
  }

  // Must come before the handler, which is built with it. The static operations are called without
  // an object, yet their addresses arrive here, so a handler has to exist first.
  Browser browser;
  URLHandler handler{browser};
};

TEST_F(Links, EachPortalSelectsItsPagesAndLeavesTheRest) {
  // The order counts, because a portal changes some pages and the others stay. The row for gp
  // repeats that for MFG, as portal names are case-sensitive and an unknown one changes nothing.
  // APPS and AZS then bring their own games page and the family site but keep MFG's downloads and
  // social page.
  const struct {
    const char* portal;
    std::string_view moreGames, downloads, mainSite, social;
  } inTurn[] = {
      {"GP", kGooglePlayMoreGames, "", kFamilySite, ""},
      {"QLG", kFamilySite, kFamilyDownloads, kFamilySite, kFamilySocial},
      {"MFG", kPortalMoreGames, kPortalDownloads, kPortalSite, kPortalSocial},
      {"gp", kPortalMoreGames, kPortalDownloads, kPortalSite, kPortalSocial},
      {"APPS", kAppStoreMoreGames, kPortalDownloads, kFamilySite, kPortalSocial},
      {"AZS", kAmazonStoreMoreGames, kPortalDownloads, kFamilySite, kPortalSocial},
  };
  for (const auto& c : inTurn) {
    SCOPED_TRACE(c.portal);
    U::setPortal(c.portal);
    EXPECT_EQ(opened(U::openAPKMoreGames), c.moreGames);
    EXPECT_EQ(opened(U::openAddMoreGames), c.downloads);
    EXPECT_EQ(opened(U::openMainSiteURL), c.mainSite);
    EXPECT_EQ(opened(U::openFBURL), c.social);
    EXPECT_EQ(opened(U::openSiteURL), kCompanySite);
  }
}

TEST_F(Links, ALookUpOpensItsCellOrFallsBack) {
  // Here too a row may depend on the one before: the second none falls back to the games page that
  // GP has left behind. The store buttons ignore the portal and go to their own store, to the
  // game's page if it has one there and otherwise to that store's games page.
  const struct {
    const char* portal;
    void (*operation)(const std::string&);
    const char* key;
    std::string_view page;
    const char* path = "";
  } inTurn[] = {
      {"none", U::getGameLink, "QLSkolloSnowDay", ""},
      {"GP", U::getGameLink, "QLSkolloSnowDay", kGooglePlayProducts, "skollo"},
      {"none", U::getGameLink, "QLSkolloSnowDay", kGooglePlayMoreGames},
      {"MFG", U::getGameLink, "QLStoreOnlyGames", kPortalMoreGames},
      {"MFG", U::getGameLink, "PortalOnlySample", kPortalProducts, "sample"},
      {"QLG", U::getGameLink, "PortalOnlySample", kFamilySite},
      {"MFG", U::openGooglePlayBtn, "QLSkolloSnowDay", kGooglePlayProducts, "skollo"},
      {"MFG", U::openApplePlayBtn, "QLSkolloSnowDay", kAppStoreProducts, "skollo"},
      {"MFG", U::openAmazonBtn, "QLSkolloSnowDay", kAmazonStoreProducts, "skollo"},
      {"AZS", U::openGooglePlayBtn, "PortalOnlySample", kGooglePlayMoreGames},
      {"GP", U::openApplePlayBtn, "PortalOnlySample", kAppStoreMoreGames},
      {"GP", U::openAmazonBtn, "PortalOnlySample", kAmazonStoreMoreGames},
      {"QLG", U::openPlayMoreGames, "doctor", kFamilySite, "/doctor-games"},
      {"QLG", U::openPlayMoreGames, "quillo", kFamilySite},
      {"MFG", U::openPlayMoreGames, "quillo", kPortalMoreGames},
      {"MFG", U::openPlayMoreGames, "doctor", kPortalSite},
      {"GP", U::openPlayMoreGames, "pet", kFamilySite},
      {"GP", U::openPlayMoreGames, "unknown", ""},
      {"GP", U::getGameLink, "unknown", ""},
      {"GP", U::openAmazonBtn, "unknown", ""},
  };
  for (const auto& c : inTurn) {
    U::setPortal(c.portal);
    // The subtraction gives the row's index, since several rows share a portal or a key.
    EXPECT_EQ(opened(c.operation, c.key), join(c.page, c.path)) << "row " << &c - inTurn;
  }
}

TEST_F(Links, TheCategoryCountsOnlyAtConstruction) {
  U::CATEGORY = "pet";
  // Built for its constructor alone, which reads CATEGORY. The effect outlives both this object
  // and the reset in the next line, and shows once QLG is chosen.
  URLHandler{browser};
  U::CATEGORY = "";
  U::setPortal("QLG");
  EXPECT_EQ(opened(U::openAPKMoreGames), join(kFamilySite, "/pet-games"));
}

TEST_F(Links, ARefusalIsIgnoredOrPassedOn) {
  U::setPortal("QLG");
  browser.refused = kGooglePlayProducts;
  // The game's own page is refused, and the button falls back to the store's games page.
  EXPECT_EQ(opened(U::openGooglePlayBtn, "QLSkolloSnowDay"), kGooglePlayMoreGames);

  browser.refused = "";
  for (auto quiet :
       {U::openAPKMoreGames, U::openSiteURL, U::openAddMoreGames, U::openMainSiteURL, U::openFBURL})
    EXPECT_NO_THROW(quiet());
  // These catch a first refusal and try another page, as above. If that is refused as well, the
  // exception reaches the caller.
  for (auto loud : {U::getGameLink, U::openGooglePlayBtn, U::openApplePlayBtn, U::openAmazonBtn})
    EXPECT_THROW(loud("QLSkolloSnowDay"), rt::SecurityError);
  EXPECT_THROW(U::openPlayMoreGames("doctor"), rt::SecurityError);
  // Under QLG this key opens the same page as openAPKMoreGames, and it swallows a refusal in the
  // same way, whereas a category such as doctor passes it on.
  EXPECT_NO_THROW(U::openPlayMoreGames("quillo"));
}

TEST_F(Links, AnAuthorsAddressIsTrimmed) {
  // One character goes from the front and two from the end, here the brackets and the full stop. A
  // text of three characters or fewer has nothing left after that, and nothing is opened.
  EXPECT_EQ(opened(&U::openPictureAuthorURL, &handler, "(https://example.com/a)."),
            "https://example.com/a");
  for (const char* text : {"", "a", "ab", "abc"})
    EXPECT_EQ(opened(&U::openPictureAuthorURL, &handler, text), "");
}

}  // namespace
}  // namespace game
