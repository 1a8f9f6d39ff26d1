/*
 * Start and every frame go through follow, which switches the details only when the platform's
 * level differs from the one last applied.
 */
#include "game/decor/QualityDetail.h"

#include "engine/core/Describe.h"
#include "engine/core/Services.h"
#include "engine/platform/Platform.h"

namespace game {

void QualityDetail::onStart() { follow(); }

void QualityDetail::onFrame() { follow(); }

void QualityDetail::follow() {
    const engine::Platform* platform = services().get<engine::Platform>();
    // Between level changes the details are not touched, so other code's switching of them stands.
    if (!platform || platform->qualityLevel() == shownAt_) return;
    shownAt_ = platform->qualityLevel();
    const bool shown = shownAt_ >= minLevel;
    for (const engine::ObjectRef& detail : details)
        if (detail) detail->setActive(shown);
}

void QualityDetail::describe(engine::Describe<QualityDetail>& d) {
    d.field("minLevel", &QualityDetail::minLevel).field("details", &QualityDetail::details);
}

}  // namespace game
