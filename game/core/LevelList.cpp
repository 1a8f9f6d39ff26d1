/*
 * Turns each entry of the level list into two documents: a copy of the shared opponent template
 * with the entry's fight settings written in, and the chosen fighter's model rebuilt in the
 * level's colours. Settings are read through a FieldChecker, so a complaint carries the path of
 * its field. A bad entry raises an error that is caught for that entry alone, while a fault in the
 * list itself ends the whole read. Names made from the entry's index tie the two documents
 * together.
 */
#include "game/core/LevelList.h"

#include <cmath>

#include "game/core/FieldChecker.h"

namespace game {
namespace {

using engine::Json;

// Compared as written, so an entry saying "engage" is refused.
const std::set<std::string> kTactics = {"ENGAGE", "KEEPCLOSEDISTANCE", "KEEPMEDIUMDISTANCE", "KEEPFARDISTANCE",
                                        "STANDSTILL"};
// An optional switch: off unless the entry says otherwise.
bool flag(const FieldChecker& c, const Json& entry, const std::string& path, const std::string& key) {
    // An absent switch gives false, and readLevel writes that false over whatever the template
    // holds.
    return entry.contains(key) && c.flag(entry, path, key);
}

// The fighter's file in the level's colours: slots repainted, and its parts' colours swapped.
Json recoloured(const FieldChecker& c, const Json& fighter, const Json& entry, const std::string& path) {
    // Works on a copy: several levels may name the same fighter, each with its own colours.
    Json file = fighter;
    if (entry.contains("colours")) {
        const Json& colours = c.object(entry, path, "colours");
        for (const auto& [slot, value] : colours.items()) {
            // Checked before the write below, so that a misspelt slot is reported and not added as
            // a new one.
            if (!file["colours"].contains(slot)) c.fail(path + ".colours." + slot, "no colour slot of that name");
            file["colours"][slot] = c.colour(colours, path + ".colours", slot);
        }
    }
    if (entry.contains("partColours")) {
        const Json& swaps = c.object(entry, path, "partColours");
        // The part's own colour is taken once, before any change, so swaps do not chain: with A to
        // B and B to A listed, a part in A ends as B. Case is ignored in the match.
        auto swap = [&](Json& coloured) {
            const std::string own = FieldChecker::lower(coloured.value("colour", std::string()));
            for (const auto& [from, to] : swaps.items())
                if (FieldChecker::lower(from) == own) coloured["colour"] = c.colour(swaps, path + ".partColours", from);
        };
        for (Json& part : file["parts"]) swap(part);
        if (file.contains("cape") && file["cape"].is_object()) swap(file["cape"]);  // the cape is a part too
    }
    return file;
}

LevelBuild readLevel(const FieldChecker& c, const Json& entry, int level, const std::string& shownAs,
                     const FighterBase& base, const FighterSource& fighters) {
    // Counts from zero and starts each field's path in a message, such as "levels[3].tactic".
    const std::string path = "levels[" + std::to_string(level) + "]";
    if (!entry.is_object()) c.fail(path, "expected a level");
    c.onlyKnown(entry, path,
                {"fighter", "name", "colours", "partColours", "health", "tactic", "defendChance", "attackInterval",
                 "damageScale", "walkSpeed", "walkBackwardSpeed", "knockdownTimeout", "pickRandomAttack",
                 "defendDuringAttack", "attackPlayerAirborne", "counterChance", "counterDelay", "breakFreeAfter",
                 "breakFreeGap", "attacks"});
    const std::string fighterId = c.string(entry, path, "fighter");
    const Json* fighter = fighters(fighterId);
    // Relies on fail not returning: the pointer is dereferenced further down without another test.
    if (!fighter) c.fail(path + ".fighter", "no fighter with the id \"" + fighterId + "\"");
    const std::string tactic = c.string(entry, path, "tactic");
    if (!kTactics.count(tactic)) c.fail(path + ".tactic", "no tactic named \"" + tactic + "\"");
    const double scale = entry.contains("damageScale") ? c.number(entry, path, "damageScale", 0.0, 10.0) : 1.0;

    // Serves as the root's name and as the start of the weaponBone path, so the two must stay the
    // same string.
    const std::string ident = "LevelOpponent_" + std::to_string(level);
    LevelBuild out;
    out.level = level;
    out.model = buildFighterModel(recoloured(c, *fighter, entry, path), shownAs, base);
    // A copy for this level. The component pointers taken below point into it, so it must not be
    // reassigned while they are in use.
    out.opponent = base.opponent;
    out.opponent["root"]["name"] = ident;
    Json* ai = rootComponent(out.opponent, "EnemyAI");
    Json* health = rootComponent(out.opponent, "Health_agwrhone");
    // The path is empty because the fault lies in the shared template and not in a field of this
    // entry.
    if (!ai || !health) c.fail("", "the shared opponent template lacks its AI or health");
    (*health)["MaxHp"] = (*health)["CurrentHp"] = c.whole(entry, path, "health", 1, 1000);
    (*ai)["enemyName"] = c.string(entry, path, "name");
    (*ai)["enemyTactic"] = tactic;
    (*ai)["defendChance"] = c.whole(entry, path, "defendChance", 0, 100);
    (*ai)["attackInterval"] = c.number(entry, path, "attackInterval", 0.1, 30.0);
    (*ai)["walkSpeed"] = c.number(entry, path, "walkSpeed", 0.1, 12.0);
    (*ai)["walkBackwardSpeed"] = c.number(entry, path, "walkBackwardSpeed", 0.1, 12.0);
    (*ai)["KnockdownTimeout"] = c.number(entry, path, "knockdownTimeout", 0.0, 10.0);
    (*ai)["PickRandomAttack"] = flag(c, entry, path, "pickRandomAttack");
    (*ai)["canDefendDuringAttack"] = flag(c, entry, path, "defendDuringAttack");
    (*ai)["AttackPlayerAirborne"] = flag(c, entry, path, "attackPlayerAirborne");
    (*ai)["weaponBone"] = ident + kHandPath;
    // Its reflexes: as the shared template has them (off) unless the level says otherwise.
    const auto reflex = [&](const char* type, const std::string& key) -> Json& {
        // Looked up only when a level sets the reflex, so a template without that component still
        // serves levels that leave the setting out.
        Json* component = rootComponent(out.opponent, type);
        if (!component) c.fail(path + "." + key, std::string("the shared opponent template has no ") + type);
        return *component;
    };
    if (entry.contains("counterChance"))
        reflex("BlockCounter", "counterChance")["chance"] = c.number(entry, path, "counterChance", 0.0, 100.0);
    if (entry.contains("counterDelay"))
        reflex("BlockCounter", "counterDelay")["delay"] = c.number(entry, path, "counterDelay", 0.0, 2.0);
    if (entry.contains("breakFreeAfter"))
        reflex("StringBreaker", "breakFreeAfter")["blows"] = c.whole(entry, path, "breakFreeAfter", 0, 100);
    if (entry.contains("breakFreeGap"))
        reflex("StringBreaker", "breakFreeGap")["gap"] = c.number(entry, path, "breakFreeGap", 0.05, 5.0);
    const Json& attacks = c.array(entry, path, "attacks", 1);
    Json list = Json::array();
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        Json a = readAttackRecord(attacks[i], path + ".attacks[" + std::to_string(i) + "]", shownAs, base);
        // Rounds to the nearest whole number, halves away from zero: 5 at a scale of 1.5 is 7.5
        // and becomes 8, while 5 at 0.05 becomes 0.
        a["damage"] = static_cast<int>(std::lround(a["damage"].get<int>() * scale));
        list.push_back(std::move(a));
    }
    (*ai)["AttackList"] = std::move(list);
    // Links the opponent to its own model: the child named "Model" gets the template name that
    // carries this level's number.
    for (Json& child : out.opponent["root"]["children"])
        if (child.value("name", std::string()) == "Model") child["template"] = "FighterModel_Level" + std::to_string(level);
    return out;
}

}  // namespace

std::vector<LevelBuild> readLevelList(const std::filesystem::path& path, const std::string& shownAs,
                                      const FighterBase& base, const FighterSource& fighters,
                                      std::vector<std::string>& errors) {
    const engine::JsonDocument doc = engine::JsonDocument::load(path, shownAs);
    const FieldChecker c(shownAs, base);
    // This check and the next two stand outside the loop's try, so their failure leaves the
    // function and no level is returned.
    if (!doc.root().is_object()) c.fail("", "the level list is one object");
    if (base.opponent.is_null()) c.fail("", "the shared opponent template OpponentFighter is missing");
    const Json& levels = c.array(doc.root(), "", "levels", 1);
    std::vector<LevelBuild> out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The number comes from the place in the array, not from the size of the result. If entry
        // 1 of three is bad, the result holds levels 0 and 2, so look at LevelBuild::level and not
        // at the position. Other kinds of exception are not caught here.
        try {
            out.push_back(readLevel(c, levels[i], static_cast<int>(i), shownAs, base, fighters));
        } catch (const FighterFileError& e) {
            errors.push_back(e.what());
        }
    }
    return out;
}

}  // namespace game
