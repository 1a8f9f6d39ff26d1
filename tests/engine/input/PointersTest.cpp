// Pointers: the mouse and every finger, each with its own id and this frame's state.
#include <gtest/gtest.h>

#include "InputWorld.h"

using namespace engine;
using namespace input_test;

TEST(Pointers, TwoFingersAtOnceKeepTheirOwnIds) {
    InputWorld w;
    // The SDL finger ids 11 and 12 become pointers 1 and 2, in the order they touch.
    w.frame({finger(SDL_FINGERDOWN, 11, 100, 600)});
    w.frame({finger(SDL_FINGERDOWN, 12, 1100, 600), finger(SDL_FINGERMOTION, 11, 130, 590)});
    ASSERT_EQ(w.input.pointers().size(), 2u);
    const Pointer* stick = w.input.pointer(1);
    const Pointer* button = w.input.pointer(2);
    ASSERT_TRUE(stick && button);
    EXPECT_TRUE(stick->held);
    EXPECT_FALSE(stick->pressed);
    // Positions are divided by the screen size when the event is made and scaled back on the way
    // in, so they are compared with a tolerance.
    EXPECT_NEAR(stick->position.x, 130.f, 1e-3);
    // The delta covers this frame's movement, 130 - 100 = 30, while the press position stays where
    // the finger first touched.
    EXPECT_NEAR(stick->delta.x, 30.f, 1e-3);
    EXPECT_NEAR(stick->pressPosition.x, 100.f, 1e-3);
    EXPECT_TRUE(button->pressed);
    EXPECT_EQ(button->device, InputDevice::Touch);

    w.frame({finger(SDL_FINGERUP, 11, 130, 590)});
    // Pointers are looked up anew after each frame instead of reusing stick. A lifted finger stays
    // listed for this one frame so that the release can be seen.
    EXPECT_TRUE(w.input.pointer(1)->released);
    EXPECT_FALSE(w.input.pointer(1)->held);
    // A new finger takes the lowest free id once the old one is gone.
    w.frame({finger(SDL_FINGERDOWN, 13, 640, 360)});
    ASSERT_NE(w.input.pointer(1), nullptr);
    EXPECT_TRUE(w.input.pointer(1)->pressed);
    EXPECT_NEAR(w.input.pointer(1)->position.x, 640.f, 1e-3);
}

TEST(Pointers, TheMouseIsPointerZeroWhileItsButtonIsDown) {
    InputWorld w;
    // Moving the mouse without a button creates no pointer, so there is no hovering state.
    w.frame({mouseMove(10, 10)});
    EXPECT_TRUE(w.input.pointers().empty());
    // Press and move fall into one frame, which is why the press position and the current position
    // already differ in it.
    w.frame({mouseButton(true, 200, 300), mouseMove(220, 300)});
    const Pointer* mouse = w.input.pointer(kMousePointer);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->pressed);
    EXPECT_EQ(mouse->pressPosition, glm::vec2(200, 300));
    EXPECT_EQ(mouse->position, glm::vec2(220, 300));
    EXPECT_EQ(mouse->device, InputDevice::Mouse);
    w.frame({mouseButton(false, 230, 310)});
    EXPECT_TRUE(w.input.pointer(kMousePointer)->released);
    // The released pointer was kept for one frame and is gone in the next.
    w.frame();
    EXPECT_EQ(w.input.pointer(kMousePointer), nullptr);
}

TEST(Pointers, TouchesMirroredAsMouseEventsAreNotCountedTwice) {
    InputWorld w;
    // SDL can send a mouse event for the same touch and marks it with SDL_TOUCH_MOUSEID. Only the
    // finger may count, or one tap would act as two pointers.
    w.frame({finger(SDL_FINGERDOWN, 5, 400, 400), mouseButton(true, 400, 400, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(w.input.pointers().size(), 1u);
    EXPECT_EQ(w.input.pointers()[0].device, InputDevice::Touch);
}

TEST(Pointers, ATapWithinOneFrameIsPressedAndReleased) {
    InputWorld w;
    w.frame({finger(SDL_FINGERDOWN, 5, 400, 400), finger(SDL_FINGERUP, 5, 400, 400)});
    const Pointer* p = w.input.pointer(1);
    // The pointer must still be listed although the finger is already up, otherwise a quick tap
    // would be lost.
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->pressed);
    EXPECT_TRUE(p->released);
    EXPECT_FALSE(p->held);
}
