#pragma once
// The animation states of both runner slots' models: running in place while the track moves,
// idling in countdowns and the fight, dying with a skull at the end of a run, the blessing of the
// runner that comes back after a continue, and walking.
//
// What it must guarantee:
// - Only shown models are given a state (the walk excepted); a hidden model is left alone.
// - At the end of a run the hit runner dies, the others idle, and any special runner shown dies.
// - The blessing goes to the model shown in place of the hit one, and clears both slots' hit marks.

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Sequence.h"
#include "platform/Template.h"

namespace eng {
class Object;
}

namespace swapline {

class Activations;
class PlayerCollisions;

class PlayerAnimations : public eng::Component {
    ENG_COMPONENT(PlayerAnimations)
public:
    static constexpr std::string_view RunState = "Run In Place";
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view DieState = "Die 0";
    static constexpr std::string_view BlessingState = "Blessing Player Animation";
    static constexpr std::string_view WalkState = "Walk In Place 0";

    // Set in the scene.
    eng::Template SkullParticlePrifabs;
    // Element 0 red, 1 blue, 2 and up the special models, 4 the orange one; both the same length.
    std::vector<eng::Object*> LeftPlayers;
    std::vector<eng::Object*> RightPlayers;
    PlayerCollisions* LeftPlayerCollisions = nullptr;
    PlayerCollisions* RightPlayerCollisions = nullptr;

    eng::Handle<eng::Object> SkullParticle;
    Activations* activations = nullptr;

    void Awake() override;

    void RunAnimation();
    void IdleAnimation();
    void HitAnimation();
    void BlessingAnimation();
    void WalkAnimation();

private:
    void PlayOnShown(std::string_view state);
    void DieOrIdle(eng::Object* model, bool hit);
    void BlessOrIdle(eng::Object* model, bool hit, bool isLeft);
    void Die(eng::Object* model);
    void Bless(eng::Object* model, bool isLeft);
    size_t ModelCount() const;
    eng::Sequence PlaySkullAnimation(eng::Object* obj);
};

}  // namespace swapline
