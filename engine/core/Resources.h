#pragma once
// Named assets under the asset folder, loaded on first use and cached:
//   templates/NAME.json   object templates        data/NAME.json   typed data assets
//   text/NAME.txt         text assets             scenes/NAME.json scenes
//   build.json            the ordered build list of scenes
// Other subsystems keep their own asset kinds in the same cache through cached().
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

#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// An object template: a JSON description of one object tree, instanced by the world.
class Template {
public:
    Template(std::string name, JsonDocument doc) : name_(std::move(name)), doc_(std::move(doc)) {}
    const std::string& name() const { return name_; }
    const JsonDocument& document() const { return doc_; }
    const Json& rootSpec() const { return doc_.root().at("root"); }

private:
    std::string name_;
    JsonDocument doc_;
};

// A field that names a template; read from the template's name.
struct TemplateRef {
    std::shared_ptr<const Template> asset;
    const Template* get() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
    std::string name() const { return asset ? asset->name() : std::string(); }
    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.asset == b.asset; }
};

// Typed data assets derive from this and name their type in kRecordName.
class DataAsset {
public:
    virtual ~DataAsset() = default;
};

class Resources {
public:
    explicit Resources(std::filesystem::path assetRoot);

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path pathOf(std::string_view folder, std::string_view name, std::string_view extension) const;
    // "templates/AudioPlayer.json" style name used in messages.
    static std::string displayName(std::string_view folder, std::string_view name, std::string_view extension);

    // nullptr when there is no such template; a malformed file throws LoadError.
    std::shared_ptr<const Template> findTemplate(std::string_view name);

    // nullptr when missing or of another type (a warning names which).
    template <class T>
    std::shared_ptr<const T> findData(std::string_view name);

    // assets/text/NAME.txt; nothing when absent, LoadError when it is not a file or too large.
    std::optional<std::string> text(std::string_view name);

    std::vector<std::string> buildList();
    bool sceneExists(std::string_view name) const;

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

template <>
struct Codec<TemplateRef> {
    static void read(const Json& j, TemplateRef& out, ReadContext& ctx);
    static Json write(const TemplateRef& v) { return v ? Json(v.name()) : Json(nullptr); }
    static std::string name() { return "template"; }
};

template <class T>
std::shared_ptr<const T> Resources::findData(std::string_view name) {
    return cached<T>("data/" + std::string(name), [&]() -> std::shared_ptr<const T> {
        auto doc = dataDocument(name, T::kRecordName);
        if (!doc) return nullptr;
        auto value = std::make_shared<T>();
        ReadContext ctx(*doc, this);
        recordInfo<T>().readFields(value.get(), doc->root(), ctx, {"type"});
        return value;
    });
}

}  // namespace engine
