#pragma once
// The orange fight of the single run: the duel of fires over a bar of 13 reward cubes that the
// orange milestone starts. The two orange runners walk apart to face each other across the bar; the
// player fires from either end; where two fires meet, one lightning strike breaks the cube below and
// pays its reward. A fire that meets none reaches the runner at the other end and ends the run. The
// fight is won when every cube is broken and lost when the fires run out first.
//
// What it must guarantee:
// - Twice "ElectricityNum" fires, each taking 1 / "ElectricityNum" of its end's energy bar; one
//   fire in flight per end (a press while it flies does nothing).
// - From the first step of the opening, a continue needs the two-video zone, and the orange part of
//   the run has one continue offer (OrangeVideoAddsNum).
// - The end is detected once: the 13th cube broken runs the closing sequence (then the end panel),
//   fires run out with cubes left end the run 2 s later, unless the last fires, still in flight
//   when the count reached 0, broke the last cube by then. A continue gives two more fires and lets
//   the end be detected again. The end is looked for only while the orange wave is on, so a run
//   started without the upgrade keys (no fires at all) is not ended before any fight.
// - A fire that reaches a runner ends the run once: until a continue the fight holds its fire (no
//   press fires, the fires still in flight go out, and running out of fires kills no one again),
//   so that no second game over pays the run's results while its continue offer is still coming.
// - The help panel opens at the end of every opening until two fires have once met.
//
// Runner 0 walks to the far end and fires from it (index 0), runner 1 to the near end (index 1);
// the energy bars and the fires in flight are indexed the same way.

#include <array>
#include <string_view>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Template.h"

namespace eng {
class Image;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class Activations;
class PlayerAnimations;
class PlayerCollisions;
class SceneManager;

class OrangeFight : public eng::Component {
    ENG_COMPONENT(OrangeFight)
public:
    static constexpr int FarEnd = 0;
    static constexpr int NearEnd = 1;
    static constexpr int RewardKinds = 6;  // five upgrades and coins
    static constexpr std::string_view WalkState = "Walk In Place 0";
    static constexpr std::string_view IdleState = "Idle";
    static constexpr std::string_view RunState = "Run In Place";
    static constexpr std::string_view AttackState = "Attack 01";

    static inline eng::ClassField<int> FightCubeNum{"OrangeFight", "FightCubeNum", 13};
    static inline eng::ClassField<int> FireNum{"OrangeFight", "FireNum", 6};
    static inline eng::ClassField<int> OrangeVideoAddsNum{"OrangeFight", "OrangeVideoAddsNum", 1};
    static inline eng::ClassField<bool> ActiveTrees{"OrangeFight", "ActiveTrees", true};

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    const eng::AudioClip* FightBGCli = nullptr;
    const eng::AudioClip* FireClip = nullptr;
    const eng::AudioClip* CameraMoveClip = nullptr;
    const eng::AudioClip* LightingClip = nullptr;
    const eng::AudioClip* EndFightClip = nullptr;
    const eng::AudioClip* LevelBGClip = nullptr;
    const eng::AudioClip* RewardItemClip = nullptr;
    const eng::AudioClip* ClickClip = nullptr;
    eng::Object* BGPanel = nullptr;
    eng::Object* HelpPanel = nullptr;
    eng::Object* FarPos = nullptr;       // where runner 0 stands for the fight
    eng::Object* NearPos = nullptr;      // where runner 1 stands
    eng::Object* NearLeftPos = nullptr;  // where runner 1 returns after it
    eng::Object* FarRightPos = nullptr;  // where runner 0 returns
    eng::Template FirePrefab;      // carries FireMovement and a trigger, tagged "Fire"
    eng::Template LightingPrefab;  // a strike reaching down to the bar, tagged "Lighting"
    std::array<eng::Object*, 2> OrangePlayers{};            // each with an OrangeWalk and an Animator
    std::array<eng::Object*, RewardKinds> RewardItems{};    // by reward kind; each with a Text below it
    std::array<eng::Image*, 2> EnergyBar{};                  // fill images, by end
    PlayerCollisions* LeftPlayerCollisions = nullptr;
    PlayerCollisions* RightPlayerCollisions = nullptr;

    // Found on the own object when the scene loads.
    SceneManager* sceneManager = nullptr;
    Activations* activations = nullptr;
    PlayerAnimations* playerAnimations = nullptr;

    static constexpr float FarMoveTime = 8;
    static constexpr float NearMoveTime = 1;
    static constexpr float FarMoveTime2 = 2.5f;

    std::array<eng::Handle<eng::Object>, 2> Fires;  // the fire in flight from each end
    float EnergyStep = 1.0f / 3;
    bool Once = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The energy step, whether the fight's end may still be detected, the two ends' energy fills
    // and whether each end's fire is in flight.
    void WriteState(eng::StateWriter& out) const override;

    // The opening sequence; started on this component by the orange milestone, or by StartOrangeFight.
    eng::Sequence Wait();
    void StartOrangeFight();
    // The fight buttons: 0 fires from the far end, 1 from the near end.
    void PlayerFire(int index);
    // A continue while the orange wave is on: two more fires.
    void IncreaseFireAfterDie();
    // The help panel's close button.
    void ClosePanel();
    // Starts the closing sequence.
    void EndFight();
    // Two fires met; the one with a positive speed calls down the strike over its position.
    void DestroyFire(float speed, eng::Vec3 firePosition);
    // A fire reached the orange runner at the other end, which ends the run.
    void RunnerReached();
    // Shows the icon of a reward kind with its amount where a cube broke, for 1 s.
    void ShowRewardItem(int kind, eng::Vec3 position, int amount);

    // Whether the fire of an end is still in flight.
    bool FireInFlight(int index) const;

    // Running on after a won fight (the end panel's "Keep running", one binding each): the track
    // runs at the slow speed again, as at "GO"; the countdown's flag comes down (a continue during
    // the fight left it up); the extra hearts and shields that the fight hid are still held, so they
    // show again; the score text shows the score that the run goes on from.
    eng::Text* ScoreText = nullptr;  // set in the scene
    void ResetSpeedAfterFight();
    void ClearStartTimeAfterFight();
    void ShowExtraHeartsAfterFight();
    void ShowShieldsAfterFight();
    void ShowScoreAfterFight();

private:
    eng::Sequence CloseFight();
    eng::Sequence LoseFight();
    eng::Sequence HideRewardItem(int kind);
    void PlayOnce(const eng::AudioClip* clip);
    void SwitchMusic(const eng::AudioClip* clip);
    void Walk(int runner, eng::Object* target, float time, std::string_view state);
    void Turn(int runner, float angle);
    void PlayRunner(int runner, std::string_view state);

    std::array<eng::SequenceHandle, RewardKinds> rewardHides_{};
    bool runnerDown_ = false;  // a fire reached a runner since the fight began or was continued
};

}  // namespace swapline
