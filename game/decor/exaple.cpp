/*
 * Steps an image through a list of sprite names while a key is held, keeping its place in count
 * when the key is released.
 */
#include "game/decor/exaple.h"

#include <algorithm>

#include "engine/core/Describe.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"

namespace game {

void exaple::onStart() { m_image = component<engine::UiImage>(); }

void exaple::onFrame() {
    const auto* input = services().get<engine::InputSystem>();
    if (!input || !input->key(engine::key::Space) || !m_image) return;
    // Fewer than nine sprites: wrap at the number there is instead of reading past the end.
    const int wrap = std::min(static_cast<int>(m_Sprite.size()), kSprites);
    if (wrap == 0) return;
    // Count is also a described field, so it may start outside the list.
    if (count < 0 || count >= wrap) count = 0;
    m_image->sprite = m_Sprite[static_cast<std::size_t>(count)];
    ++count;
    // Logged after the increment: with three sprites, showing index 2 logs "value3", then count
    // returns to 0.
    engine::Log::info("value" + std::to_string(count));
    if (count >= wrap) count = 0;
}

void exaple::describe(engine::Describe<exaple>& d) {
    d.field("m_Sprite", &exaple::m_Sprite).field("count", &exaple::count);
}

}  // namespace game
