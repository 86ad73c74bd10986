#pragma once

/// The scenes that code names. A restaurant's own scene is named by its configuration.
namespace core::scene {

inline constexpr const char* LOGIN = "Login";
inline constexpr const char* RE_LOGIN = "ReLogin";
inline constexpr const char* LOADING = "Loading";
inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* ZONES = "Zones";
inline constexpr const char* FIRST_TUTORIAL = "Restaurant19_1";

}  // namespace core::scene
