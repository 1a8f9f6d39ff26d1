#pragma once
// Every key the game keeps in the preference store. Keys are case-sensitive; an absent key
// reads 0, 0.0 or "" and no caller passes another default.
namespace game::prefkeys {

// Progress and choices of the fight flow.
inline constexpr const char* LevelNumber = "level_number";  // int: the level being played, from 0
inline constexpr const char* Compare = "compare";           // int: highest unlocked level, from 0
inline constexpr const char* Image = "image";               // int: 1 once character selection was left with Continue
inline constexpr const char* Superheros = "Superheros";     // int: 1 when the superhero roster was shown last
inline constexpr const char* Robot = "Robot";               // int: 1 when the robot roster was shown last
inline constexpr const char* Opponent = "opponent";         // int: opponent picked on the selection screen

// Settings and progress of the second menu flow.
inline constexpr const char* QualityInteger = "Quality_Integer";  // int: graphics quality level
inline constexpr const char* SoundValue = "Sound_Value";          // int: 0 sound on, 1 muted
inline constexpr const char* LevelToLoad = "Level_To_Load";       // int: unlocked levels, 1..10
inline constexpr const char* LevelMode = "Level_Mode";            // int: 1 level mode, 2 free mode
inline constexpr const char* LevelOpen = "LevelOpen";             // int: last completed countdown scene
inline constexpr const char* TrainingLab = "TrainingLab";         // int: 1 puts the training lab in every fight

// Written from the remote configuration at start-up.
inline constexpr const char* ShowAdAfterLevel = "ShowAdAfterLevel";  // string holding a decimal integer
inline constexpr const char* EnableDelayForLevelSelectionLoadingPanel = "EnableDelayForLevelSelectionLoadingPanel";
inline constexpr const char* EnableDelayForbuttonsOnDialogs = "EnableDelayForbuttonsOnDialogs";
inline constexpr const char* BundleIdentifier = "BundleIdentifier";
inline constexpr const char* MoreApps = "MoreApps";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";

}  // namespace game::prefkeys
