#pragma once
// On each block of a colour changer's zone on the computer's track: every cube and line that comes
// into the block turns to the other colour, and the lane markers it carries turn with it, so that a
// pair obeying them still takes the new colours.
//
// What it must guarantee:
// - Each object is replaced once per block: the replacement is named after its place in this
//   block's list (GameObjsNum), and a name already in the list is one this block made, which it
//   leaves alone when it touches the block again.
// - The replacement stands where the old object stood, under the same parent; a cube keeps the old
//   cube's magnet (FollowedGO, GPNum), so a magnet on its side still pulls it.
// - Every lane marker on the old object comes back on the new one with its colours swapped ("R N"
//   becomes "B N"); the old object and its markers go.
// - A line that the cube adder remembers is handed over to its replacement (CheckChangedLine).

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace eng {
class Collider;
class Object;
}  // namespace eng

namespace swapline {

class CubeAdderController;

class ColorChanger final : public eng::Component {
    ENG_COMPONENT(ColorChanger)
public:
    static constexpr std::string_view Tag = "Color Changer";

    // Set in the scene (the replacements and the marker), and by the power-up that places the block.
    eng::Template RedCube;
    eng::Template BlueCube;
    eng::Template RedLine;
    eng::Template BlueLine;
    eng::Template ChangeController;
    CubeAdderController* cubeAdderController = nullptr;
    // Names of the replacements this block has made, "0", "1", ...
    std::vector<std::string> GameObjsNum;

    void OnTriggerEnter(eng::Collider& other) override;

private:
    // Makes the replacement of old from the template, or returns null when this block made old.
    eng::Object* Replace(eng::Object& old, const eng::Template& replacement);
    void ChangeCube(eng::Object& old, const eng::Template& replacement);
    void ChangeLine(eng::Object& old, const eng::Template& replacement);
};

}  // namespace swapline
