#pragma once
// The help pages' words and pictures, one set for the menu's help and the run's, so the same things
// go by the same names everywhere: a page's title, its text, and a picture of what it speaks of
// (the runners swapping; a cube, a line and a heart; the speed button and the special runners).

#include <array>
#include <string_view>

#include "scenes/SceneKit.h"

namespace eng {
class Object;
class World;
}  // namespace eng

namespace swapline::kit {

struct HelpWords {
    std::string_view Title;
    std::string_view Text;
};

inline constexpr std::array<HelpWords, 3> HelpPageWords = {{
    {"Swap",
     "Tap anywhere to swap the red and the blue runner.\nEach runner takes the cubes of its own colour."},
    {"Lines and hearts",
     "Crossing a coloured line turns a runner to that colour.\nA cube of the wrong colour costs a heart, "
     "unless you "
     "hold a shield."},
    {"Speed and specials",
     "Hold the speed button to run faster: every full gauge raises your score ratio.\nScore milestones bring "
     "special "
     "runners: purple (a shield), green (a magnet), black (a fast run) and orange (the fire fight)."},
}};

// The picture of page `page` (0..2) in the given place on its page; returns its group.
eng::Object& HelpPicture(eng::World& world, eng::Object& parent, int page, Place place);

}  // namespace swapline::kit
