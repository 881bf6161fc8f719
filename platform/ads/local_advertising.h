#pragma once

#include "runtime/advertising.h"

namespace platform {

// Three networks that live in this program and show the game's own cards. Its monitor opens no
// socket and never finds the web, so by itself this shows nothing.
class LocalAdvertising : public rt::Advertising {
 public:
  std::unique_ptr<rt::ReachabilityMonitor> createMonitor(rt::Stage& stage,
                                                         const std::string& address) override;
  std::unique_ptr<rt::PlacementNetwork> createPlacementNetwork(
      rt::Stage& stage, const std::string& appId,
      const std::vector<std::string>& placements) override;
  std::unique_ptr<rt::BannerNetwork> createBannerNetwork(rt::Stage& stage) override;
  std::unique_ptr<rt::ZoneNetwork> createZoneNetwork(rt::Stage& stage) override;
};

}  // namespace platform
