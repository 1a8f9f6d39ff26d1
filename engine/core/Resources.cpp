/*
 * Turns asset names into files under the asset root and hands out their contents. Lookups by name
 * first refuse anything but a plain name. Templates, texts and scenes then go through cached(),
 * with the folder as a prefix of the key; data documents are read afresh on each call here, and
 * the build list has a member of its own. A template without a file is asked of madeTemplate().
 */
#include "engine/core/Resources.h"

#include <utility>

#include "engine/core/FileRead.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateSource.h"

namespace engine {

Resources::Resources(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

std::filesystem::path Resources::pathOf(std::string_view folder, std::string_view name,
                                        std::string_view extension) const {
    // The extension is appended to the string, not set on the path, so a name with a dot keeps it:
    // "a.b" becomes "a.b.json".
    return root_ / folder / (std::string(name) + std::string(extension));
}

std::string Resources::displayName(std::string_view folder, std::string_view name, std::string_view extension) {
    // The prefix is fixed rather than taken from root_, so messages read the same wherever the
    // asset folder lies.
    return "assets/" + std::string(folder) + "/" + std::string(name) + std::string(extension);
}

namespace {
// Text assets are dialog lines and credits, never more than a few kilobytes.
constexpr std::size_t kMaxTextBytes = 1u << 20;

// Asset names are plain names: no folders, no way out of the asset tree.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}
}  // namespace

std::shared_ptr<const Template> Resources::findTemplate(std::string_view name) {
    if (!isPlainName(name)) return nullptr;
    // A null answer is cached too, so a name found missing stays missing even if its file appears
    // later. A loader that throws leaves no entry, and the next call reads the file again.
    return cached<Template>("templates/" + std::string(name), [&]() -> std::shared_ptr<const Template> {
        const auto path = pathOf("templates", name, ".json");
        if (!std::filesystem::exists(path)) return madeTemplate(*this, name);
        const auto display = displayName("templates", name, ".json");
        auto doc = JsonDocument::load(path, display);
        // Checked once here, so that rootDescription() finds an object under "root" in a template
        // read from a file.
        if (!doc.root().is_object() || !doc.root().contains("root") || !doc.root()["root"].is_object())
            doc.fail("", "root", "a template needs a \"root\" object");
        return std::make_shared<Template>(std::string(name), std::move(doc));
    });
}

std::shared_ptr<const JsonDocument> Resources::dataDocument(std::string_view name, std::string_view type) {
    if (!isPlainName(name)) return nullptr;
    const auto path = pathOf("data", name, ".json");
    if (!std::filesystem::exists(path)) return nullptr;
    auto doc = std::make_shared<JsonDocument>(JsonDocument::load(path, displayName("data", name, ".json")));
    const Json& root = doc->root();
    // A missing or non-string type becomes the empty string, so it ends in the mismatch test below
    // rather than in an exception from get().
    const std::string found = root.is_object() && root.contains("type") && root["type"].is_string()
                                  ? root["type"].get<std::string>()
                                  : std::string();
    if (found != type) {
        Log::warning("data asset '" + std::string(name) + "' is of type '" + found + "', not '" + std::string(type) +
                     "'");
        return nullptr;
    }
    return doc;
}

std::optional<std::string> Resources::text(std::string_view name) {
    if (!isPlainName(name)) return std::nullopt;
    auto value = cached<std::string>("text/" + std::string(name), [&]() -> std::shared_ptr<const std::string> {
        std::string problem;
        std::optional<std::string> text = readWholeFile(pathOf("text", name, ".txt"), kMaxTextBytes, problem);
        // Absence becomes a cached null; another problem, such as a file over the limit, must
        // reach the caller as an error.
        if (!text && problem != kFileNotFound)
            throw LoadError(displayName("text", name, ".txt"), {}, "", problem);
        if (!text) return nullptr;
        return std::make_shared<std::string>(std::move(*text));
    });
    if (!value) return std::nullopt;
    return *value;
}

std::vector<std::string> Resources::buildList() {
    if (buildList_) return *buildList_;
    std::vector<std::string> scenes;
    const auto path = root_ / "build.json";
    if (std::filesystem::exists(path)) {
        auto doc = JsonDocument::load(path, "assets/build.json");
        // Without a "scenes" member the list is a null value, which the array test turns into a
        // load error.
        const Json& list = doc.root().is_object() && doc.root().contains("scenes") ? doc.root()["scenes"] : Json();
        if (!list.is_array()) doc.fail("", "scenes", "expected an array of scene names");
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) doc.fail("/scenes/" + std::to_string(i), "scenes", "expected a scene name");
            scenes.push_back(list[i].get<std::string>());
        }
    }
    // Stored only after the entries have passed, so a failed read is tried again; a missing
    // build.json is kept as an empty list.
    buildList_ = scenes;
    return scenes;
}

std::shared_ptr<const JsonDocument> Resources::sceneDocument(std::string_view name) {
    if (!isPlainName(name))
        throw LoadError(displayName("scenes", name, ".json"), {}, "", "a scene name is a plain name, without folders");
    return cached<JsonDocument>("scenes/" + std::string(name), [&] {
        return std::make_shared<const JsonDocument>(
            JsonDocument::load(pathOf("scenes", name, ".json"), displayName("scenes", name, ".json")));
    });
}

bool Resources::sceneExists(std::string_view name) const {
    // Looks only at the file's presence; its content may still fail to load in sceneDocument().
    return isPlainName(name) && std::filesystem::exists(pathOf("scenes", name, ".json"));
}

}  // namespace engine
