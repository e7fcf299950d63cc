#pragma once
// One runner slot of the single run: its share of the run's rules.
//
// A slot owns six runner models (red, blue, purple, black, orange, green), exactly one shown. The
// trigger handlers on the models (RedPlayerCollisions, BluePlayerCollisions,
// ColoredPlayerCollisions) sort out what was touched; this component then scores right cubes, takes
// hearts or shields for wrong ones, changes the slot's colour on lines, and shows the special runners
// that the score milestones call for.
//
// What it must guarantee:
// - A right cube adds Activations.ScoreRatio to SceneManager.Score and then fires every milestone
//   that the new score has reached and this slot still allows, in the order purple, green, black,
//   orange, each on this slot and then on the other.
// - A wrong cube without a shield costs one heart; while hearts remain the score starts again from 0,
//   and when the last one goes the score stays and the milestones already passed stay spent.
// - A special runner is shown alone for its time less 4 s, then blinks for 4 s (the orange one's
//   early end blinks for 2 s), then the slot is red or blue again by RedPlayerIsActive. A new special
//   runner cuts the one before short at once, with its end effects.
// - Effects are removed only if they still exist; nothing here crashes on a slot that lacks a model,
//   a text, a clip or a controller component: the step that needs it is skipped.

#include <array>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "run/SideFields.h"

namespace eng {
class Animator;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class Activations;
class OrangeFight;
class SceneManager;

class PlayerCollisions : public eng::Component {
    ENG_COMPONENT(PlayerCollisions)
public:
    // Shared by both slots: a special runner is in its blinking phase.
    static constexpr eng::ClassField<bool>& IsBlinking =
        SideFields<SingleRunSide>::Instance.PlayerCollisions.IsBlinking;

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
    PlayerCollisions* playerCollisions = nullptr;  // the other slot
    // The scene's controller object; sceneManager, orangeFight and activations are looked up on it
    // when the slot wakes, unless the scene set them itself.
    eng::Object* Controller = nullptr;
    SceneManager* sceneManager = nullptr;
    OrangeFight* orangeFight = nullptr;
    Activations* activations = nullptr;
    // Index 1 after a hit, 2 purple, 3 green, 4 black, 5 orange; 0 unused.
    std::vector<eng::Color> ScoreColors;

    // The hit marks: which runner of this slot took the last cube of the wrong colour.
    bool HitedPlayerIsRed = false;
    bool HitedPlayerIsBlue = false;
    // The colour the slot returns to when its special runner ends.
    bool RedPlayerIsActive = false;

    // Never stored into: each hit effect ends by its own timer.
    eng::Handle<eng::Object> BlueHitParticle;
    eng::Handle<eng::Object> RedHitParticle;
    eng::Handle<eng::Object> FastRunParticle;
    eng::Handle<eng::Object> ShildParticle;
    eng::Handle<eng::Object> SpotLight;

    eng::Animator* ScoreRextAnim = nullptr;
    eng::Animator* PlusAnimLeft = nullptr;
    eng::Animator* PlusAnimRight = nullptr;
    eng::AudioSource* MyAudio = nullptr;
    eng::Object* TempColoredPlayer = nullptr;

    // Taken from SceneManager.ScoreLimitations by SetScoreLimitations; the slot sees a replaced
    // milestone array only from then on.
    std::array<int, 4> ScoreLimitations{};
    int PurpleScore = 0;
    int GreenScore = 0;
    int BlackScore = 0;
    static constexpr eng::ClassField<int>& OrangeScore =
        SideFields<SingleRunSide>::Instance.PlayerCollisions.OrangeScore;

    int AppearPurpleTime = 17;
    int AppearBlackTime = 15;
    int AppearGreenTime = 15;
    int AppearOrangeTime = 10000;

    bool CanActivePurple = true;
    bool CanActiveBlack = true;
    bool CanActiveOrange = true;
    bool CanActiveGreen = true;
    bool IsColored = false;

    void Awake() override;
    void Start() override;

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

private:
    eng::Sequence AppearColoredPlayer(eng::Object* colored_player, int time);
    eng::Sequence DisappearColoredPlayer(eng::Object* colored_player, int blinking_num);
    eng::Sequence PlayDidAudio();
    void SetHit_ShieldParticle(eng::Handle<eng::Object> temp_paritcle, const eng::Template& paritclePref,
                               float y_offset, bool destroy, float destroy_time);

    void PlayOnce(const eng::AudioClip* clip);
    eng::Color ScoreColor(size_t index) const;
    void ShowScore(int score);
    bool AnySpecialShown() const;
    eng::Object& Slot() const { return Owner(); }
};

}  // namespace swapline
