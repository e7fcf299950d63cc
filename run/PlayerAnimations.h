#pragma once
// The animation states of both runner slots' models of a side: running in place while the track
// moves, idling in countdowns and the fight, dying with a skull at the end of a run, the blessing of
// the runner that comes back after a continue, and walking. PlayerAnimationsOf<Side> is the rule of
// every side; PlayerAnimations is the single run's.
//
// What it must guarantee:
// - A model shown while its pair runs runs, and one shown while the pair idles idles: running and
//   idling reach the hidden models too, and the end of a run idles them, so that a model that comes
//   into view later (a colour line, a special runner, the pair after a continue or after the fight)
//   neither stands on a moving track nor lies dead from before a continue.
// - At the end of a run the hit runner dies, the others idle, and any special runner shown dies.
// - The blessing goes to the model shown in place of the hit one, and clears both slots' hit marks.
// - Dying and the blessing are shown models' only: a hidden model neither dies nor is blessed.

#include <string_view>
#include <vector>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "platform/Wiring.h"
#include "platform/World.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class PlayerAnimationsOf : public eng::Component {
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
    typename Side::PlayerCollisions* LeftPlayerCollisions = nullptr;
    typename Side::PlayerCollisions* RightPlayerCollisions = nullptr;

    eng::Handle<eng::Object> SkullParticle;
    // Found on the own object when the component wakes; it makes the blessing's appearing effect.
    typename Side::Activations* activations = nullptr;

    void Awake() override;
    // Both slots.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("LeftPlayerCollisions", LeftPlayerCollisions);
        check.Require("RightPlayerCollisions", RightPlayerCollisions);
    }

    void RunAnimation();
    void IdleAnimation();
    void HitAnimation();
    void BlessingAnimation();
    void WalkAnimation();

private:
    static constexpr size_t Red = 0;
    static constexpr size_t Blue = 1;
    static constexpr size_t Orange = 4;
    static constexpr size_t FirstSpecial = 2;
    static constexpr eng::Vec3 SkullOffset{-0.1f, 1.5f, 0.5f};

    void PlayOnAll(std::string_view state);
    void IdleHidden();
    void DieOrIdle(eng::Object* model, bool hit);
    void BlessOrIdle(eng::Object* model, bool hit, bool isLeft);
    void Die(eng::Object* model);
    void Bless(eng::Object* model, bool isLeft);
    size_t ModelCount() const;
    eng::Sequence PlaySkullAnimation(eng::Object* obj);

    static bool Shown(const eng::Object* model) { return model && model->ActiveInHierarchy(); }
    static void Play(eng::Object* model, std::string_view state) {
        if (!model) return;
        if (auto* animator = model->Get<eng::Animator>()) animator->Play(state);
    }
    static eng::Object* At(const std::vector<eng::Object*>& models, size_t i) {
        return i < models.size() ? models[i] : nullptr;
    }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void PlayerAnimationsOf<Side>::Awake() {
    activations = GetComponent<typename Side::Activations>();
    // The models' states are this component's to play. A model's animator plays its own first state
    // when the model is first shown, and would stop a model that first comes into view mid-run (the
    // other colour, a special runner): every model takes that first state now, shown or not.
    for (const std::vector<eng::Object*>* models : {&LeftPlayers, &RightPlayers})
        for (eng::Object* model : *models) {
            eng::Animator* animator = model ? model->Get<eng::Animator>() : nullptr;
            if (!animator || animator->DefaultState.empty()) continue;
            animator->Play(animator->DefaultState);
            animator->DefaultState.clear();
        }
}

template <class Side>
size_t PlayerAnimationsOf<Side>::ModelCount() const {
    return LeftPlayers.size();
}

// Hidden models too: they are shown later by lines, special runners and continues, none of which
// plays a state, and must then move as the pair does.
template <class Side>
void PlayerAnimationsOf<Side>::PlayOnAll(std::string_view state) {
    for (size_t i = 0; i < ModelCount(); ++i) {
        Play(LeftPlayers[i], state);
        Play(At(RightPlayers, i), state);
    }
}

// The pair no longer runs: a model that comes into view after the end of the run (a special
// runner's blinking goes on) stands.
template <class Side>
void PlayerAnimationsOf<Side>::IdleHidden() {
    for (size_t i = 0; i < ModelCount(); ++i) {
        if (!Shown(LeftPlayers[i])) Play(LeftPlayers[i], IdleState);
        if (!Shown(At(RightPlayers, i))) Play(At(RightPlayers, i), IdleState);
    }
}

template <class Side>
void PlayerAnimationsOf<Side>::RunAnimation() {
    PlayOnAll(RunState);
}

template <class Side>
void PlayerAnimationsOf<Side>::IdleAnimation() {
    PlayOnAll(IdleState);
}

template <class Side>
void PlayerAnimationsOf<Side>::WalkAnimation() {
    Play(At(LeftPlayers, Orange), WalkState);
    Play(At(RightPlayers, Orange), WalkState);
}

template <class Side>
void PlayerAnimationsOf<Side>::Die(eng::Object* model) {
    Play(model, DieState);
    StartSequence(PlaySkullAnimation(model));
}

template <class Side>
void PlayerAnimationsOf<Side>::DieOrIdle(eng::Object* model, bool hit) {
    if (!Shown(model)) return;
    if (hit)
        Die(model);
    else
        Play(model, IdleState);
}

template <class Side>
void PlayerAnimationsOf<Side>::HitAnimation() {
    const bool leftRedHit = LeftPlayerCollisions && LeftPlayerCollisions->HitedPlayerIsRed;
    const bool leftBlueHit = LeftPlayerCollisions && LeftPlayerCollisions->HitedPlayerIsBlue;
    const bool rightRedHit = RightPlayerCollisions && RightPlayerCollisions->HitedPlayerIsRed;
    const bool rightBlueHit = RightPlayerCollisions && RightPlayerCollisions->HitedPlayerIsBlue;
    DieOrIdle(At(LeftPlayers, Red), leftRedHit);
    DieOrIdle(At(LeftPlayers, Blue), leftBlueHit);
    DieOrIdle(At(RightPlayers, Red), rightRedHit);
    DieOrIdle(At(RightPlayers, Blue), rightBlueHit);
    // A special runner shown at the end of a run always dies.
    for (size_t i = FirstSpecial; i < ModelCount(); ++i) {
        if (Shown(LeftPlayers[i])) Die(LeftPlayers[i]);
        if (Shown(At(RightPlayers, i))) Die(At(RightPlayers, i));
    }
    IdleHidden();
}

template <class Side>
void PlayerAnimationsOf<Side>::Bless(eng::Object* model, bool isLeft) {
    Play(model, BlessingState);
    if (activations) activations->SetApearEreaParticle(isLeft);
}

template <class Side>
void PlayerAnimationsOf<Side>::BlessOrIdle(eng::Object* model, bool hit, bool isLeft) {
    if (!Shown(model)) return;
    if (hit)
        Bless(model, isLeft);
    else
        Play(model, IdleState);
}

template <class Side>
void PlayerAnimationsOf<Side>::BlessingAnimation() {
    // The continue showed the blue model where the red runner was hit and the red model where the
    // blue one was, so each model is blessed by the other colour's mark.
    const bool leftRedHit = LeftPlayerCollisions && LeftPlayerCollisions->HitedPlayerIsRed;
    const bool leftBlueHit = LeftPlayerCollisions && LeftPlayerCollisions->HitedPlayerIsBlue;
    const bool rightRedHit = RightPlayerCollisions && RightPlayerCollisions->HitedPlayerIsRed;
    const bool rightBlueHit = RightPlayerCollisions && RightPlayerCollisions->HitedPlayerIsBlue;
    BlessOrIdle(At(LeftPlayers, Blue), leftRedHit, true);
    BlessOrIdle(At(LeftPlayers, Red), leftBlueHit, true);
    BlessOrIdle(At(RightPlayers, Blue), rightRedHit, false);
    BlessOrIdle(At(RightPlayers, Red), rightBlueHit, false);
    for (size_t i = FirstSpecial; i < ModelCount(); ++i) {
        if (Shown(LeftPlayers[i])) Bless(LeftPlayers[i], true);
        if (Shown(At(RightPlayers, i))) Bless(At(RightPlayers, i), false);
    }
    if (LeftPlayerCollisions) LeftPlayerCollisions->ResetHitStatus();
    if (RightPlayerCollisions) RightPlayerCollisions->ResetHitStatus();
}

template <class Side>
eng::Sequence PlayerAnimationsOf<Side>::PlaySkullAnimation(eng::Object* obj) {
    const eng::Handle<eng::Object> model(obj);
    co_await eng::Wait(1);
    eng::Object* dead = model.Get();
    if (!SkullParticlePrifabs || !dead) co_return;
    eng::Object& skull = eng::World::Current().Instantiate(
        SkullParticlePrifabs, dead->Position() + SkullOffset, eng::CopyRotation::Template, dead);
    eng::Handle<eng::Object> created(&skull);
    SkullParticle = created;
    co_await eng::Wait(3);
    if (eng::Object* alive = created.Get()) eng::World::Remove(alive);
}

extern template class PlayerAnimationsOf<SingleRunSide>;

// The single run's runner animations (scene "Level 1").
class PlayerAnimations final : public PlayerAnimationsOf<SingleRunSide> {
    ENG_COMPONENT(PlayerAnimations)
};

}  // namespace swapline
