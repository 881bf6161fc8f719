/*
 * Hands out the local networks, each tied to the stage that is passed in.
 */
#include "platform/ads/local_advertising.h"

#include "platform/ads/local_networks.h"

namespace platform {
namespace {

// It makes no report, so a host that waits for one before it starts its networks does not start
// them.
class OfflineMonitor : public rt::ReachabilityMonitor {
  void start() override {}
};

}  // namespace

std::unique_ptr<rt::ReachabilityMonitor> LocalAdvertising::createMonitor(rt::Stage&,
                                                                         const std::string&) {
  return std::make_unique<OfflineMonitor>();
}

// Only the placements matter here; the app id is dropped, as nothing is looked up by it.
std::unique_ptr<rt::PlacementNetwork> LocalAdvertising::createPlacementNetwork(
    rt::Stage& stage, const std::string&, const std::vector<std::string>& placements) {
  return std::make_unique<LocalPlacementNetwork>(stage, placements);
}

std::unique_ptr<rt::BannerNetwork> LocalAdvertising::createBannerNetwork(rt::Stage& stage) {
  return std::make_unique<LocalBannerNetwork>(stage);
}

std::unique_ptr<rt::ZoneNetwork> LocalAdvertising::createZoneNetwork(rt::Stage& stage) {
  return std::make_unique<LocalZoneNetwork>(stage);
}

}  // namespace platform
