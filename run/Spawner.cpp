#include "run/Spawner.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/PlayerAnimations.h"
#include "run/SceneManager.h"
#include "run/TreesActivation.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

namespace {

constexpr float GroupHeight = 0.3f;
constexpr float FirstSlotZ = 20;
constexpr int LastFirstStretchSlot = 4;  // the first stretch has track slots 0..4
constexpr float NewStretchZ = 85;        // first track slot of a new stretch, before the spill offset
constexpr float RoadsideX = 33;

void Show(eng::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

void PlayState(eng::Object* o, std::string_view state) {
    if (!o) return;
    if (auto* animator = o->Get<eng::Animator>()) animator->Play(state);
}

template <size_t N>
bool Contains(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

bool Spawner::WantsTutorial() {
    return !Prefs().HasKey(keys::BestScore) || Prefs().GetInt(keys::BestScore) < SceneManager::ScoreLimitations[0];
}

// ---- engine hooks ---------------------------------------------------------------------------------

void Spawner::Awake() {
    activations = GetComponent<Activations>();
    playerAnimations = GetComponent<PlayerAnimations>();
}

void Spawner::Start() {
    // 1.-4.
    NeedShowHand = false;
    NeedTutorial = WantsTutorial();
    CreateEasyCubes = false;
    LastCollectableRand = -1;
    RandColor = eng::Random::RangeInclusive(0, 1);
    IsStartTime = true;
    HaveToIncrease = false;
    // 5.
    if (NeedTutorial) {
        CollectablesPos = {0, GroupHeight, FirstSlotZ};
        AppearCounter = 3;
        ZOffset = 0;
        SetTutorialCollectables();
        // The tutorial's groups count as the first waves' worth of score.
        for (int& bound : ChangeWaveIndex) bound += 5;
    } else {
        SetFirstCollectables();
    }
    // 6.
    StartAgain();
}

void Spawner::Update() {
    eng::Object* last = LastGround.Get();
    if (last && last->Position().z <= GroundLength) SetNewEnvironment();
}

// ---- groups ---------------------------------------------------------------------------------------

eng::Object* Spawner::PlaceGroup(const std::vector<eng::Template>& templates, int index, eng::Vec3 position) {
    if (index < 0 || static_cast<size_t>(index) >= templates.size() || !templates[index]) return nullptr;
    eng::Object& group =
        eng::World::Current().Instantiate(templates[index], position, eng::CopyRotation::None, EnvironmentParent);
    LastGroup = &group;
    return &group;
}

bool Spawner::LastGroupIsDouble() const {
    const eng::Object* group = LastGroup.Get();
    return group && group->CompareTag(DoubleGroupTag);
}

int Spawner::IsNotInLimitedList(int maxExclusive, int min) {
    int drawn = eng::Random::RangeInclusive(min, maxExclusive - 1);
    if (Contains(LimitedIndexes, LastCollectableRand)) {
        // No two of the limited templates in a row: the first draw is thrown away, and so is every
        // draw that lands on one of them (unless the range holds nothing else).
        bool anyOther = false;
        for (int i = min; i < maxExclusive; ++i) anyOther = anyOther || !Contains(LimitedIndexes, i);
        do {
            drawn = eng::Random::RangeInclusive(min, maxExclusive - 1);
        } while (anyOther && Contains(LimitedIndexes, drawn));
    }
    LastCollectableRand = drawn;
    return drawn;
}

void Spawner::ShuffleCollectables(eng::Vec3 position) {
    // 1. The wave follows the current score.
    const int score = SceneManager::Score;
    const std::array<int, 2>* wave = &Wave_4_Indexes;
    if (score <= ChangeWaveIndex[0] || CreateEasyCubes)
        wave = &Wave_1_Indexes;
    else if (score <= ChangeWaveIndex[1])
        wave = &Wave_2_Indexes;
    else if (score <= ChangeWaveIndex[2])
        wave = &Wave_3_Indexes;
    // 2. Red and blue take turns.
    const std::vector<eng::Template>* templates;
    if (RandColor == 1) {
        templates = &RedLines;
        RandColor = 0;
    } else {
        templates = &BlueLines;
        RandColor = 1;
    }
    // 3.-4.
    const int index = IsNotInLimitedList((*wave)[1] + 1, (*wave)[0] + 1);
    PlaceGroup(*templates, index, position);
}

// ---- stretches ------------------------------------------------------------------------------------

void Spawner::SetFirstCollectables() {
    CollectablesPos = {0, GroupHeight, FirstSlotZ};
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

void Spawner::SetTutorialCollectables() {
    // Easy cubes, then lines, then two harder line groups and one harder cube group, 17 apart. They
    // leave the colour turn and the track-slot counters alone.
    struct Step {
        const std::vector<eng::Template>* Templates;
        int Min, Max;
    };
    const Step steps[] = {
        {&PrimaryCubes, 0, PrimaryCubesIndex[0]},
        {&PrimaryCubes, 0, PrimaryCubesIndex[0]},
        {&PrimaryCubes, 0, PrimaryCubesIndex[0]},
        {&PrimaryLines, 0, PrimaryLinesIndex[0]},
        {&PrimaryLines, 0, PrimaryLinesIndex[0]},
        {&PrimaryLines, 0, PrimaryLinesIndex[0]},
        {&PrimaryLines, PrimaryLinesIndex[0] + 1, PrimaryLinesIndex[1]},
        {&PrimaryLines, PrimaryLinesIndex[1] + 1, PrimaryLinesIndex[2]},
        {&PrimaryCubes, PrimaryCubesIndex[0] + 1, PrimaryCubesIndex[1]},
    };
    float z = FirstSlotZ;
    for (const Step& step : steps) {
        PlaceGroup(*step.Templates, eng::Random::RangeInclusive(step.Min, step.Max), {0, GroupHeight, z});
        z += TrackSlotLength;
    }
}

void Spawner::SetNewEnvironment() {
    eng::Object* last = LastGround.Get();
    if (!last) return;
    const eng::Vec3 p = last->Position();
    eng::World& world = eng::World::Current();
    // 1. The next ground piece becomes the farthest one. Without a ground template nothing new can
    //    come, so the check stops here for good.
    if (!NewGround) {
        LastGround.Reset();
        return;
    }
    LastGround = &world.Instantiate(NewGround, {p.x, p.y, p.z + GroundLength}, eng::CopyRotation::None,
                                    EnvironmentParent);
    // 2. Roadsides; the right one's trees stay through the fight.
    if (LeftGroundSide)
        world.Instantiate(LeftGroundSide, {-RoadsideX, 0, p.z + GroundLength}, eng::CopyRotation::None,
                          EnvironmentParent);
    if (RightGroundSide) {
        eng::Object& right = world.Instantiate(RightGroundSide, {RoadsideX, 0, p.z + GroundLength},
                                               eng::CopyRotation::None, EnvironmentParent);
        if (auto* trees = right.GetInChildren<TreesActivation>(true)) trees->SetEnabled(false);
    }
    // 3.
    CollectablesPos = {0, GroupHeight, static_cast<float>(ZOffset) + NewStretchZ};
    SetNewLineGps(CollectablesPos);
}

void Spawner::SetNewLineGps(eng::Vec3 position) {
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

// ---- countdown ------------------------------------------------------------------------------------

void Spawner::StartAgain() {
    // One countdown at a time.
    StopSequence(timer_);
    timer_ = StartSequence(StartTimer());
}

void Spawner::ShowCount(const char* text) {
    if (!StartText) return;
    if (auto* label = StartText->Get<eng::Text>()) label->Content = text;
    PlayState(StartText, "Increase Animation");
}

eng::Sequence Spawner::StartTimer() {
    // 1.
    if (eng::Camera* camera = eng::Camera::Main()) PlayState(&camera->Owner(), "Camera First State Animation");
    if (playerAnimations) playerAnimations->IdleAnimation();
    if (NeedShowHand) {
        NeedShowHand = false;
        Show(HandImage, true);
    }
    if (SceneManager::ComeBackToGame && playerAnimations) playerAnimations->BlessingAnimation();
    co_await eng::Wait(1);
    // 2.
    Show(StartText, true);
    if (MusicAudio) MusicAudio->PlayOneShot(TimerClip);
    ShowCount("3");
    co_await eng::Wait(1);
    // 3.
    ShowCount("2");
    co_await eng::Wait(1);
    ShowCount("1");
    co_await eng::Wait(1);
    // 4.
    if (activations) activations->SetPlayersPoses();
    ShowCount("GO");
    co_await eng::Wait(0.8f);
    // 5.
    AtStart();
}

void Spawner::AtStart() {
    Show(StartText, false);
    if (playerAnimations) playerAnimations->RunAnimation();
    CameraController::speed = CameraController::SlowSpeed.Get();
    if (MusicAudio) {
        MusicAudio->Stop();
        MusicAudio->Clip = BGClip;
        MusicAudio->SetPlayPosition(0);
        MusicAudio->Play();
    }
    IsStartTime = false;
    SceneManager::ComeBackToGame = false;
    Show(HandImage, false);
    if (HaveToIncrease) {
        CameraController::speed = CameraController::FastSpeed.Get();
        if (activations) activations->IncreaseSpeedSlider();
    } else if (activations) {
        activations->ResetSpeedSlider();
    }
    HaveToIncrease = false;
    NeedShowHand = false;
}

}  // namespace swapline
