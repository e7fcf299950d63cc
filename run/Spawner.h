#pragma once
// Lays a side's endless track: ground pieces ahead of the runners, each new stretch filled with
// groups of cubes and lines drawn from the authored templates, red and blue in turn; and the start
// countdown that starts the motion. SpawnerOf<Side> holds what every side does; Spawner is the
// single run's (scene "Level 1") and adds the roadsides, groups that grow harder with the score,
// the easy tutorial stretch of the first runs and the hand hint.
//
// The side's class names its steps for the rules here (CRTP, no virtual calls):
//   NextGroupIndex()             the template index of the next group (the single run draws it
//                                from the wave of the score);
//   GroupPlace(position)         where a group laid for that track position stands;
//   SetUpGroup(group)            what the side's groups learn when laid (the single run's keep the
//                                templates' defaults);
//   StartOfFirstStretch()        the z of the first stretch's first track slot;
//   NewStretchIsDue(lastGround)  whether the next stretch is due, looked at each frame;
//   NextGroundPlace(p)           where the ground piece after the one at p goes;
//   LayRoadsides(p)              what stands beside the new ground piece (p: the one before it);
//   StartOfNewStretch(p)         the z of a new stretch's first track slot (p: the ground piece that
//                                was the farthest when the stretch became due);
//   StartTimer(), AtStart()      the countdown and the start of running at its end; the text
//                                countdown here and its start are the ones a side takes unless its
//                                class has its own;
//   BeforeSpeedIsChosen()        a step of the start before the speed button's choice (none here).
//
// What it must guarantee:
// - Groups alternate red and blue strictly.
// - A double group ("6Line") fills two track slots of 17, and one that spills over the end of a
//   stretch makes the next stretch two slots long and 17 further ahead.
// - The countdown lasts 4.8 s of game time; the speed chosen at its end follows whether the speed
//   button was pressed during it. One countdown runs at a time.
// - Single run: the template index follows the wave of the current score, and never follows index
//   0 or 1 with another 0 or 1; a stretch is laid whenever the farthest ground piece comes within
//   50 of the origin.

#include <array>
#include <string_view>
#include <vector>

#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "platform/Wiring.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/SideFields.h"

namespace swapline {

template <class Side>
class SpawnerOf : public eng::Component {
public:
    static constexpr float TrackSlotLength = 17;
    static constexpr float GroundLength = 50;
    static constexpr const char* DoubleGroupTag = "6Line";

    // Owned here (SideFields). The countdown runs or the run is over: the speed button leaves the
    // speed alone.
    static constexpr eng::ClassField<bool>& IsStartTime = SideFields<Side>::Instance.Spawner.IsStartTime;
    // The speed button was pressed during the countdown (on a side with a speed button).
    static constexpr auto& HaveToIncrease = SideFields<Side>::Instance.Spawner.HaveToIncrease;

    // Set in the scene.
    std::vector<eng::Template> RedLines;
    std::vector<eng::Template> BlueLines;
    eng::Handle<eng::Object> LastGround;
    eng::Template NewGround;
    eng::Object* EnvironmentParent = nullptr;
    eng::Object* StartText = nullptr;  // a Text with the state "Increase Animation"
    eng::AudioSource* MusicAudio = nullptr;
    const eng::AudioClip* TimerClip = nullptr;
    const eng::AudioClip* BGClip = nullptr;

    // Components of the same object.
    typename Side::Activations* activations = nullptr;
    typename Side::PlayerAnimations* playerAnimations = nullptr;

    eng::Vec3 CollectablesPos;
    eng::Handle<eng::Object> LastGroup;
    int RandColor = 0;
    int AppearCounter = 3;  // track slots of the next stretch: 3, or 2 after a spill
    int ZOffset = 0;

    void Awake() override;
    // The object that carries the track, on which every piece and group is laid.
    void RequireWiring(eng::WiringCheck& check) const override {
        check.Require("EnvironmentParent", EnvironmentParent);
    }
    void Update() override;

    // Lays the first stretch (five track slots).
    void SetFirstCollectables();
    // Runs the countdown again (after a continue).
    void StartAgain();

protected:
    static constexpr float GroupHeight = 0.3f;
    static constexpr float FirstSlotZ = 20;
    static constexpr int LastFirstStretchSlot = 4;  // the first stretch has track slots 0..4
    static constexpr float NewStretchZ = 85;  // a new stretch's first track slot, before the spill offset

    static void Show(eng::Object* o, bool shown) {
        if (o) o->SetActive(shown);
    }
    static void PlayState(eng::Object* o, std::string_view state) {
        if (!o) return;
        if (auto* animator = o->Get<eng::Animator>()) animator->Play(state);
    }

    eng::Object* PlaceGroup(const std::vector<eng::Template>& templates, int index, eng::Vec3 position);
    void ShuffleCollectables(eng::Vec3 position);
    bool LastGroupIsDouble() const;
    void SetNewEnvironment();
    void SetNewLineGps(eng::Vec3 position);
    void ShowCount(const char* text);
    eng::Sequence StartTimer();
    void AtStart();
    void BeforeSpeedIsChosen() {}

    eng::SequenceHandle timer_;

private:
    typename Side::Spawner& Self() { return static_cast<typename Side::Spawner&>(*this); }
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void SpawnerOf<Side>::Awake() {
    activations = GetComponent<typename Side::Activations>();
    playerAnimations = GetComponent<typename Side::PlayerAnimations>();
}

template <class Side>
void SpawnerOf<Side>::Update() {
    eng::Object* last = LastGround.Get();
    if (last && Self().NewStretchIsDue(*last)) SetNewEnvironment();
}

// ---- groups ------------------------------------------------------------------------------------

template <class Side>
eng::Object* SpawnerOf<Side>::PlaceGroup(const std::vector<eng::Template>& templates, int index,
                                         eng::Vec3 position) {
    if (index < 0 || static_cast<size_t>(index) >= templates.size() || !templates[index]) return nullptr;
    eng::Object& group = eng::World::Current().Instantiate(templates[index], Self().GroupPlace(position),
                                                           eng::CopyRotation::None, EnvironmentParent);
    LastGroup = &group;
    Self().SetUpGroup(group);
    return &group;
}

template <class Side>
bool SpawnerOf<Side>::LastGroupIsDouble() const {
    const eng::Object* group = LastGroup.Get();
    return group && group->CompareTag(DoubleGroupTag);
}

template <class Side>
void SpawnerOf<Side>::ShuffleCollectables(eng::Vec3 position) {
    const int index = Self().NextGroupIndex();
    // Red and blue take turns.
    const std::vector<eng::Template>* templates;
    if (RandColor == 1) {
        templates = &RedLines;
        RandColor = 0;
    } else {
        templates = &BlueLines;
        RandColor = 1;
    }
    PlaceGroup(*templates, index, position);
}

// ---- stretches ---------------------------------------------------------------------------------

template <class Side>
void SpawnerOf<Side>::SetFirstCollectables() {
    CollectablesPos = {0, GroupHeight, Self().StartOfFirstStretch()};
    AppearCounter = 3;
    ZOffset = 0;
    int slot = 0;
    ShuffleCollectables(CollectablesPos);
    while (true) {
        if (LastGroupIsDouble()) {
            CollectablesPos.z += 2 * TrackSlotLength;
            if (slot >= LastFirstStretchSlot) {
                // The double group spills over: the next stretch is two slots, 17 further on.
                AppearCounter = 2;
                ZOffset = static_cast<int>(TrackSlotLength);
                return;
            }
            slot += 2;
        } else {
            CollectablesPos.z += TrackSlotLength;
            if (slot == LastFirstStretchSlot) {
                AppearCounter = 3;
                ZOffset = 0;
                return;
            }
            slot += 1;
        }
        // A double group that filled slots 3 and 4 ends the stretch with the counters as they are.
        if (slot > LastFirstStretchSlot) return;
        ShuffleCollectables(CollectablesPos);
    }
}

template <class Side>
void SpawnerOf<Side>::SetNewEnvironment() {
    eng::Object* last = LastGround.Get();
    if (!last) return;
    const eng::Vec3 p = last->Position();
    // The next ground piece becomes the farthest one. Without a ground template nothing new can
    // come, so the check stops here for good.
    if (!NewGround) {
        LastGround.Reset();
        return;
    }
    LastGround = &eng::World::Current().Instantiate(NewGround, Self().NextGroundPlace(p),
                                                    eng::CopyRotation::None, EnvironmentParent);
    Self().LayRoadsides(p);
    CollectablesPos = {0, GroupHeight, Self().StartOfNewStretch(p)};
    SetNewLineGps(CollectablesPos);
}

template <class Side>
void SpawnerOf<Side>::SetNewLineGps(eng::Vec3 position) {
    CollectablesPos = position;
    const int slots = AppearCounter;
    for (int j = 0; j < slots; ++j) {
        ShuffleCollectables(CollectablesPos);
        if (LastGroupIsDouble()) {
            CollectablesPos.z += 2 * TrackSlotLength;
            if (j == slots - 1) {
                AppearCounter = 2;
                ZOffset = static_cast<int>(TrackSlotLength);
            } else {
                j += 1;  // the double group took the next track slot too
            }
        } else {
            CollectablesPos.z += TrackSlotLength;
            if (j == slots - 1) {
                AppearCounter = 3;
                ZOffset = 0;
            }
        }
    }
}

// ---- countdown ---------------------------------------------------------------------------------

template <class Side>
void SpawnerOf<Side>::StartAgain() {
    // One countdown at a time.
    StopSequence(timer_);
    timer_ = StartSequence(Self().StartTimer());
}

template <class Side>
void SpawnerOf<Side>::ShowCount(const char* text) {
    if (!StartText) return;
    if (auto* label = StartText->Get<eng::Text>()) label->Content = text;
    PlayState(StartText, "Increase Animation");
}

template <class Side>
eng::Sequence SpawnerOf<Side>::StartTimer() {
    // The runners wait in their start pose; a continue greets the returning runner.
    if (eng::Camera* camera = eng::Camera::Main()) PlayState(&camera->Owner(), Side::CountdownCameraState);
    if (playerAnimations) playerAnimations->IdleAnimation();
    if constexpr (Side::HasEasyCubes) {
        if (Side::Spawner::NeedShowHand) {
            Side::Spawner::NeedShowHand = false;
            Show(Self().HandImage, true);
        }
    }
    if (Side::SceneManager::ComeBackToGame && playerAnimations) playerAnimations->BlessingAnimation();
    co_await eng::Wait(1);
    // "3", "2", "1", a second each.
    Show(StartText, true);
    if (MusicAudio) MusicAudio->PlayOneShot(TimerClip);
    ShowCount("3");
    co_await eng::Wait(1);
    ShowCount("2");
    co_await eng::Wait(1);
    ShowCount("1");
    co_await eng::Wait(1);
    // The runners take their places for "GO".
    if (activations) activations->SetPlayersPoses();
    ShowCount("GO");
    co_await eng::Wait(0.8f);
    Self().AtStart();
}

template <class Side>
void SpawnerOf<Side>::AtStart() {
    Show(StartText, false);
    if (playerAnimations) playerAnimations->RunAnimation();
    Side::CameraController::speed = Side::CameraController::SlowSpeed.Get();
    if (MusicAudio) {
        MusicAudio->Stop();
        MusicAudio->Clip = BGClip;
        MusicAudio->SetPlayPosition(0);
        MusicAudio->Play();
    }
    IsStartTime = false;
    Side::SceneManager::ComeBackToGame = false;
    if constexpr (Side::HasEasyCubes) Show(Self().HandImage, false);
    Self().BeforeSpeedIsChosen();
    // The speed button held through the countdown starts the run fast.
    if constexpr (Side::HasSpeedButton) {
        if (HaveToIncrease) {
            Side::CameraController::speed = Side::CameraController::FastSpeed.Get();
            if (activations) activations->IncreaseSpeedSlider();
        } else if (activations) {
            activations->ResetSpeedSlider();
        }
        HaveToIncrease = false;
    }
    if constexpr (Side::HasEasyCubes) Side::Spawner::NeedShowHand = false;
}

extern template class SpawnerOf<SingleRunSide>;

// The single run's track (scene "Level 1").
class Spawner final : public SpawnerOf<SingleRunSide> {
    ENG_COMPONENT(Spawner)
public:
    // Owned here (SideFields). Force wave 1 (the purple runner's easy cubes).
    static constexpr eng::ClassField<bool>& CreateEasyCubes =
        SideFields<SingleRunSide>::Instance.Spawner.CreateEasyCubes;
    // Show the hand hint at the next countdown.
    static constexpr eng::ClassField<bool>& NeedShowHand =
        SideFields<SingleRunSide>::Instance.Spawner.NeedShowHand;

    // Set in the scene.
    std::vector<eng::Template> PrimaryCubes;
    std::vector<eng::Template> PrimaryLines;
    eng::Template LeftGroundSide;
    eng::Template RightGroundSide;
    eng::Object* HandImage = nullptr;

    int LastCollectableRand = -1;
    std::array<int, 2> LimitedIndexes{0, 1};
    std::array<int, 2> PrimaryCubesIndex{3, 5};
    std::array<int, 3> PrimaryLinesIndex{3, 5, 7};
    std::array<int, 2> Wave_1_Indexes{10, 13};
    std::array<int, 2> Wave_2_Indexes{6, 13};
    std::array<int, 2> Wave_3_Indexes{0, 13};
    std::array<int, 2> Wave_4_Indexes{0, 14};
    std::array<int, 3> ChangeWaveIndex{3, 6, 35};
    bool NeedTutorial = false;

    // Whether a run starting now opens with the tutorial stretch: no best score yet, or one below
    // the first milestone. The scene reads it too, to lay its first ground for that stretch.
    static bool WantsTutorial();

    void Start() override;

private:
    friend class SpawnerOf<SingleRunSide>;

    static constexpr float RoadsideX = 33;

    // The wave of the current score (wave 1 for the easy cubes), drawn without two limited
    // templates in a row.
    int NextGroupIndex();
    int IsNotInLimitedList(int maxExclusive, int min);
    eng::Vec3 GroupPlace(eng::Vec3 position) const { return position; }
    void SetUpGroup(eng::Object& /*group*/) {}
    float StartOfFirstStretch() const { return FirstSlotZ; }
    bool NewStretchIsDue(const eng::Object& lastGround) const;
    eng::Vec3 NextGroundPlace(eng::Vec3 p) const { return {p.x, p.y, p.z + GroundLength}; }
    void LayRoadsides(eng::Vec3 p);
    float StartOfNewStretch(eng::Vec3 /*lastGround*/) const {
        return static_cast<float>(ZOffset) + NewStretchZ;
    }

    void SetTutorialCollectables();
};

}  // namespace swapline
