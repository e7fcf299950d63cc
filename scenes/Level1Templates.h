#pragma once
// What the single run makes copies of while it runs: the effects, the orange fight's bar, fires and
// strikes, and the icons of held extra hearts and shields.

#include <string>

#include "platform/Math.h"
#include "platform/Template.h"

namespace swapline::level1 {

// The effects that Activations and PlayerAnimations place.
struct RunEffects {
    eng::Template Appear;
    eng::Template Warp;
    eng::Template RatioUp;  // these two burst on the interface, over the label or bar segment they
    eng::Template ScoreUp;  // are attached to
    eng::Template Magnet;
    eng::Template Clouds;
    eng::Template Skull;
    eng::Template Sparks;  // a right cube's, tinted by the runner that took it
};
RunEffects MakeRunEffects();

// The fight bar: a dark plank with 13 cubes over it, numbered from the near end, each breaking
// under a strike and paying the reward that the bar's OrangeRewards hid in it. It is laid out for
// the place where Activations puts it (below and ahead of MoveablePlace).
eng::Template FightBarTemplate();
// A fire: a glowing ball with a trigger and a kinematic body, so that it meets the other end's fire
// and the runner there.
eng::Template FireTemplate();
// A strike: its contact hangs from where it starts down past the cubes' middle.
eng::Template LightningTemplate();
// An icon of the hearts and shields rows.
eng::Template IconTemplate(std::string name, std::string sprite, eng::Color tint);

}  // namespace swapline::level1
