#include "engine/core/ReadContext.h"

#include "engine/core/JsonDocument.h"

namespace engine {

void ReadContext::fail(const std::string& message) const { doc_.fail(pointer_, field_, message); }

ReadContext::Scope::Scope(ReadContext& ctx, std::string_view segment, bool isField)
    : ctx_(ctx), pointerLength_(ctx.pointer_.size()), previousField_(ctx.field_) {
    ctx.pointer_ += '/';
    ctx.pointer_ += segment;
    if (isField) {
        if (!ctx.field_.empty() && !previousField_.empty()) ctx.field_ = previousField_ + "." + std::string(segment);
        else ctx.field_ = std::string(segment);
    } else if (!ctx.field_.empty()) {
        ctx.field_ += "[" + std::string(segment) + "]";
    }
}

ReadContext::Scope::~Scope() {
    ctx_.pointer_.resize(pointerLength_);
    ctx_.field_ = std::move(previousField_);
}

void ReadContext::deferReference(std::string target, RefAssigner assign) {
    pending_.push_back({std::move(target), pointer_, field_, std::move(assign)});
}

}  // namespace engine
