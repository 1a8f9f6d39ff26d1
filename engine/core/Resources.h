#pragma once
// Named assets under the asset folder, loaded on first use and cached:
//   templates/NAME.json   object templates        data/NAME.json   typed data assets
//   text/NAME.txt         text assets             scenes/NAME.json scenes
//   build.json            the ordered build list of scenes
// Other subsystems keep their own asset kinds in the same cache through cached().
// Light: Template (Template.h), TemplateRef (TemplateRef.h) and the typed data assets
// (DataAsset.h) are declared in their own headers.
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class JsonDocument;
class Template;

class Resources {
public:
    explicit Resources(std::filesystem::path assetRoot);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathOf(std::string_view folder, std::string_view name, std::string_view extension) const;
    // "templates/AudioPlayer.json" style name used in messages.
    static std::string displayName(std::string_view folder, std::string_view name, std::string_view extension);

    // nullptr when there is no such template; a malformed file throws LoadError.
    std::shared_ptr<const Template> findTemplate(std::string_view name);

    // nullptr when missing or of another type (a warning names which). Defined in DataAsset.h.
    template <class T>
    std::shared_ptr<const T> findData(std::string_view name);

    // assets/text/NAME.txt; nothing when absent, LoadError when it is not a file or too large.
    std::optional<std::string> text(std::string_view name);

    std::vector<std::string> buildList();
    bool sceneExists(std::string_view name) const;
    // The parsed scene file, read once and kept for later loads; LoadError when it is missing
    // or malformed (nothing is kept then).
    std::shared_ptr<const JsonDocument> sceneDocument(std::string_view name);

    template <class T>
    std::shared_ptr<const T> cached(const std::string& key, const std::function<std::shared_ptr<const T>()>& load) {
        auto k = std::make_pair(std::type_index(typeid(T)), key);
        if (auto it = cache_.find(k); it != cache_.end()) return std::any_cast<std::shared_ptr<const T>>(it->second);
        auto value = load();
        cache_[k] = value;
        return value;
    }

private:
    // The data asset's document when it exists and names `type` as its type (else a warning).
    std::shared_ptr<const JsonDocument> dataDocument(std::string_view name, std::string_view type);

    struct KeyHash {
        std::size_t operator()(const std::pair<std::type_index, std::string>& k) const {
            return k.first.hash_code() ^ (std::hash<std::string>()(k.second) * 31);
        }
    };
    std::filesystem::path root_;
    std::unordered_map<std::pair<std::type_index, std::string>, std::any, KeyHash> cache_;
    std::optional<std::vector<std::string>> buildList_;
};

}  // namespace engine
