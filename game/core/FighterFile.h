#pragma once
// One fighter's data file (assets/fighters/<folder>/fighter.json), checked field by field and
// turned into the two templates the game instances: the fighter ("<id>") on the shared
// fighter logic, and its model ("FighterModel_<id>") on the shared skeleton.
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/JsonDocument.h"

namespace game {

// A fighter file that cannot be used; the message names the file and the field.
class FighterFileError : public std::runtime_error {
public:
    FighterFileError(const std::string& file, const std::string& field, const std::string& message)
        : std::runtime_error(file + ": field '" + field + "': " + message) {}
};

// What the game shows of a fighter outside the fight.
struct FighterEntry {
    std::string id;        // the fighter template's name
    std::string name;      // as shown
    std::string roster;    // "Superheros" or "Robot"
    std::string portrait;  // sprite name
    int order = 0;         // place in its roster (then by folder)
    std::string folder;    // the folder's own name: the selection's cards are named after it
    std::string file;      // the data file, as shown in messages
};

// The shared pieces every fighter is built on.
struct FighterBase {
    engine::Json skeleton;            // the model template's document (FighterModel_Hero)
    engine::Json logic;               // the fighter template's document (HeroFighter)
    std::set<std::string> sounds;     // every sound name the sound player knows
    engine::Json opponent;            // a level opponent's shared logic (OpponentFighter); may be null
};

struct FighterBuild {
    FighterEntry entry;
    engine::Json fighter;  // the fighter template's document
    engine::Json model;    // the model template's document
    engine::Json source;   // the file as read (the levels' opponents are built from it)
};

// Throws FighterFileError (bad field) or engine::LoadError (not JSON).
FighterBuild readFighterFile(const std::filesystem::path& path, const std::string& shownAs, const FighterBase& base);

// The model template of a fighter file's "build", "colours" and "parts".
engine::Json buildFighterModel(const engine::Json& file, const std::string& shownAs, const FighterBase& base);
// One attack record, checked as a fighter file's attacks are; `field` names it in messages.
engine::Json readAttackRecord(const engine::Json& attack, const std::string& field, const std::string& shownAs,
                              const FighterBase& base);

}  // namespace game
