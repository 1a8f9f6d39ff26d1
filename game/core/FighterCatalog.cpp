/*
 * Scans the fighters folder once and keeps what it finds as ready-made templates. The shared base
 * is read first, then each folder's data file is checked and built, and last the level list is
 * turned into opponents from the fighters accepted before it. A file that fails adds a line to the
 * error list and the scan goes on with the next, so the templates and the fighter list hold only
 * files that passed. After the scan the look-ups just read this state, and the installed template
 * source reaches it by name.
 */
#include "game/core/FighterCatalog.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateSource.h"
#include "game/core/LevelList.h"

namespace game {
namespace {

const char* const kFolder = "fighters";
const char* const kFileName = "fighter.json";
const char* const kLevelsName = "levels.json";

// The shared skeleton, the shared fighter logic and the sound player's names.
bool readBase(engine::Resources& resources, FighterBase& base, std::string& problem) {
    // Asked on disk first: a missing base must not come back to the catalog as a made template.
    for (const char* name : {"FighterModel_Hero", "HeroFighter"})
        if (!std::filesystem::exists(resources.pathOf("templates", name, ".json"))) {
            problem = std::string("the shared fighter template ") + name + " is missing";
            return false;
        }
    const auto skeleton = resources.findTemplate("FighterModel_Hero");
    const auto logic = resources.findTemplate("HeroFighter");
    // Optional: without this file base.opponent stays a null Json, and the base still counts as
    // read.
    if (std::filesystem::exists(resources.pathOf("templates", "OpponentFighter", ".json")))
        base.opponent = resources.findTemplate("OpponentFighter")->document().root();
    const auto audio = std::filesystem::exists(resources.pathOf("templates", "AudioPlayer", ".json"))
                           ? resources.findTemplate("AudioPlayer")
                           : nullptr;
    base.skeleton = skeleton->document().root();
    base.logic = logic->document().root();
    // Without an audio template the set of sound names stays empty. Entries that have no string
    // name are passed over.
    if (audio)
        for (const auto& comp : audio->rootDescription().value("components", engine::Json::array()))
            for (const auto& sound : comp.value("AudioList", engine::Json::array()))
                if (sound.contains("name") && sound["name"].is_string()) base.sounds.insert(sound["name"].get<std::string>());
    return true;
}

// The built tree becomes the template as it is: not printed and read back.
std::shared_ptr<const engine::Template> makeTemplate(const std::string& name, engine::Json&& doc,
                                                     const std::string& file) {
    // The document is moved in, so the caller's Json must not be used afterwards. `file` is the
    // data file's shown name.
    return std::make_shared<const engine::Template>(name, engine::JsonDocument::fromValue(std::move(doc), file));
}

}  // namespace

const FighterCatalog& FighterCatalog::of(engine::Resources& resources) {
    // The lambda fills a mutable catalog and hands it out as const, so nothing changes the lists
    // or the templates once the scan is over.
    return *resources.cached<FighterCatalog>(kFolder, [&] {
        auto catalog = std::make_shared<FighterCatalog>();
        catalog->scan(resources);
        return std::shared_ptr<const FighterCatalog>(catalog);
    });
}

void FighterCatalog::scan(engine::Resources& resources) {
    const std::filesystem::path folder = resources.root() / kFolder;
    std::error_code ec;
    // An asset folder without fighters is no error: the catalog just stays empty.
    if (!std::filesystem::is_directory(folder, ec)) return;
    FighterBase base;
    std::string problem;
    if (!readBase(resources, base, problem)) {
        // No fighter or level can be built without the base, so this is one error for the whole
        // folder rather than one per fighter.
        errors_.push_back("fighters: " + problem);
        engine::Log::error(errors_.back());
        return;
    }
    std::vector<std::filesystem::path> folders;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.is_directory()) folders.push_back(item.path());
    // Directory order is not specified, so sorting makes the result repeatable. It decides which
    // of two files with the same id is accepted, and how roster() orders fighters with equal
    // "order".
    std::sort(folders.begin(), folders.end());

    // A template file of the same name would win over a made one.
    const auto onDisk = [&](const std::string& name) {
        return std::filesystem::exists(resources.pathOf("templates", name, ".json"));
    };
    // The raw data of accepted fighters by id, needed only until scanLevels has built the
    // opponents.
    std::map<std::string, engine::Json> sources;
    for (const auto& dir : folders) {
        const std::string shown = std::string(kFolder) + "/" + dir.filename().string() + "/" + kFileName;
        if (!std::filesystem::exists(dir / kFileName)) {
            errors_.push_back(shown + ": missing (a fighter's folder holds its data file)");
            engine::Log::error(errors_.back());
            continue;
        }
        try {
            // All checks come before the first write to templates_, so a refused file leaves no
            // half-made fighter behind.
            FighterBuild build = readFighterFile(dir / kFileName, shown, base);
            // Only accepted fighters are searched: a file refused earlier does not keep its id
            // from a later one.
            if (const FighterEntry* earlier = find(build.entry.id))
                throw FighterFileError(shown, "id", "\"" + build.entry.id + "\" is already the id of " + earlier->file);
            // Both names a fighter takes must be free: the id "Nova" needs neither Nova.json nor
            // FighterModel_Nova.json among the template files.
            if (onDisk(build.entry.id) || onDisk("FighterModel_" + build.entry.id))
                throw FighterFileError(shown, "id", "\"" + build.entry.id + "\" is already the name of a template");
            templates_["FighterModel_" + build.entry.id] = makeTemplate("FighterModel_" + build.entry.id, std::move(build.model), shown);
            templates_[build.entry.id] = makeTemplate(build.entry.id, std::move(build.fighter), shown);
            sources[build.entry.id] = std::move(build.source);
            // Must stay last, because the lines above still read build.entry.id and this move
            // empties it.
            fighters_.push_back(std::move(build.entry));
        } catch (const FighterFileError& e) {
            // Caught inside the loop, so one bad file costs only its own fighter.
            errors_.push_back(e.what());
            engine::Log::error(errors_.back());
        } catch (const engine::LoadError& e) {
            errors_.push_back(e.what());
            engine::Log::error(errors_.back());
        }
    }
    // Runs after the loop because levels refer to fighters by id, and every accepted one has to be
    // in `sources` by now.
    scanLevels(resources, base, sources);
}

void FighterCatalog::scanLevels(engine::Resources& resources, const FighterBase& base,
                                const std::map<std::string, engine::Json>& sources) {
    const std::filesystem::path file = resources.root() / kFolder / kLevelsName;
    // The level list is optional; without it levels_ stays 0.
    if (!std::filesystem::exists(file)) return;
    const std::string shown = std::string(kFolder) + "/" + kLevelsName;
    const auto lookup = [&](const std::string& id) -> const engine::Json* {
        const auto it = sources.find(id);
        return it == sources.end() ? nullptr : &it->second;
    };
    // Collects the lines from readLevelList and from the loop below, so that all are logged and
    // stored in one place.
    std::vector<std::string> refused;
    try {
        // The whole list is read before the first pass of the loop. If reading throws, no level is
        // made, but lines already put in `refused` are still reported.
        for (LevelBuild& level : readLevelList(file, shown, base, lookup, refused)) {
            // Level 3 gives "LevelOpponent_3" and "FighterModel_Level3".
            const std::string opponent = "LevelOpponent_" + std::to_string(level.level);
            const std::string model = "FighterModel_Level" + std::to_string(level.level);
            if (std::filesystem::exists(resources.pathOf("templates", opponent, ".json"))) {
                refused.push_back(shown + ": level " + std::to_string(level.level) + ": a template file named " +
                                  opponent + " is in the way");
                // A level left out here is not counted, so levels() can be lower than the number
                // of levels in the list.
                continue;
            }
            templates_[model] = makeTemplate(model, std::move(level.model), shown);
            templates_[opponent] = makeTemplate(opponent, std::move(level.opponent), shown);
            ++levels_;
        }
    } catch (const FighterFileError& e) {
        refused.push_back(e.what());
    } catch (const engine::LoadError& e) {
        refused.push_back(e.what());
    }
    for (std::string& line : refused) {
        // Logged before the move below empties the line.
        engine::Log::error(line);
        errors_.push_back(std::move(line));
    }
}

std::shared_ptr<const engine::Template> FighterCatalog::templateNamed(std::string_view name) const {
    const auto it = templates_.find(std::string(name));
    // A null result means this catalog did not make a template of that name.
    return it == templates_.end() ? nullptr : it->second;
}

void FighterCatalog::installAsTemplateSource() {
    // The lambda holds no catalog. It asks of() each time, so the answer belongs to the resources
    // passed in, and the first request may start the scan.
    engine::setTemplateSource(
        [](engine::Resources& resources, std::string_view name) { return of(resources).templateNamed(name); });
}

const FighterEntry* FighterCatalog::find(std::string_view id) const {
    // The pointer returned leads into fighters_, so it lasts only as long as the catalog does.
    for (const FighterEntry& f : fighters_)
        if (f.id == id) return &f;
    return nullptr;
}

std::vector<const FighterEntry*> FighterCatalog::roster(std::string_view roster) const {
    std::vector<const FighterEntry*> out;
    for (const FighterEntry& f : fighters_)
        if (f.roster == roster) out.push_back(&f);
    // Stable, so equal orders keep the sorted folder order: folders a, b, c with orders 20, 10, 10
    // come out as b, c, a.
    std::stable_sort(out.begin(), out.end(), [](const FighterEntry* a, const FighterEntry* b) { return a->order < b->order; });
    return out;
}

}  // namespace game
