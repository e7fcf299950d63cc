#pragma once
// The computer player's play in the orange fight of scene "Level 1".
//
// What it sees: the two fight buttons, the fight bar (its plank, whose two ends are where the fires
// leave from, and the cubes still on it) and the fires in flight. Fires from the two ends fly
// equally fast, so they meet halfway between the first fire, where it is when the second leaves,
// and the other end.
//
// How it plays, in volleys of one fire from each end:
// - It picks one of the unbroken cubes at random and fires first from the end farther from it; the
//   meeting point then moves from the bar's middle toward the other end as the first fire flies.
// - With probability Skill the volley is aimed: the second fire leaves in the frame that brings the
//   meeting point closest to the picked cube. Otherwise it is mistimed: the second fire follows the
//   first after a random moment of up to VolleyGapMax.
// - The next volley waits until no fire is left in sight, and VolleyPause more.
//
// It keeps no buffers: looking walks the bar's few children in place.

#include <array>
#include <cstdint>
#include <vector>

#include "app/qa/GameDriver.h"
#include "platform/Handle.h"
#include "platform/Random.h"

namespace eng {
class Button;
class Object;
class World;
}  // namespace eng

namespace swapline::qa {

class BotFight {
public:
    static constexpr float VolleyGapMax = 1.0f;
    static constexpr double VolleyPause = 0.3;
    // The fight buttons' ends, as their binding's argument gives them.
    static constexpr int FarEnd = 0, NearEnd = 1;

    struct Tally {
        int64_t Fires = 0;     // presses of the fight buttons
        int64_t Volleys = 0;   // volleys started
        int64_t Mistimed = 0;  // of those, the ones not aimed
    };

    // Finds the fight buttons among the scene's buttons (scene order); forgets any volley.
    void Find(const std::vector<eng::Button*>& buttons);
    // No volley is under way (the fight's buttons are gone).
    void Forget();
    // Both fight buttons are drawn and can be pressed: the fight is on.
    bool ButtonsDrawn() const;
    // Looks and acts for one step of the bot: a press takes two frames, waiting one. With only one
    // frame to spare (maxFrames 1), a press ends with its finger down (GameDriver::TapBegun) and the
    // caller lifts it in its next step.
    Result Step(GameDriver& driver, eng::RandomGenerator& random, double skill, int64_t maxFrames,
                int64_t& framesRun);

    const Tally& Done() const { return tally_; }

private:
    struct Bar {
        bool Seen = false;
        std::array<float, 2> Ends{};  // along the track: far end, near end
        int Cubes = 0;                // unbroken cubes on it
    };
    struct Volley {
        bool Open = false;  // the first fire is out, the second not yet
        int Second = -1;    // the end that fires second
        float Target = 0;   // where the fires are to meet, along the track
        bool Aimed = true;
        double SecondAt = 0;  // a mistimed volley's second fire, in game time
        eng::Handle<eng::Object> FirstFire;
        float LastSeen = 0;  // the first fire's place along the track in the step before
        bool SeenOnce = false;
    };

    Bar LookAtBar(eng::World& world) const;
    float CubeAlong(eng::World& world, int nth) const;
    eng::Object* FireNearest(eng::World& world, float z) const;
    bool FireInSight(eng::World& world) const;
    Result Press(GameDriver& driver, int end, int64_t maxFrames, int64_t& framesRun, bool& pressed);
    Result WaitFrame(GameDriver& driver, int64_t& framesRun);

    std::array<eng::Handle<eng::Button>, 2> buttons_;  // far end, near end
    Volley volley_;
    double nextVolleyAt_ = 0;
    Tally tally_;
};

}  // namespace swapline::qa
