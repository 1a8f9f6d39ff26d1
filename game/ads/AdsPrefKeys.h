#pragma once
// The preference keys that only the ad layer writes and reads: the first-start marker, the
// stored ad-unit identifiers (three parallel sets) and the second network's game identifier.
// The keys the rest of the game reads from the remote configuration are in game/core/PrefKeys.h.
namespace game::adskeys {

inline constexpr const char* Start = "start";  // int: 1 once the editor identifiers were stored

inline constexpr const char* MainBannerId = "MainBannerId";
inline constexpr const char* MainNativeId = "MainNativeId";
inline constexpr const char* MainInterstitialID = "MainInterstitialID";
inline constexpr const char* MainRewardedID = "MainRewardedID";
inline constexpr const char* TamsoId = "TamsoId";
inline constexpr const char* MainBannerId01 = "MainBannerId01";
inline constexpr const char* MainInterstitialID01 = "MainInterstitialID01";
inline constexpr const char* MainRewardedID01 = "MainRewardedID01";
inline constexpr const char* MainBannerId02 = "MainBannerId02";
inline constexpr const char* MainInterstitialID02 = "MainInterstitialID02";
inline constexpr const char* MainRewardedID02 = "MainRewardedID02";

inline constexpr const char* TimeRemoveAd = "TimeRemoveAd";    // float; nothing reads it
inline constexpr const char* TimeRemoveAd2 = "TimeRemoveAd2";  // float; nothing reads it

}  // namespace game::adskeys
