// The rules of PlayerCollisions.h, for the files that instantiate them for a side: the engine hooks
// and the helpers here, each concern in its own file.
#pragma once

#include "run/PlayerCollisions.h"
#include "run/PlayerCollisionsCubes.inl"
#include "run/PlayerCollisionsFire.inl"
#include "run/PlayerCollisionsMilestones.inl"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

// ---- engine hooks ----

template <class Side>
void PlayerCollisionsOf<Side>::Awake() {
    ScoreRextAnim = AnimatorOf(ScoreText);
    PlusAnimLeft = AnimatorOf(PlusTextLeft);
    PlusAnimRight = AnimatorOf(PlusTextRight);
    MyAudio = GetComponent<eng::AudioSource>();
    if (Controller) {
        if (!sceneManager) sceneManager = Controller->Get<typename Side::SceneManager>();
        if (!activations) activations = Controller->Get<typename Side::Activations>();
    }
}

template <class Side>
void PlayerCollisionsOf<Side>::Start() {
    SetScoreLimitations();
    HitedPlayerIsRed = false;
    HitedPlayerIsBlue = false;
    IsColored = false;
    Side::SceneManager::Score = 0;
    this->CanActivePurple = true;
    this->CanActiveBlack = true;
    CanActiveOrange = true;
    this->CanActiveGreen = true;
    IsBlinking = false;
    SetText(ScoreText, 0);
    if (MyAudio) MyAudio->SetVolume(static_cast<float>(Prefs().GetInt(keys::Sound)));
}

// ---- helpers ----

template <class Side>
void PlayerCollisionsOf<Side>::ShowSlotEffect(eng::Handle<eng::Object> temp_paritcle,
                                              const eng::Template& paritclePref, float y_offset, bool destroy,
                                              float destroy_time) {
    SetHit_ShieldParticle(temp_paritcle, paritclePref, y_offset, destroy, destroy_time);
}

template <class Side>
void PlayerCollisionsOf<Side>::SetHit_ShieldParticle(eng::Handle<eng::Object> temp_paritcle,
                                                     const eng::Template& paritclePref, float y_offset,
                                                     bool destroy, float destroy_time) {
    eng::Object* copy = PlaceSlotEffect(temp_paritcle, paritclePref, y_offset);
    if (copy && destroy) eng::World::Remove(copy, destroy_time);
}

template <class Side>
eng::Object* PlayerCollisionsOf<Side>::PlaceSlotEffect(eng::Handle<eng::Object> temp_paritcle,
                                                       const eng::Template& paritclePref, float y_offset) {
    RemoveIfAlive(temp_paritcle);
    if (!paritclePref) return nullptr;
    return &Slot().GetWorld().Instantiate(paritclePref, Slot().Position() + Up(y_offset),
                                          eng::CopyRotation::Template, &Slot());
}

template <class Side>
void PlayerCollisionsOf<Side>::PlayOnce(const eng::AudioClip* clip, float volumeScale) {
    if (MyAudio && clip) MyAudio->PlayOneShot(clip, volumeScale);
}

template <class Side>
eng::Color PlayerCollisionsOf<Side>::ScoreColor(size_t index) const {
    return index < ScoreColors.size() ? ScoreColors[index] : eng::Color{1, 1, 1, 1};
}

template <class Side>
void PlayerCollisionsOf<Side>::ShowScore(int score) {
    SetText(ScoreText, score);
    PlayState(ScoreRextAnim, "Increase Animation");
}

template <class Side>
bool PlayerCollisionsOf<Side>::AnySpecialShown() const {
    return Shown(PurplePlayer) || Shown(GreenPlayer) || Shown(BlackPlayer) || Shown(OrangePlayer);
}

}  // namespace swapline
