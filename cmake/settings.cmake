# Everything that is decided at build time. Set one with `./play -DNAME=value`; the build keeps it.
# The code sees them as constants in the generated "settings.h"; the game reads no configuration.

function(setting variable constant default meaning)
  set(${variable} "${default}" CACHE STRING "${meaning}")
  string(APPEND SETTINGS "\n// ${meaning}\n"
         "inline constexpr std::string_view ${constant} = R\"setting(${${variable}})setting\";\n")
  set(SETTINGS "${SETTINGS}" PARENT_SCOPE)
endfunction()

setting(SKOLLO_TARGET_PLATFORM kTargetPlatform "android"
        "The store that the build is meant for: android, ios or amz.")
setting(SKOLLO_ANALYTICS_PROPERTY kAnalyticsProperty ""
        "The analytics property of that platform.")

# Outbound links. An empty address opens nothing.
setting(SKOLLO_COMPANY_SITE kCompanySite "https://www.example.com"
        "The maker's company site.")
setting(SKOLLO_PORTAL_SITE kPortalSite "https://portal.example.com"
        "The root of the maker's portal site, which lists all its games.")
setting(SKOLLO_PORTAL_MORE_GAMES kPortalMoreGames "https://portal.example.com/quillo-games"
        "The portal site's page of this family's games.")
setting(SKOLLO_PORTAL_DOWNLOADS kPortalDownloads "https://portal.example.com/downloads"
        "The portal site's page of downloadable games.")
setting(SKOLLO_PORTAL_SOCIAL kPortalSocial "https://social.example.com/portal"
        "The portal site's social page.")
setting(SKOLLO_PORTAL_PRODUCTS kPortalProducts "https://portal.example.com/game/"
        "What a product's address on the portal site begins with.")
setting(SKOLLO_FAMILY_SITE kFamilySite "https://family.example.com"
        "The root of this family of games' own site, without a final slash.")
setting(SKOLLO_FAMILY_DOWNLOADS kFamilyDownloads "https://family.example.com/downloads"
        "The family site's page of downloadable games.")
setting(SKOLLO_FAMILY_SOCIAL kFamilySocial "https://social.example.com/family"
        "The family site's social page.")
setting(SKOLLO_FAMILY_PRODUCTS kFamilyProducts "https://family.example.com/game/"
        "What a product's address on the family site begins with.")
setting(SKOLLO_GOOGLE_PLAY_MORE_GAMES kGooglePlayMoreGames "https://gp.example.com/maker"
        "The maker's page in Google Play.")
setting(SKOLLO_GOOGLE_PLAY_PRODUCTS kGooglePlayProducts "https://gp.example.com/app/"
        "What a product's address in Google Play begins with.")
setting(SKOLLO_APP_STORE_MORE_GAMES kAppStoreMoreGames "https://apps.example.com/maker"
        "The maker's page in the App Store.")
setting(SKOLLO_APP_STORE_PRODUCTS kAppStoreProducts "https://apps.example.com/app/"
        "What a product's address in the App Store begins with.")
setting(SKOLLO_AMAZON_STORE_MORE_GAMES kAmazonStoreMoreGames "https://azs.example.com/maker"
        "The maker's page in the Amazon store.")
setting(SKOLLO_AMAZON_STORE_PRODUCTS kAmazonStoreProducts "https://azs.example.com/app/"
        "What a product's address in the Amazon store begins with.")

# Advertising. It is off until the probe has an address. The networks are local stand-ins that show
# the game's own cards and take any identifier.
setting(SKOLLO_PROBE_ADDRESS kProbeAddress ""
        "A web page. Advertising starts once it answers; empty, nothing is shown or sent.")
setting(SKOLLO_REELIO_APP kReelioApp "local"
        "The placement network's application id.")
setting(SKOLLO_REELIO_PLACEMENT kReelioPlacement "local-video"
        "The placement network's one placement.")
setting(SKOLLO_BANNERLY_PUBLISHER kBannerlyPublisher "local-banner"
        "The banner network's identifier, which is the banner's ad unit.")
setting(SKOLLO_BANNERLY_INTERSTITIAL kBannerlyInterstitial "local-interstitial"
        "The interstitial ad unit on Android.")
setting(SKOLLO_BANNERLY_INTERSTITIAL_IOS kBannerlyInterstitialIos ""
        "The interstitial ad unit on iOS.")
setting(SKOLLO_BANNERLY_REWARDED kBannerlyRewarded "local-rewarded"
        "The rewarded-video ad unit on Android.")
setting(SKOLLO_BANNERLY_REWARDED_IOS kBannerlyRewardedIos ""
        "The rewarded-video ad unit on iOS.")
setting(SKOLLO_BANNERLY_STATIC kBannerlyStatic ""
        "The ad unit of the static interstitial, the last resort.")
setting(SKOLLO_ZONECAST_APP kZonecastApp "local"
        "The zone network's application id on Android.")
setting(SKOLLO_ZONECAST_VIDEO kZonecastVideo "local-video"
        "The zone network's video zone on Android.")
setting(SKOLLO_ZONECAST_PRIZE kZonecastPrize "local-prize"
        "The zone network's rewarded zone on Android.")
setting(SKOLLO_ZONECAST_APP_IOS kZonecastAppIos "local"
        "The zone network's application id on iOS.")
setting(SKOLLO_ZONECAST_VIDEO_IOS kZonecastVideoIos "local-video"
        "The zone network's video zone on iOS.")
setting(SKOLLO_ZONECAST_PRIZE_IOS kZonecastPrizeIos "local-prize"
        "The zone network's rewarded zone on iOS.")

if(NOT SKOLLO_TARGET_PLATFORM MATCHES "^(android|ios|amz)$")
  message(FATAL_ERROR "SKOLLO_TARGET_PLATFORM must be android, ios or amz")
endif()

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/generated/settings.h" @ONLY CONTENT [[
#pragma once

// Generated from cmake/settings.cmake.

#include <string_view>

namespace settings {
@SETTINGS@
}  // namespace settings
]])

add_library(settings INTERFACE)
target_include_directories(settings INTERFACE "${PROJECT_BINARY_DIR}/generated")
