#include "run/Spawner.h"

#include <algorithm>

#include "run/Activations.h"
#include "run/CameraController.h"
#include "run/PlayerAnimations.h"
#include "run/SceneManager.h"
#include "run/TreesActivation.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

namespace {

template <size_t N>
bool Contains(const std::array<int, N>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

static_assert(Spawner::StaticClassName == SingleRunSide::Names::Spawner);
template class SpawnerOf<SingleRunSide>;

bool Spawner::WantsTutorial() {
    return !Prefs().HasKey(keys::BestScore) ||
           Prefs().GetInt(keys::BestScore) < SingleRunSide::SceneManager::ScoreLimitations[0];
}

void Spawner::Start() {
    // Fresh state of the run's track; the start colour is drawn before anything is laid.
    NeedShowHand = false;
    NeedTutorial = WantsTutorial();
    CreateEasyCubes = false;
    LastCollectableRand = -1;
    RandColor = eng::Random::RangeInclusive(0, 1);
    IsStartTime = true;
    HaveToIncrease = false;
    // The first stretch: the tutorial's fixed groups, or drawn ones.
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
    StartAgain();
}

bool Spawner::NewStretchIsDue(const eng::Object& lastGround) const {
    return lastGround.Position().z <= GroundLength;
}

// ---- groups ---------------------------------------------------------------------------------------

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

int Spawner::NextGroupIndex() {
    // The wave follows the current score.
    const int score = SingleRunSide::SceneManager::Score;
    const std::array<int, 2>* wave = &Wave_4_Indexes;
    if (score <= ChangeWaveIndex[0] || CreateEasyCubes)
        wave = &Wave_1_Indexes;
    else if (score <= ChangeWaveIndex[1])
        wave = &Wave_2_Indexes;
    else if (score <= ChangeWaveIndex[2])
        wave = &Wave_3_Indexes;
    // A wave's bounds are exclusive below and inclusive above.
    return IsNotInLimitedList((*wave)[1] + 1, (*wave)[0] + 1);
}

// ---- stretches ------------------------------------------------------------------------------------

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

void Spawner::LayRoadsides(eng::Vec3 p) {
    // The right one's trees stay through the fight.
    eng::World& world = eng::World::Current();
    if (LeftGroundSide)
        world.Instantiate(LeftGroundSide, {-RoadsideX, 0, p.z + GroundLength}, eng::CopyRotation::None,
                          EnvironmentParent);
    if (RightGroundSide) {
        eng::Object& right = world.Instantiate(RightGroundSide, {RoadsideX, 0, p.z + GroundLength},
                                               eng::CopyRotation::None, EnvironmentParent);
        if (auto* trees = right.GetInChildren<TreesActivation>(true)) trees->SetEnabled(false);
    }
}

}  // namespace swapline
