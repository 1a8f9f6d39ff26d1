/*
 * Keeps the process-wide template source in a function-local static, built on first use so that
 * start-up code can already set it.
 */
#include "engine/core/TemplateSource.h"

#include <utility>

namespace engine {
namespace {

TemplateSource& source() {
    static TemplateSource instance;
    return instance;
}

}  // namespace

void setTemplateSource(TemplateSource s) { source() = std::move(s); }

std::shared_ptr<const Template> madeTemplate(Resources& resources, std::string_view name) {
    return source() ? source()(resources, name) : nullptr;
}

}  // namespace engine
