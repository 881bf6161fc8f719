# Everything that is decided at build time. Set one with `cmake -B build -D NAME=value`.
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
