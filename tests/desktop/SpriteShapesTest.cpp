/*
 * Checks which shape SpriteShapes::ForName gives for a sprite name, one table row per name. The
 * deciding word may stand at the start of a longer name or inside it, and an empty name or one
 * with no known word falls back to the plain Rect.
 */
#include <gtest/gtest.h>

#include "platform/sdl/SpriteShapes.h"

namespace eng::sdl {
namespace {

TEST(SpriteShapes, ASpriteNamePicksItsShapeByTheWordInIt) {
    struct Case {
        const char* Name;
        UiShape Shape;
    };
    const Case cases[] = {
        {"", UiShape::Rect},
        {"Heart", UiShape::Heart},
        {"ExtraHeartIcon", UiShape::Heart},
        {"heart full", UiShape::Heart},
        {"Star", UiShape::Star},
        {"StartButton", UiShape::RoundedRect},  // a start button is no star
        {"Background", UiShape::Rect},          // and a background no back arrow
        {"BackButton", UiShape::ArrowLeft},
        {"Diamond", UiShape::Diamond},
        {"CoinIcon", UiShape::Diamond},
        {"ShildIcon", UiShape::Shield},
        {"PauseBtn", UiShape::Pause},
        {"CloseX", UiShape::Cross},
        {"Electricity", UiShape::Bolt},
        {"KnobHandle", UiShape::Circle},
        {"RoundedPanel", UiShape::RoundedRect},
        {"SomethingElse", UiShape::Rect},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the quoted name tells which row
    // failed.
    for (const Case& c : cases) EXPECT_EQ(SpriteShapes::ForName(c.Name), c.Shape) << '"' << c.Name << '"';
}

}  // namespace
}  // namespace eng::sdl
