/*
 * Holds the wording of the device pages as compile-time string views. The texts gathered in the
 * array are looked up by their English wording, so changing one also changes the key its
 * translations are found by.
 */
#pragma once
// Texts of the toolbox, widget set-up and app icon pages, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::device_page_texts {

inline constexpr std::string_view genshinToolbox = "Genshin toolbox";
inline constexpr std::string_view genshinWiki = "Genshin Wiki";
inline constexpr std::string_view wishCounter = "Wish Counter";
inline constexpr std::string_view abyssStatistics = "Abyss Statistics";
inline constexpr std::string_view akashaDatabase = "Akasha Database";
inline constexpr std::string_view setupWidget = "Setup Widget";
inline constexpr std::string_view save = "Save";
inline constexpr std::string_view howToObtainCookie = "How to obtain cookie";
inline constexpr std::string_view changeAppIcon = "Change App Icon";
// Shown by AppWidgetPageState::save() once both values are stored on a platform other than iOS.
inline constexpr std::string_view widgetNotAvailable =
    "Saved. This platform has no home-screen widget to hand the cookie to.";

// A tab or a line break within the cookie is enough to bring this up, and neither value is stored
// then.
inline constexpr std::string_view cookieNotStorable =
    "The cookie holds a control character, so it was not saved. Please paste it again.";

// The size follows from the list, but a new translated text has to be added here by hand.
inline constexpr std::array all{
    genshinToolbox,   genshinWiki, wishCounter,       abyssStatistics, akashaDatabase,
    setupWidget,      save,        howToObtainCookie, changeAppIcon,   widgetNotAvailable,
    cookieNotStorable};

// Shown as they stand in every language.
inline constexpr std::string_view amberProject = "Amber project";
inline constexpr std::string_view cookieLabel = "Cookie";
// Goes into the log with the address after it, not onto the page.
inline constexpr std::string_view couldNotLaunch = "Could not launch";

}  // namespace lumvarro::device_page_texts
