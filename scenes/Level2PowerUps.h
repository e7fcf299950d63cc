#pragma once
// Scene "Level 2": the player's power-ups, added to the scene its builder has made.
//
// - The auto-run's button with its cool-down bar, above the boosts on the left, and the panel that
//   counts its seconds down at the top.
// - The two panels' buttons above the eye button on the right: the fight panel (stones, bomb) and
//   the colour panel (colour changer), each attack with its cool-down bar; the panels slide in from
//   the right edge, the colour panel next to it and the fight panel beside it.
// - On the computer's track, seen from the player's pair: the previews of the ready attacks' zones
//   and their signs; the templates of the stones, colour-changer and bomb-area blocks, the bomb and
//   its explosion, the placed zones' marks and the used signs. The stones cover the whole track, the
//   colour changer and the bomb one lane each.
// - "PlayerPos", the place beyond which zones are laid: the player's pair.
// - The boosts' bindings (the scoring parts make the buttons).
// Every power-up button is a finger on a control, so pressing one swaps nothing.

namespace eng {
class World;
}  // namespace eng

namespace swapline::level2 {

struct Scene;

void BuildLevel2PowerUps(eng::World& world, Scene& scene);

}  // namespace swapline::level2
