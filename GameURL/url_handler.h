#pragma once

#include <optional>

#include "GameURL/game_url.h"
#include "runtime/device.h"

namespace game {

struct URLRequest {
  std::string url;  // empty: it opens nothing
};

// The game's outbound links, chosen by the portal through which this build is given out: a store
// ("GP", "APPS", "AZS"), the maker's portal site ("MFG") or the family site ("QLG").
// An unset address, or a key that a table lacks, opens nothing.
class URLHandler {
 public:
  static std::string PORTAL;
  static std::string CATEGORY;  // a category of the family site; read at construction
  static std::string playmoregamesURL, addgamesURL, mainsiteURL, FBURL, siteURL;
  static URLRequest playmoregamesURLRequest, addmoreURLRequest, mainsiteURLRequest, FBURLRequest,
      siteURLRequest;

  // Builds the tables. Links open on this device from then on; the object need not be kept.
  explicit URLHandler(rt::Device& device);

  // A code that is none of the five is stored, and selects nothing.
  static void setPortal(const std::string& portalName);

  // The device's SecurityError passes to the caller.
  static void getGameLink(const std::string& gamename);
  static void openPlayMoreGames(const std::string& categoryName);
  static void openApplePlayBtn(const std::string& gamename);
  static void openAmazonBtn(const std::string& gamename);
  // If the device refuses the game's page, the maker's page is opened in its place.
  static void openGooglePlayBtn(const std::string& gamename);

  // A refusal is ignored.
  static void openAPKMoreGames() { tryToOpen(playmoregamesURLRequest); }
  static void openSiteURL() { tryToOpen(siteURLRequest); }
  static void openAddMoreGames() { tryToOpen(addmoreURLRequest); }
  static void openMainSiteURL() { tryToOpen(mainsiteURLRequest); }
  static void openFBURL() { tryToOpen(FBURLRequest); }
  // The address is the text without its first character and its last two.
  void openPictureAuthorURL(const std::string& url);

 private:
  static void open(const URLRequest& request);
  static void tryToOpen(const URLRequest& request);
  static void openGamePage(const std::string& gamename, const std::string& portal,
                           const URLRequest& fallback);

  static rt::Device* device_;
  static std::optional<GameURL> gameURLS;
  static LinkTable categoryArray;
  static std::string QLGMore;
};

}  // namespace game
