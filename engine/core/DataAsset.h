#pragma once
// Typed data assets (assets/data/NAME.json): a class derives from DataAsset, names its type in
// kRecordName and describes its fields like a record; Resources::findData<T> reads it once.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Resources.h"

namespace engine {

class DataAsset {
public:
    virtual ~DataAsset() = default;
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
