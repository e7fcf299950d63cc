#pragma once
// The hardship level chosen in the menu for the next versus race. The menu saves it under
// "HardshipLevel" and hands it over in memory as well, so that a race whose level the disk refused to
// save still plays at the level chosen (and pays that level's reward). The race takes the level
// handed over once; a race opened without the menu (the QA runner's scripts and batch races) plays
// at the saved one.
//
// The level handed over is a class-wide field of the menu's controller ("MenuSceneManager"), so the
// QA runner's dump lists it there.

#include <string>
#include <string_view>

#include "platform/ClassField.h"

namespace swapline {

class HardshipChoice {
public:
    // Saves the level and hands it to the next race; false when the disk refused to save it (the
    // race still plays at it).
    static bool Choose(std::string_view level);
    // The level of the race that starts: the one handed over, which this takes, else the saved one.
    static std::string Take();

private:
    static eng::ClassField<std::string> HandedOver;
};

}  // namespace swapline
