#pragma once
// The fighters the game ships and any dropped in: every assets/fighters/<folder>/fighter.json,
// read once per asset folder on the first look-up. Each good file becomes the templates
// "<id>" and "FighterModel_<id>" (made when no template file has the name), so scenes, spawn
// points and the selection name fighters as they name any template; a bad file is logged
// (file and field) and left out, and the rest stay playable. The level list beside the
// folders (levels.json) makes the levels' opponents the same way.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/FighterFile.h"

namespace engine {
class Resources;
class Template;
}  // namespace engine

namespace game {

class FighterCatalog {
public:
    // The catalog of this world's asset folder: scanned, checked and its templates made
    // available on the first call; later calls return the same list.
    static const FighterCatalog& of(engine::Resources& resources);

    const std::vector<FighterEntry>& fighters() const { return fighters_; }
    // How many levels of the level list have their opponent.
    int levels() const { return levels_; }
    // One line per refused file, as logged.
    const std::vector<std::string>& errors() const { return errors_; }

    const FighterEntry* find(std::string_view id) const;
    // The fighter or model template of that name, if this catalog made it.
    std::shared_ptr<const engine::Template> templateNamed(std::string_view name) const;

    // Makes the catalogs the source of templates that no file holds (once, at type registration).
    static void installAsTemplateSource();
    // The fighters of one roster by their "order", then by folder.
    std::vector<const FighterEntry*> roster(std::string_view roster) const;

private:
    void scan(engine::Resources& resources);
    void scanLevels(engine::Resources& resources, const FighterBase& base,
                    const std::map<std::string, engine::Json>& sources);

    std::vector<FighterEntry> fighters_;
    std::vector<std::string> errors_;
    int levels_ = 0;
    std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>> templates_;
};

}  // namespace game
