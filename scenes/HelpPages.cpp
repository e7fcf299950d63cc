// The help pages' pictures; see HelpPages.h.
#include "scenes/HelpPages.h"

#include <string>

#include "platform/Object.h"
#include "platform/World.h"

namespace swapline::kit {

namespace {

constexpr eng::Color Ink{0.85f, 0.88f, 1};
constexpr eng::Color Yellow{0.98f, 0.76f, 0.18f};
// The loop in HelpPicture that draws these counts to a literal 4, so change both together.
constexpr eng::Color Specials[] = {
    {0.62f, 0.32f, 0.92f}, {0.26f, 0.8f, 0.32f}, {0.1f, 0.1f, 0.12f}, {1, 0.56f, 0.1f}};

// A runner as the pictures draw one: a head over a rounded body.
void Runner(eng::World& world, eng::Object& picture, std::string_view name, eng::Color colour, float x) {
    // Negative y is up: the head at -70 sits over the body at 40. The name is copied into a
    // std::string so the suffix can be appended.
    Picture(world, picture, std::string(name) + " Head", "dot", colour, At({0.5f, 0.5f}, {x, -70}, {70, 70}));
    Picture(world, picture, std::string(name) + " Body", "Round", colour,
            At({0.5f, 0.5f}, {x, 40}, {90, 130}));
}

// A cube of a colour with its colour's symbol on it.
void Cube(eng::World& world, eng::Object& picture, eng::Color colour, std::string_view symbol, float x) {
    Picture(world, picture, "_Cube", "Round", colour, At({0.5f, 0.5f}, {x, 0}, {130, 130}));
    Picture(world, picture, "_Cube Symbol", symbol, White, At({0.5f, 0.5f}, {x, 0}, {70, 70}));
}

}  // namespace

eng::Object& HelpPicture(eng::World& world, eng::Object& parent, int page, Place place) {
    // Pages count from 0 but object names from 1, so page 0 becomes "_HelpPicture 1".
    eng::Object& picture = Group(world, parent, "_HelpPicture " + std::to_string(page + 1), place);
    switch (page) {
        case 0: {
            Runner(world, picture, "_Red Runner", RedColor, -200);
            Runner(world, picture, "_Blue Runner", BlueColor, 200);
            Picture(world, picture, "_Swap", "Arrow", Ink, At({0.5f, 0.5f}, {0, -30}, {110, 60}));
            // The same arrow turned half a circle and set 70 units lower, so the pair points in
            // opposite directions.
            Picture(world, picture, "_Swap Back", "Arrow", Ink, At({0.5f, 0.5f}, {0, 40}, {110, 60}))
                .SetLocalEulerAngles({0, 0, 180});
            break;
        }
        case 1: {
            Cube(world, picture, RedColor, "dot", -250);
            Picture(world, picture, "_Line", "bar", BlueColor, At({0.5f, 0.5f}, {0, 0}, {220, 40}));
            Picture(world, picture, "_Heart", "heart", RedColor, At({0.5f, 0.5f}, {250, 0}, {120, 120}));
            break;
        }
        // Takes every page other than 0 and 1, negative numbers included, so an out-of-range page
        // still gets a picture.
        default: {
            eng::Object& button = Picture(world, picture, "_Speed Button", "Button", Yellow,
                                          At({0.5f, 0.5f}, {-200, 0}, {260, 120}));
            // Parented to the button rather than the picture, so the zero offset is relative to
            // the button.
            Picture(world, button, "_Speed Sign", "speed", DarkInk, At({0.5f, 0.5f}, {}, {80, 80}));
            // The x offsets run 70, 150, 230, 310; at 64 wide, a step of 80 leaves gaps of 16.
            for (int i = 0; i < 4; ++i)
                Picture(world, picture, "_Special " + std::to_string(i + 1), "dot", Specials[i],
                        At({0.5f, 0.5f}, {70.0f + 80.0f * static_cast<float>(i), 0}, {64, 64}));
            break;
        }
    }
    return picture;
}

}  // namespace swapline::kit
