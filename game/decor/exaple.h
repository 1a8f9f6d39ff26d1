#pragma once
// The sprite tester: while Space is held, the image shows the next of its sprites each frame,
// round and round through the first nine (or as many as it has).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace game {

class exaple : public engine::Component {
public:
    std::vector<std::string> m_Sprite;  // sprite names
    int count = 0;

    static constexpr int kSprites = 9;

    void onStart() override;
    void onFrame() override;

    static void describe(engine::Describe<exaple>& d);

private:
    engine::Ref<engine::UiImage> m_image;
};

}  // namespace game
