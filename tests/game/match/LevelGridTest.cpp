// The Time Attack level grid as a player sees it: a locked level lies dark under its padlock,
// the whole tile covered and the tap going nowhere; an open level shows its tile as it is.
#include <gtest/gtest.h>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "game/core/PrefKeys.h"
#include "tests/game/match/MatchWorld.h"

namespace match_test {
namespace {

TEST(LevelGrid, ALockedLevelLiesDarkUnderItsPadlockAndTakesNoTap) {
    MatchWorld m;
    m.prefs->setInt(game::prefkeys::LevelToLoad, 3);
    m.scenes().loadSceneNow("Level_Selection_Scene");
    m.frames(2);

    for (int level = 1; level <= 10; ++level) {
        engine::Object* tile = m.object("Level" + std::to_string(level) + "Button");
        ASSERT_NE(tile, nullptr) << level;
        engine::Object* lock = tile->findChild("Lock");
        ASSERT_NE(lock, nullptr) << level;
        const bool locked = level > 3;
        EXPECT_EQ(lock->activeInHierarchy(), locked) << "level " << level;
        const auto* button = tile->component<engine::UiButton>();
        EXPECT_EQ(button->enabled() && button->interactable, !locked) << "level " << level;
        if (!locked) continue;
        // Dimmed: a dark, mostly opaque veil over the whole tile, drawn over its number and time.
        const auto* veil = lock->component<engine::UiImage>();
        ASSERT_NE(veil, nullptr);
        EXPECT_LT(veil->color.r + veil->color.g + veil->color.b, 0.5f) << "level " << level;
        EXPECT_GE(veil->color.a, 0.6f) << "level " << level;
        const auto* tileRect = tile->component<engine::UiRect>();
        const auto* veilRect = lock->component<engine::UiRect>();
        EXPECT_EQ(veilRect->pixelMin(), tileRect->pixelMin()) << "level " << level << ": the veil covers the tile";
        EXPECT_EQ(veilRect->pixelMax(), tileRect->pixelMax()) << "level " << level;
        EXPECT_EQ(tile->children().back(), lock) << "level " << level << ": the veil lies on top";
        EXPECT_TRUE(lock->findChild("Badge")) << "level " << level << ": with its padlock";
    }

    m.play("+1 click 100 on Level5Button\n");
    m.frames(4);
    EXPECT_FALSE(m.shown("LoadingScreen")) << "a locked level takes no tap";
    m.play("+1 click 100 on Level3Button\n");
    m.frames(4);
    EXPECT_TRUE(m.shown("LoadingScreen")) << "an open one starts";
}

}  // namespace
}  // namespace match_test
