#include "run/PlayerAnimations.h"

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Activations.h"
#include "run/PlayerCollisions.h"

namespace swapline {

namespace {

constexpr size_t Red = 0;
constexpr size_t Blue = 1;
constexpr size_t Orange = 4;
constexpr size_t FirstSpecial = 2;
constexpr eng::Vec3 SkullOffset{-0.1f, 1.5f, 0.5f};

bool Shown(const eng::Object* model) { return model && model->ActiveInHierarchy(); }

void Play(eng::Object* model, std::string_view state) {
    if (!model) return;
    if (auto* animator = model->Get<eng::Animator>()) animator->Play(state);
}

eng::Object* At(const std::vector<eng::Object*>& models, size_t i) { return i < models.size() ? models[i] : nullptr; }

}  // namespace

void PlayerAnimations::Awake() { activations = GetComponent<Activations>(); }

size_t PlayerAnimations::ModelCount() const { return LeftPlayers.size(); }

void PlayerAnimations::PlayOnShown(std::string_view state) {
    for (size_t i = 0; i < ModelCount(); ++i) {
        if (Shown(LeftPlayers[i])) Play(LeftPlayers[i], state);
        if (Shown(At(RightPlayers, i))) Play(At(RightPlayers, i), state);
    }
}

void PlayerAnimations::RunAnimation() { PlayOnShown(RunState); }

void PlayerAnimations::IdleAnimation() { PlayOnShown(IdleState); }

void PlayerAnimations::WalkAnimation() {
    Play(At(LeftPlayers, Orange), WalkState);
    Play(At(RightPlayers, Orange), WalkState);
}

void PlayerAnimations::Die(eng::Object* model) {
    Play(model, DieState);
    StartSequence(PlaySkullAnimation(model));
}

void PlayerAnimations::DieOrIdle(eng::Object* model, bool hit) {
    if (!Shown(model)) return;
    if (hit)
        Die(model);
    else
        Play(model, IdleState);
}

void PlayerAnimations::HitAnimation() {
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
}

void PlayerAnimations::Bless(eng::Object* model, bool isLeft) {
    Play(model, BlessingState);
    if (activations) activations->SetApearEreaParticle(isLeft);
}

void PlayerAnimations::BlessOrIdle(eng::Object* model, bool hit, bool isLeft) {
    if (!Shown(model)) return;
    if (hit)
        Bless(model, isLeft);
    else
        Play(model, IdleState);
}

void PlayerAnimations::BlessingAnimation() {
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

eng::Sequence PlayerAnimations::PlaySkullAnimation(eng::Object* obj) {
    const eng::Handle<eng::Object> model(obj);
    co_await eng::Wait(1);
    eng::Object* dead = model.Get();
    if (!SkullParticlePrifabs || !dead) co_return;
    eng::Object& skull = eng::World::Current().Instantiate(SkullParticlePrifabs, dead->Position() + SkullOffset,
                                                            eng::CopyRotation::Template, dead);
    eng::Handle<eng::Object> created(&skull);
    SkullParticle = created;
    co_await eng::Wait(3);
    if (eng::Object* alive = created.Get()) eng::World::Remove(alive);
}

}  // namespace swapline
