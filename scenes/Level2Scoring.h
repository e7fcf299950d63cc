#pragma once
// Scene "Level 2": the scoring parts of the race, added to the scene its builder has made.
//
// - The player's three boost buttons (pink, gray, black; PowerUpController presses them), locked
//   until their milestone unlocks them, and what an unlock shows: the stars over the slot and its
//   chime.
// - One extra-cube adder per track, standing over the track ahead of its pair and fed by that side's
//   own score: each side's tenth points lay cubes on its own track only, by the same rule for both.
//   The player's stands still over the still pair; the computer's rides ahead of the computer's
//   moving pair.
// - The scene's power-up controller on every runner handler of both pairs (stones), and the ratio
//   labels' pulse on both sides.
//
// The hearts, the extra hearts, the shields, the ratio labels, the gauge and the eye button are
// the interface's (Level2Hud); their effects are connected by the scene's builder.

namespace eng {
class World;
}  // namespace eng

namespace swapline::level2 {

struct Scene;

void BuildLevel2Scoring(eng::World& world, Scene& scene);

}  // namespace swapline::level2
