#pragma once

#include <map>
#include <string>

namespace game {

// Row key, then portal code, then address. An empty or absent cell means that there is no page.
using LinkTable = std::map<std::string, std::map<std::string, std::string>>;

// The maker's products, with their pages on the two sites and in the three stores.
class GameURL {
 public:
  GameURL();

  LinkTable gamesurls;
};

}  // namespace game
