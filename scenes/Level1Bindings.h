#pragma once
// What each button of scene "Level 1" calls. A binding's name and argument are what the state dump
// and the tests see, so they stay as they are; the call behind a name is a component's operation,
// or the engine call the name says.

namespace eng {
struct AudioClip;
}

namespace swapline::level1 {

struct Side;
struct Hud;
struct RunPanels;
struct EndLayer;

void BindButtons(const Side& side, const Hud& hud, const RunPanels& panels, const EndLayer& end,
                 const eng::AudioClip* clickClip);

}  // namespace swapline::level1
