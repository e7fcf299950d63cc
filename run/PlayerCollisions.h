#pragma once
// One runner slot of a side: its share of the run's rules. PlayerCollisionsOf<Side> is the rule of
// every side; PlayerCollisions is the single run's.
//
// A slot owns six runner models (red, blue, purple, black, orange, green), exactly one shown. The
// trigger handlers on the models (the side's RedPlayerCollisions, BluePlayerCollisions,
// ColoredPlayerCollisions) sort out what was touched; this component then scores right cubes, takes
// hearts or shields for wrong ones, changes the slot's colour on lines, and shows the special runners
// that the score milestones call for.
//
// What it must guarantee:
// - A right cube adds the side's Activations.ScoreRatio to its SceneManager.Score and then reaches
//   every milestone that the new score has passed and this slot still allows, in the order purple,
//   green, black, orange; reaching one starts its runner on this slot and then on the other.
// - A wrong cube without a shield costs one heart; while hearts remain the score starts again from 0,
//   and when the last one goes the score stays and the milestones already passed stay spent.
// - A shield or an extra heart spent is spent in the run at once, whether or not the disk keeps the
//   write (HeldUpgrades), and the shield test reads the count the run holds.
// - A special runner is shown alone for its time less 4 s, then blinks for 4 s (the orange one's
//   early end blinks for 2 s), then the slot is red or blue again by RedPlayerIsActive. A new special
//   runner cuts the one before short at once, with its end effects.
// - Effects are removed only if they still exist; nothing here crashes on a slot that lacks a model,
//   a text, a clip or a controller component: the step that needs it is skipped.
//
// The steps that differ by side are hooks that the rules call on the side's class (CRTP): the ratio
// label and the shown score of a right cube (PlayRatioLabel, ShowRightCube), reaching each milestone
// (PurpleMilestone, GreenMilestone, BlackMilestone, OrangeMilestone), the scene's darkening at the
// orange one (SetEnvironmentForOrange), after a hit re-arming the milestones and starting the score
// again (RearmMilestones, ScoreStartsAgain), and placing a hit or shield effect (ShowSlotEffect).
// The hooks written here are the single run's; a side's class may hide one with its own. The side's
// class names the lane whose ratio label a cube plays (LeftLabelBelowX, RatioLabelState). The parts
// only some sides have (the easy cubes, the colour bar, the orange fight) stand under `if constexpr`
// on the side's traits; what both versus sides add (the extra cubes, the lane markers) is
// versus/VersusPlayerCollisions.h, which hides the hooks it changes.
//
// The rules' bodies are in PlayerCollisions.inl and the files it includes, one for each concern (the
// cubes and hearts, the milestones and special runners, the fire), for the files that instantiate
// the rules for a side.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/CameraShake.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "platform/World.h"
#include "platform/Wiring.h"
#include "platform/ui/Text.h"
#include "run/SideFields.h"

namespace swapline {

class OrangeFight;

// The milestone flags of the purple, green and black runners: each slot's own, unless the side
// shares them between its two slots (Side::SharesMilestoneFlags), where they are class-wide fields
// owned by the side's PlayerCollisions (SideFields). The orange flag is always the slot's own.
template <class Side, bool Shared = Side::SharesMilestoneFlags>
struct MilestoneFlagsOf {
    bool CanActivePurple = true;
    bool CanActiveBlack = true;
    bool CanActiveGreen = true;
};

template <class Side>
struct MilestoneFlagsOf<Side, true> {
    static constexpr eng::ClassField<bool>& CanActivePurple =
        SideFields<Side>::Instance.PlayerCollisions.CanActivePurple;
    static constexpr eng::ClassField<bool>& CanActiveBlack =
        SideFields<Side>::Instance.PlayerCollisions.CanActiveBlack;
    static constexpr eng::ClassField<bool>& CanActiveGreen =
        SideFields<Side>::Instance.PlayerCollisions.CanActiveGreen;
};

template <class Side>
class PlayerCollisionsOf : public eng::Component,
                           public MilestoneFlagsOf<Side> {
public:
    using SideSlot = typename Side::PlayerCollisions;

    // Owned here (SideFields). Shared by both slots: a special runner is in its blinking phase.
    static constexpr eng::ClassField<bool>& IsBlinking =
        SideFields<Side>::Instance.PlayerCollisions.IsBlinking;

    eng::Template AppearParticle;
    eng::Object* RedPlayer = nullptr;
    eng::Object* BluePlayer = nullptr;
    eng::Object* PurplePlayer = nullptr;
    eng::Object* BlackPlayer = nullptr;
    eng::Object* OrangePlayer = nullptr;
    eng::Object* GreenPlayer = nullptr;
    eng::Template BlueHitParticlePrefab;
    eng::Template RedHitParticlePrefab;
    eng::Template FastRunParticlePrefab;
    eng::Template ShildParticlePrefab;
    eng::Template SpotLightPrefab;
    eng::Template ExplosionParticlePrefab;
    eng::Template RibbonSmokePrefab;
    eng::Text* ScoreText = nullptr;
    eng::Text* BigScoreText = nullptr;
    eng::Text* PlusTextLeft = nullptr;
    eng::Text* PlusTextRight = nullptr;
    const eng::AudioClip* CollectClip = nullptr;
    const eng::AudioClip* HitClip = nullptr;
    const eng::AudioClip* ChangeColorClip = nullptr;
    const eng::AudioClip* AppearOrangeClip = nullptr;
    const eng::AudioClip* ExplosionClip = nullptr;
    const eng::AudioClip* ShildClip = nullptr;
    const eng::AudioClip* MagnetClip = nullptr;
    const eng::AudioClip* DidClip = nullptr;
    SideSlot* playerCollisions = nullptr;  // the other slot
    // The scene's controller object; sceneManager and activations (and the single run's
    // orangeFight, a versus side's playerMovement) are looked up on it when the slot wakes, unless
    // the scene set them itself.
    eng::Object* Controller = nullptr;
    typename Side::SceneManager* sceneManager = nullptr;
    typename Side::Activations* activations = nullptr;
    // Index 1 after a hit, 2 purple, 3 green, 4 black, 5 orange; 0 unused.
    std::vector<eng::Color> ScoreColors;

    // The hit marks: which runner of this slot took the last cube of the wrong colour.
    bool HitedPlayerIsRed = false;
    bool HitedPlayerIsBlue = false;
    // The colour the slot returns to when its special runner ends.
    bool RedPlayerIsActive = false;

    // Never stored into: each hit effect ends by its own timer, so these stay empty and
    // SetHit_ShieldParticle, which is handed them as the effect to remove first, finds nothing.
    eng::Handle<eng::Object> BlueHitParticle;
    eng::Handle<eng::Object> RedHitParticle;
    // The effects that last as long as a special runner: the black runner's trail, the purple
    // runner's shield bubble and the orange runner's light. Each is stored when its runner starts and
    // removed, if it still exists, when the runner ends or is cut short.
    eng::Handle<eng::Object> FastRunParticle;
    eng::Handle<eng::Object> ShildParticle;
    eng::Handle<eng::Object> SpotLight;

    eng::Animator* ScoreRextAnim = nullptr;
    eng::Animator* PlusAnimLeft = nullptr;
    eng::Animator* PlusAnimRight = nullptr;
    eng::AudioSource* MyAudio = nullptr;
    eng::Object* TempColoredPlayer = nullptr;

    // Taken from the side's SceneManager.ScoreLimitations by SetScoreLimitations; the slot sees a
    // replaced milestone array only from then on.
    std::array<int, 4> ScoreLimitations{};
    int PurpleScore = 0;
    int GreenScore = 0;
    int BlackScore = 0;
    // Owned here (SideFields): the orange milestone's score, one for both slots; each slot's
    // SetScoreLimitations sets it.
    static constexpr eng::ClassField<int>& OrangeScore =
        SideFields<Side>::Instance.PlayerCollisions.OrangeScore;

    int AppearPurpleTime = 17;
    int AppearBlackTime = 15;
    int AppearGreenTime = 15;
    int AppearOrangeTime = 10000;

    bool CanActiveOrange = true;
    bool IsColored = false;

    void Awake() override;
    void Start() override;
    // The other slot, on which every milestone's runner starts too. (The models, texts, clips and
    // controller components may be missing: the step that needs one is skipped.)
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("playerCollisions", playerCollisions);
    }

    void TrueCollision(eng::Object& goj);
    void FalseCollision(bool PlayerWasRed);
    void UseShield();
    // The handlers' step for a cube of the wrong colour: remove it, mark the runner, then count it
    // as right while blinking, else spend a heart when no shield is held, else a shield.
    void WrongColorCube(eng::Object& cube, bool PlayerWasRed);
    void ChangePlayerColor(bool new_color_is_red);
    void SetColor(int Score, eng::Color col);
    void ResetHitStatus();
    void SetScoreLimitations();
    void ActivePurplePlayer();
    void ActiveGreenPlayer();
    void ActiveBlackPlayer();
    void ActiveOrangePlayer();
    void ForcedResetColoredSetting(eng::Object* colored_player);
    void DisAppearOrangePlayer(bool Is_right_player);
    void Did(eng::Object& parent, float z_offset);
    void PreDid();
    void SetPlayersPos();
    // The slot's colour: that of its red or blue runner, or while a special runner is shown the one
    // it returns to. SlotIsRed reads it off the slot's object (false without the component).
    bool IsRed() const { return AnySpecialShown() ? RedPlayerIsActive : Shown(RedPlayer); }
    static bool SlotIsRed(const eng::Object& slot) {
        const SideSlot* collisions = slot.Get<SideSlot>();
        return collisions && collisions->IsRed();
    }

    // Hooks, called on the side's class; what is written here is the single run's way.
    // A right cube came down: the ratio label of its lane plays (the left one below the side's
    // LeftLabelBelowX).
    void PlayRatioLabel(const eng::Object& cube);
    // A right cube has raised the score: the score text shows it and the collect sound plays.
    void ShowRightCube(int score);
    // A right cube has reached the milestone and this slot still allows it: the score lights in the
    // milestone's colour and its runner starts on this slot, then on the other.
    void PurpleMilestone();
    void GreenMilestone();
    void BlackMilestone();
    void OrangeMilestone();
    // The orange milestone darkens the scene around the side's runners.
    void SetEnvironmentForOrange();
    // A hit that the run survives: the purple, green and black runners may come again (the orange
    // one comes once per scene) ...
    void RearmMilestones();
    // ... and, while hearts remain, the score starts again from 0 in the plain colour.
    void ScoreStartsAgain();
    // The effect of a hit or a used shield over the slot.
    void ShowSlotEffect(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                        float y_offset, bool destroy, float destroy_time);

protected:
    eng::Sequence AppearColoredPlayer(eng::Object* colored_player, int time);
    eng::Sequence DisappearColoredPlayer(eng::Object* colored_player, int blinking_num);
    eng::Sequence PlayDidAudio();
    void SetHit_ShieldParticle(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                               float y_offset, bool destroy, float destroy_time);
    // The effect's copy over the slot, attached to it, after the previous one (if it still exists)
    // is removed; null without a template.
    eng::Object* PlaceSlotEffect(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                                 float y_offset);
    // Pieces of the special runners' starts that a side's own starts share.
    void MakeShieldBubble();
    void MakeFastRunTrail();
    void StartColoredPlayer(eng::Object* colored_player, int time) {
        StartSequence(AppearColoredPlayer(colored_player, time));
    }

    void PlayOnce(const eng::AudioClip* clip, float volumeScale = 1);
    eng::Color ScoreColor(size_t index) const;
    void ShowScore(int score);
    bool AnySpecialShown() const;
    eng::Object& Slot() const { return Owner(); }
    SideSlot& Self() { return static_cast<SideSlot&>(*this); }

    static bool Shown(const eng::Object* o) { return o && o->ActiveInHierarchy(); }
    static void Show(eng::Object* o, bool shown) {
        if (o) o->SetActive(shown);
    }
    static void PlayState(eng::Animator* animator, std::string_view state) {
        if (animator) animator->Play(state);
    }
    static eng::Animator* AnimatorOf(const eng::Text* text) {
        return text ? text->Owner().Get<eng::Animator>() : nullptr;
    }
    static void SetText(eng::Text* text, int value) {
        if (text) text->Content = std::to_string(value);
    }
    static void RemoveIfAlive(const eng::Handle<eng::Object>& effect) {
        if (eng::Object* o = effect.Get()) eng::World::Remove(o);
    }
    // Every shake of the run is the same one-off: 1 s at speed 10 on the main camera.
    static void ShakeCamera() { eng::CameraShake::Shake(1, 10); }
    static constexpr eng::Vec3 Up(float y) { return {0, y, 0}; }
};

extern template class PlayerCollisionsOf<SingleRunSide>;

// A slot of the single run (scene "Level 1"): the orange milestone opens the orange fight.
class PlayerCollisions final : public PlayerCollisionsOf<SingleRunSide> {
    ENG_COMPONENT(PlayerCollisions)
public:
    // The ratio labels split at the track's middle, and pulse.
    static constexpr float LeftLabelBelowX = 0;
    static constexpr std::string_view RatioLabelState = "Plus Animation";

    // Looked up on Controller when the slot wakes, unless the scene set it.
    OrangeFight* orangeFight = nullptr;

    void Awake() override;

    // Hook of the orange milestone: the fight's opening sequence starts on the fight's component.
    void StartOrangeFight();
};

}  // namespace swapline
