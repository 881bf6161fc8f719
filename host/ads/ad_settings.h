/*
 * Gathers the advertising identifiers in one object, each field starting as its own copy of a
 * constant from settings.h.
 */
#pragma once

#include <string>

#include "settings.h"

namespace host {

// The probe's address and the networks' account identifiers. The empty text means "not set".
struct AdSettings {
  std::string probeAddress{settings::kProbeAddress};

  std::string reelio_app_id{settings::kReelioApp};
  std::string reelio_placement_id1{settings::kReelioPlacement};

  std::string publisherId{settings::kBannerlyPublisher};
  // Requests carry this and the iOS unit below together, as separate fields for the two platforms.
  std::string interstitialBannerly{settings::kBannerlyInterstitial};
  std::string interstitialBannerlyios{settings::kBannerlyInterstitialIos};
  std::string rewardVideoBannerly{settings::kBannerlyRewarded};
  std::string rewardVideoBannerlyios{settings::kBannerlyRewardedIos};
  // Used for the last-resort interstitial, whose request names no iOS unit.
  std::string insterstitialStatic{settings::kBannerlyStatic};

  // An empty zone name is never requested from the zone network.
  std::string android_app_id{settings::kZonecastApp};
  std::string android_video_zone{settings::kZonecastVideo};
  std::string android_prize_zone{settings::kZonecastPrize};
  std::string ios_app_id{settings::kZonecastAppIos};
  std::string ios_video_zone{settings::kZonecastVideoIos};
  std::string ios_prize_zone{settings::kZonecastPrizeIos};
};

}  // namespace host
