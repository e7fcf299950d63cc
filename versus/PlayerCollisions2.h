#pragma once
// A slot of the player's pair (scene "Level 2"): both versus sides' slot rules
// (VersusPlayerCollisionsOf), with the player's differences.
//
// - The purple, green and black milestones do not start their runners: they unlock the boost
//   buttons (PinkBtn, GrayBtn, BlackBtn) with stars and a sound, and the player starts the runner
//   by pressing the button (PowerUpController calls ActivePurplePlayer, ActiveGreenPlayer or
//   ActiveBlackPlayer on the left slot, then on the right). The milestone flags are one set for both
//   slots (class-wide).
// - A hit re-arms a milestone only when its button cannot be pressed: an unlocked boost that is
//   still waiting keeps its milestone spent.
// - The ratio labels split at x -3, the middle of the player's track.
// - The effects over the slot (hits, shields, stars) are shown as they are placed (SetParticles).
// - The lane markers swap the pair only while the auto-run steers it.

#include <string_view>

#include "platform/ui/Button.h"
#include "versus/VersusFields.h"
#include "versus/VersusPlayerCollisions.h"

namespace swapline {

extern template class PlayerCollisionsOf<PlayerSide>;
extern template class VersusPlayerCollisionsOf<PlayerSide>;

class PlayerCollisions2 final : public VersusPlayerCollisionsOf<PlayerSide> {
    ENG_COMPONENT(PlayerCollisions2)
public:
    static constexpr float LeftLabelBelowX = -3;
    static constexpr std::string_view RatioLabelState = "Plus Text GameObj Animation";

    // Set in the scene.
    eng::Template StarsParticlePrefab;
    eng::Button* PinkBtn = nullptr;
    eng::Button* GrayBtn = nullptr;
    eng::Button* BlackBtn = nullptr;
    const eng::AudioClip* AvailableNewColor = nullptr;

    // Never stored into, like the hit effects: each stars effect ends by its own timer.
    eng::Handle<eng::Object> StarsParticle;

    // Which boost buttons can be pressed.
    void WriteState(eng::StateWriter& out) const override;

    // The boosts, from the buttons: each runs on both slots, so its sounds and calls come twice.
    void ActivePurplePlayer();
    void ActiveGreenPlayer();
    void ActiveBlackPlayer();

    // Hooks of the slot rules.
    void PurpleMilestone();
    void GreenMilestone();
    void BlackMilestone();
    void RearmMilestones();
    void ShowSlotEffect(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                        float y_offset, bool destroy, float destroy_time);

private:
    // A milestone unlocks its boost: the score lights in the runner's colour, stars rise over the
    // slot, the button can be pressed and PowerUpController knows the boost is ready; the milestone
    // is spent for both slots.
    void UnlockBoost(int milestone, eng::Button* button, eng::ClassField<bool>& boostReady,
                     eng::ClassField<bool>& milestoneFlag);
    void SetParticles(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref, float y_offset,
                      bool destroy, float destroy_time);
    static bool Pressable(const eng::Button* button) { return button && button->Interactable; }
    static void Lock(eng::Button* button) {
        if (button) button->Interactable = false;
    }
};

}  // namespace swapline
