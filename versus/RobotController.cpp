#include "versus/RobotController.h"

#include <array>

namespace swapline {

namespace {

struct Words {
    std::string_view Left, Right;
    bool Valid = false;
};

// The first two words of a text; anything after a second space is ignored, as the swap reads only
// the two slots.
Words Split(std::string_view text) {
    const size_t space = text.find(' ');
    if (space == std::string_view::npos) return {};
    std::string_view right = text.substr(space + 1);
    if (const size_t next = right.find(' '); next != std::string_view::npos) right = right.substr(0, next);
    return {text.substr(0, space), right, true};
}

// A wanted word agrees with a present one when it names the same colour or either colour.
bool Agrees(std::string_view present, std::string_view wanted) { return wanted == "N" || wanted == present; }

}  // namespace

bool RobotController::NeedsChange(std::string_view present, std::string_view wanted) {
    const Words now = Split(present);
    const Words want = Split(wanted);
    if (!now.Valid || !want.Valid) return false;
    // Only the two orders a pair can be in, and only a wanted order that the swapped pair meets and
    // the present one does not; "N N" fits both.
    const bool known = (now.Left == "R" && now.Right == "B") || (now.Left == "B" && now.Right == "R");
    if (!known) return false;
    const bool fitsNow = Agrees(now.Left, want.Left) && Agrees(now.Right, want.Right);
    const bool fitsSwapped = Agrees(now.Right, want.Left) && Agrees(now.Left, want.Right);
    return !fitsNow && fitsSwapped;
}

std::string RobotController::SwappedColours(std::string_view stete) {
    const Words words = Split(stete);
    auto swap = [](std::string_view word) -> std::string_view {
        if (word == "R") return "B";
        if (word == "B") return "R";
        return word;
    };
    if (!words.Valid) return std::string(stete);
    std::string result(swap(words.Left));
    result += ' ';
    result += swap(words.Right);
    return result;
}

}  // namespace swapline
