/*
 * Turns one fighter's JSON into a model and a fighter template, each starting as a copy of a
 * shared document. The model is made first: the palette and added parts are read, then the
 * skeleton is walked bone by bone to repaint, widen and extend it, and a cape is hung on at the
 * end. The fighter logic then gets its health, movement, sounds and attacks, and the file's
 * overrides go on last. A field that fails a check ends the build by exception, so callers get a
 * whole result or none.
 */
#include "game/core/FighterFile.h"

#include "game/core/FieldChecker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace game {
namespace {

using engine::Json;

// The skeleton's own colours, slot by slot; a fighter's "colours" repaint each slot.
const std::map<std::string, std::string> kSkeletonSlots = {
    {"#c68a63", "skin"}, {"#2b1b14", "hair"}, {"#c62a2f", "top"},    {"#1f2d6e", "shorts"},
    {"#f2f0ea", "trim"}, {"#d3252b", "gloves"}, {"#1c1c1f", "shoes"}, {"#1a1210", "eyes"}};
// Bare skin is "face" on these bones and "body" (suit or metal) below the neck.
const std::set<std::string> kFaceBones = {"Head", "Neck"};
// The "build" width widens or narrows the parts of these bones; the joints stay put.
const std::set<std::string> kLimbBones = {"Hips",      "Spine",     "Chest",     "UpperArmL", "LowerArmL",
                                          "HandL",     "UpperArmR", "LowerArmR", "HandR",     "UpperLegL",
                                          "LowerLegL", "UpperLegR", "LowerLegR", "FootL",     "FootR"};
// The palette's keys. buildFighterModel fills every one, which is why dressBone can use
// palette.at. There is no "skin" here: that skeleton slot is split into "face" and "body".
const std::vector<std::string> kColourSlots = {"face", "body", "hair", "top", "shorts", "trim", "gloves", "shoes", "eyes"};
const std::set<std::string> kShapes = {"Box", "Sphere", "Capsule", "Cylinder", "Cone", "Torus"};
const std::set<std::string> kRosters = {"Superheros", "Robot"};

// One attack record as the combat code reads it; unknown or mistyped fields are refused here
// rather than when the fighter first steps into the ring.
Json readAttack(const FieldChecker& c, const Json& attack, const std::string& path) {
    // Code after a fail call relies on that call not returning.
    if (!attack.is_object()) c.fail(path, "expected an attack record");
    c.onlyKnown(attack, path,
                {"animTrigger", "damage", "duration", "comboResetTime", "hitSFX", "knockDown", "slowMotionEffect",
                 "DefenceOverride", "isGroundAttack", "CollSize", "collDistance", "collHeight"});
    Json out = Json::object();
    out["animTrigger"] = c.string(attack, path, "animTrigger");
    out["damage"] = c.whole(attack, path, "damage", 0, 1000);
    out["hitSFX"] = c.sound(attack, path, "hitSFX");
    // Optional fields are copied only when the file has them, so an absent one stays absent in the
    // record instead of getting a default here.
    for (const char* key : {"duration", "comboResetTime", "CollSize", "collDistance", "collHeight"})
        if (attack.contains(key)) out[key] = c.number(attack, path, key, 0.0, 100.0);
    for (const char* key : {"knockDown", "slowMotionEffect", "DefenceOverride", "isGroundAttack"})
        if (attack.contains(key)) out[key] = c.flag(attack, path, key);
    return out;
}

Json readChain(const FieldChecker& c, const Json& attacks, const std::string& key) {
    const Json& list = c.array(attacks, "attacks", key, 1);
    Json out = Json::array();
    // The index goes into the path, so an error in the second punch is reported under
    // "attacks.punch[1]".
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(readAttack(c, list[i], "attacks." + key + "[" + std::to_string(i) + "]"));
    return out;
}

// Turns "#rrggbb" into an emissive colour, each channel scaled to 0..1, multiplied by the strength
// and rounded to three decimals. "#c68a63" at 0.5 gives [0.388, 0.271, 0.194, 1]. A strength above
// 1 can push channels past 1. The text must already be a checked colour, since stoi throws on
// anything that is not hex.
Json glowOf(const std::string& hex, double strength) {
    Json out = Json::array();
    for (int i = 0; i < 3; ++i) {
        const double channel = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        out.push_back(std::round(channel * strength * 1000.0) / 1000.0);
    }
    // The fourth value is 1 whatever the strength.
    out.push_back(1);
    return out;
}

// A finished mesh component waiting for its bone; dressBone attaches it by name.
struct AddedPart {
    std::string bone;
    Json mesh;
};

// Checks the "parts" list and builds one MeshRenderer for each entry, in file order. `bones` must
// hold the names of the skeleton the parts will be attached to.
std::vector<AddedPart> readParts(const FieldChecker& c, const Json& file, const std::set<std::string>& bones) {
    std::vector<AddedPart> parts;
    const Json& list = c.array(file, "", "parts", 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "parts[" + std::to_string(i) + "]";
        const Json& p = list[i];
        if (!p.is_object()) c.fail(path, "expected a part");
        c.onlyKnown(p, path, {"bone", "shape", "center", "size", "colour", "rotation", "glow", "specular", "shadows"});
        const std::string bone = c.string(p, path, "bone");
        // Refused here because dressBone only compares names: a part with a misspelt bone would
        // otherwise vanish without a message.
        if (!bones.count(bone)) c.fail(path + ".bone", "the skeleton has no bone named \"" + bone + "\"");
        const std::string shape = c.string(p, path, "shape");
        if (!kShapes.count(shape)) c.fail(path + ".shape", "no shape named \"" + shape + "\"");
        const std::string colour = c.colour(p, path, "colour");
        Json mesh = {{"type", "MeshRenderer"}, {"shape", shape}, {"center", c.vector3(p, path, "center")},
                     {"size", c.vector3(p, path, "size")}};
        if (p.contains("rotation")) mesh["rotation"] = c.vector3(p, path, "rotation");
        Json material = {{"color", colour}, {"specular", p.contains("specular") ? c.number(p, path, "specular", 0, 1) : 0.3}};
        // The glow takes the part's own colour, so only its strength is given. Without "glow" the
        // material has no emissive entry.
        if (p.contains("glow")) material["emissive"] = glowOf(colour, c.number(p, path, "glow", 0, 4));
        mesh["material"] = material;
        // castShadows is written only to turn shadows off; a true or absent "shadows" leaves the
        // key out.
        if (p.contains("shadows") && !c.flag(p, path, "shadows")) mesh["castShadows"] = false;
        parts.push_back({bone, std::move(mesh)});
    }
    return parts;
}

// The "cape": cloth hung from a bone, made the model's child "Cape" with its moving mesh.
Json readCape(const FieldChecker& c, const Json& file, const std::set<std::string>& bones, double width) {
    const std::string path = "cape";
    const Json& cape = c.object(file, "", path);
    c.onlyKnown(cape, path, {"bone", "left", "right", "width", "length", "colour", "columns", "rows", "stiffness",
                             "damping", "specular"});
    const std::string bone = c.string(cape, path, "bone");
    if (!bones.count(bone)) c.fail(path + ".bone", "the skeleton has no bone named \"" + bone + "\"");
    const std::vector<double> left = c.vector3(cape, path, "left");
    const std::vector<double> right = c.vector3(cape, path, "right");
    // The straight distance between the two top corners, in metres. Corners at x -0.15 and 0.15
    // with equal y and z give 0.3, which is inside the allowed 0.02 to 1.5.
    const double across = std::hypot(right[0] - left[0], right[1] - left[1], right[2] - left[2]);
    if (across < 0.02) c.fail(path + ".right", "less than 2 cm from 'left': the cape needs a width at the top");
    if (across > 1.5) c.fail(path + ".right", "more than 1.5 m from 'left'");
    const std::string colour = c.colour(cape, path, "colour");
    Json cloth = {{"type", "CapeCloth"},
                  {"anchor", bone},
                  {"topLeft", left},
                  {"topRight", right},
                  {"bottomWidth", c.number(cape, path, "width", 0.02, 2.0)},
                  {"length", c.number(cape, path, "length", 0.1, 2.0)},
                  {"bodyWidth", width},
                  {"groundLayers", Json::array({"Environment"})}};
    // These four settings are passed on only when the file gives them; the component gets no key
    // for the others.
    if (cape.contains("columns")) cloth["columns"] = c.whole(cape, path, "columns", 2, 12);
    if (cape.contains("rows")) cloth["rows"] = c.whole(cape, path, "rows", 3, 16);
    if (cape.contains("stiffness")) cloth["stiffness"] = c.number(cape, path, "stiffness", 0.0, 1.0);
    if (cape.contains("damping")) cloth["damping"] = c.number(cape, path, "damping", 0.0, 0.5);
    const double specular = cape.contains("specular") ? c.number(cape, path, "specular", 0.0, 1.0) : 0.2;
    Json mesh = {{"type", "MeshRenderer"}, {"shape", "Mesh"}, {"material", {{"color", colour}, {"specular", specular}}}};
    // One child node carries both components, the mesh that is drawn and the cloth.
    return {{"name", "Cape"}, {"components", Json::array({mesh, cloth})}};
}

// Gathers the name of this node and of all nodes below it. A node without a string name adds
// nothing, but its children are still visited.
void collectBones(const Json& node, std::set<std::string>& bones) {
    if (node.contains("name") && node["name"].is_string()) bones.insert(node["name"].get<std::string>());
    if (node.contains("children"))
        for (const Json& child : node["children"]) collectBones(child, bones);
}

// The skeleton repainted slot by slot, widened by the build, with the fighter's own parts.
void dressBone(Json& node, const std::map<std::string, std::string>& palette, double width,
               const std::vector<AddedPart>& parts) {
    const std::string bone = node.value("name", std::string());
    // Indexing creates the key as null when the node has no components. It becomes an empty array
    // so that parts can be appended, and is erased again below if nothing was added.
    Json& components = node["components"];
    if (components.is_null()) components = Json::array();
    for (Json& comp : components) {
        if (comp.value("type", std::string()) != "MeshRenderer") continue;
        if (comp.contains("material") && comp["material"].contains("color") && comp["material"]["color"].is_string()) {
            Json& material = comp["material"];
            // Lower-cased to match the table's keys, so "#C68A63" is found too. A colour that is
            // not in the table is left as the skeleton has it.
            const auto slot = kSkeletonSlots.find(FieldChecker::lower(material["color"].get<std::string>()));
            if (slot != kSkeletonSlots.end()) {
                const std::string& name = slot->second;
                // Skin on the Neck takes the palette's "face", while the same skin colour on the
                // Chest takes "body".
                const std::string key = name == "skin" ? (kFaceBones.count(bone) ? "face" : "body") : name;
                material["color"] = palette.at(key);
                // Eyes also glow in their new colour at half strength, which replaces the
                // skeleton's own emissive value.
                if (name == "eyes") material["emissive"] = glowOf(palette.at("eyes"), 0.5);
            }
        }
        // Only x and z are scaled, so the parts keep their length: size [0.2, 0.4, 0.15] at width
        // 1.2 becomes [0.24, 0.4, 0.18]. Head and Neck are not in the set and keep their size.
        if (kLimbBones.count(bone) && comp.contains("size") && comp["size"].is_array() && comp["size"].size() == 3) {
            Json& size = comp["size"];
            size[0] = std::round(size[0].get<double>() * width * 10000.0) / 10000.0;
            size[2] = std::round(size[2].get<double>() * width * 10000.0) / 10000.0;
        }
    }
    // Appended after the loop above, so a fighter's own parts keep the colour and size from the
    // file even when they use one of the skeleton's colours.
    for (const AddedPart& p : parts)
        if (p.bone == bone) components.push_back(p.mesh);
    if (components.empty()) node.erase("components");
    if (node.contains("children"))
        for (Json& child : node["children"]) dressBone(child, palette, width, parts);
}

}  // namespace

// Builds the model from a file's Json and the shared skeleton. It checks the fields it reads
// itself, so it can be called without readFighterFile.
engine::Json buildFighterModel(const engine::Json& file, const std::string& shownAs, const FighterBase& base) {
    const FieldChecker c(shownAs, base);
    const Json& build = c.object(file, "", "build");
    const double width = c.number(build, "build", "width", 0.5, 1.6);
    const Json& colours = c.object(file, "", "colours");
    // Only the palette's slot names are accepted, so a misspelt slot is reported instead of
    // ignored.
    c.onlyKnown(colours, "colours", std::set<std::string>(kColourSlots.begin(), kColourSlots.end()));
    std::map<std::string, std::string> palette;
    for (const std::string& slot : kColourSlots) palette[slot] = c.colour(colours, "colours", slot);
    std::set<std::string> bones;
    // Names are taken from the plain skeleton, before any cape is added, so "Cape" counts as a
    // bone only if the skeleton has one.
    collectBones(base.skeleton.at("root"), bones);
    const std::vector<AddedPart> parts = readParts(c, file, bones);
    // A copy: the base is shared by all fighters and must stay unpainted.
    Json model = base.skeleton;
    dressBone(model["root"], palette, width, parts);
    // Added after dressBone, so the walk neither repaints nor changes the cape. If the root has no
    // children, push_back turns the null into an array.
    if (file.contains("cape")) model["root"]["children"].push_back(readCape(c, file, bones, width));
    return model;
}

engine::Json readAttackRecord(const engine::Json& attack, const std::string& field, const std::string& shownAs,
                              const FighterBase& base) {
    // Uses the same reader as the fighter files, so both kinds of record follow the same fields
    // and ranges.
    return readAttack(FieldChecker(shownAs, base), attack, field);
}

FighterBuild readFighterFile(const std::filesystem::path& path, const std::string& shownAs, const FighterBase& base) {
    // `doc` owns the data and `file` only refers to it, so whatever has to outlive this function
    // must be copied out.
    const engine::JsonDocument doc = engine::JsonDocument::load(path, shownAs);
    const Json& file = doc.root();
    const FieldChecker c(shownAs, base);
    // Comes before the field checks, which need an object to look into.
    if (!file.is_object()) c.fail("", "a fighter file is one object");
    c.onlyKnown(file, "", {"id", "name", "roster", "order", "portrait", "build", "colours", "parts", "health", "walkSpeed",
                           "jumpForce", "sounds", "attacks", "overrides", "cape"});

    FighterBuild out;
    FighterEntry& e = out.entry;
    e.file = shownAs;
    e.id = c.string(file, "", "id");
    // The id becomes part of both template names and of the weaponBone path. The unsigned char
    // parameter matters because isalnum is undefined for negative values.
    if (!std::all_of(e.id.begin(), e.id.end(), [](unsigned char ch) { return std::isalnum(ch) || ch == '_'; }))
        c.fail("id", "use letters, digits and '_' only (it names the fighter's templates)");
    e.name = c.string(file, "", "name");
    e.roster = c.string(file, "", "roster");
    if (!kRosters.count(e.roster)) c.fail("roster", "no roster named \"" + e.roster + "\" (Superheros or Robot)");
    e.portrait = c.string(file, "", "portrait");
    // A fighter without "order" gets 1000, the highest value allowed, and so sorts among the last
    // of its roster.
    e.order = file.contains("order") ? c.whole(file, "", "order", 0, 1000) : 1000;
    // For fighters/nova/fighter.json this is "nova".
    e.folder = path.parent_path().filename().string();

    out.model = buildFighterModel(file, shownAs, base);
    // Copied as read, before anything is derived from it, and not touched by the overrides below.
    out.source = file;

    // The fighter.
    const int health = c.whole(file, "", "health", 1, 1000);
    const double walk = c.number(file, "", "walkSpeed", 0.5, 12.0);
    const double jump = c.number(file, "", "jumpForce", 1.0, 20.0);
    const Json& sounds = c.object(file, "", "sounds");
    c.onlyKnown(sounds, "sounds", {"jump", "land"});
    const std::string jumpVoice = c.sound(sounds, "sounds", "jump");
    const std::string landVoice = c.sound(sounds, "sounds", "land");
    const Json& attacks = c.object(file, "", "attacks");
    c.onlyKnown(attacks, "attacks", {"punch", "kick", "jumpKick", "groundPunch", "groundKick"});

    // A fresh copy of the shared logic. The pointers taken below are for writing into this copy,
    // so it must not be replaced while they are in use.
    out.fighter = base.logic;
    Json& root = out.fighter["root"];
    root["name"] = e.id;
    Json* healthComp = rootComponent(out.fighter, "Health_agwrhone");
    Json* movement = rootComponent(out.fighter, "PlayerMovement");
    Json* combat = rootComponent(out.fighter, "PlayerCombat");
    // All three are dereferenced below without another test. The message names no field because
    // the cause lies in the shared template, not in the fighter's file.
    if (!healthComp || !movement || !combat)
        throw FighterFileError(shownAs, "", "the shared fighter template lacks its health, movement or combat");
    (*healthComp)["MaxHp"] = (*healthComp)["CurrentHp"] = health;
    (*movement)["walkSpeed"] = walk;
    (*movement)["JumpForce"] = jump;
    (*movement)["jumpUpVoice"] = jumpVoice;
    (*movement)["jumpLandVoice"] = landVoice;
    (*combat)["weaponBone"] = e.id + kHandPath;
    (*combat)["PunchCombo"] = readChain(c, attacks, "punch");
    (*combat)["KickCombo"] = readChain(c, attacks, "kick");
    (*combat)["JumpKickData"] = readAttack(c, c.object(attacks, "attacks", "jumpKick"), "attacks.jumpKick");
    // The attacks on a fighter lying down are shared unless a fighter brings its own.
    if (attacks.contains("groundPunch"))
        (*combat)["GroundPunchData"] = readAttack(c, attacks.at("groundPunch"), "attacks.groundPunch");
    if (attacks.contains("groundKick"))
        (*combat)["GroundKickData"] = readAttack(c, attacks.at("groundKick"), "attacks.groundKick");
    // Points the "Model" child at this fighter's own model template. Only direct children of the
    // root are looked at.
    for (Json& child : root["children"])
        if (child.value("name", std::string()) == "Model") child["template"] = "FighterModel_" + e.id;

    // Anything else of the shared logic, component by component ("overrides": {"PlayerMovement": {...}}).
    if (file.contains("overrides")) {
        // Applied last, so an override wins over a value set above: a walkSpeed under
        // "PlayerMovement" replaces the file's own "walkSpeed". Each field is replaced whole,
        // without merging nested objects, and a field the component did not have is added.
        const Json& overrides = c.object(file, "", "overrides");
        for (const auto& [type, fields] : overrides.items()) {
            Json* comp = rootComponent(out.fighter, type);
            // Overrides can change components the fighter already has but cannot add new ones.
            if (!comp) c.fail("overrides." + type, "the fighter has no component of this type");
            if (!fields.is_object()) c.fail("overrides." + type, "expected an object of fields");
            for (const auto& [field, value] : fields.items()) {
                if (field == "type") c.fail("overrides." + type + ".type", "a component's type cannot be changed");
                (*comp)[field] = value;
            }
        }
    }
    return out;
}

}  // namespace game
