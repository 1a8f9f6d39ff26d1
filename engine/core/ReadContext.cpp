#include "engine/core/ReadContext.h"

#include "engine/core/JsonDocument.h"

namespace engine {

void ReadContext::fail(const std::string& message) const { doc_.fail(pointer_, field_, message); }

// The pointer and the field path grow and shrink at their ends, in place: a file's every
// value passes through here, so entering one costs no allocation once the strings have room.
ReadContext::Scope::Scope(ReadContext& ctx, std::string_view segment, bool isField)
    : ctx_(ctx), pointerLength_(ctx.pointer_.size()), fieldLength_(ctx.field_.size()) {
    ctx.pointer_ += '/';
    ctx.pointer_ += segment;
    if (isField) {
        if (!ctx.field_.empty()) ctx.field_ += '.';
        ctx.field_ += segment;
    } else if (!ctx.field_.empty()) {
        ctx.field_ += '[';
        ctx.field_ += segment;
        ctx.field_ += ']';
    }
}

ReadContext::Scope::~Scope() {
    ctx_.pointer_.resize(pointerLength_);
    ctx_.field_.resize(fieldLength_);
}

void ReadContext::deferReference(std::string target, RefAssigner assign) {
    pending_.push_back({std::move(target), pointer_, field_, std::move(assign)});
}

}  // namespace engine
