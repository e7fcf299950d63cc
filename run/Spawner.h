#pragma once
// Lays the endless track of the single run: ground pieces with their roadsides ahead of the
// runners, each new stretch filled with groups of cubes and lines drawn from the authored
// templates, harder as the score grows; the easy tutorial stretch of the first runs; and the start
// countdown ("3", "2", "1", "GO") that starts the motion and the music.
//
// What it must guarantee:
// - Groups alternate red and blue strictly; the template index follows the wave of the current
//   score, and never follows index 0 or 1 with another 0 or 1.
// - A stretch is laid whenever the farthest ground piece comes within 50 of the origin; a double
//   group ("6Line") fills two track slots of 17, and one that spills over the end of a stretch
//   makes the next stretch two slots long and 17 further ahead.
// - The countdown lasts 4.8 s of game time; the speed chosen at its end follows whether the speed
//   button was pressed during it.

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
class Object;
}

namespace swapline {

class Activations;
class PlayerAnimations;

class Spawner : public eng::Component {
    ENG_COMPONENT(Spawner)
public:
    static constexpr float TrackSlotLength = 17;
    static constexpr float GroundLength = 50;
    static constexpr const char* DoubleGroupTag = "6Line";

    // The countdown runs or the run is over: the speed button leaves the speed alone.
    static constexpr eng::ClassField<bool>& IsStartTime =
        SideFields<SingleRunSide>::Instance.Spawner.IsStartTime;
    // The speed button was pressed during the countdown.
    static constexpr eng::ClassField<bool>& HaveToIncrease =
        SideFields<SingleRunSide>::Instance.Spawner.HaveToIncrease;
    // Force wave 1 (the purple runner's easy cubes).
    static constexpr eng::ClassField<bool>& CreateEasyCubes =
        SideFields<SingleRunSide>::Instance.Spawner.CreateEasyCubes;
    // Show the hand hint at the next countdown.
    static constexpr eng::ClassField<bool>& NeedShowHand =
        SideFields<SingleRunSide>::Instance.Spawner.NeedShowHand;

    // Set in the scene.
    std::vector<eng::Template> RedLines;
    std::vector<eng::Template> BlueLines;
    std::vector<eng::Template> PrimaryCubes;
    std::vector<eng::Template> PrimaryLines;
    eng::Handle<eng::Object> LastGround;
    eng::Template NewGround;
    eng::Template LeftGroundSide;
    eng::Template RightGroundSide;
    eng::Object* HandImage = nullptr;
    eng::Object* EnvironmentParent = nullptr;
    eng::Object* StartText = nullptr;  // a Text with the state "Increase Animation"
    eng::AudioSource* MusicAudio = nullptr;
    const eng::AudioClip* TimerClip = nullptr;
    const eng::AudioClip* BGClip = nullptr;

    // Components of the same object.
    Activations* activations = nullptr;
    PlayerAnimations* playerAnimations = nullptr;

    eng::Vec3 CollectablesPos;
    eng::Handle<eng::Object> LastGroup;
    int RandColor = 0;
    int LastCollectableRand = -1;
    int AppearCounter = 3;
    int ZOffset = 0;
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

    void Awake() override;
    void Start() override;
    void Update() override;

    // Lays the first stretch (five track slots from z 20).
    void SetFirstCollectables();
    // Runs the countdown again (after a continue).
    void StartAgain();

private:
    eng::Object* PlaceGroup(const std::vector<eng::Template>& templates, int index, eng::Vec3 position);
    void ShuffleCollectables(eng::Vec3 position);
    int IsNotInLimitedList(int maxExclusive, int min);
    bool LastGroupIsDouble() const;
    void SetTutorialCollectables();
    void SetNewEnvironment();
    void SetNewLineGps(eng::Vec3 position);
    void ShowCount(const char* text);
    void AtStart();
    eng::Sequence StartTimer();

    eng::SequenceHandle timer_;
};

}  // namespace swapline
