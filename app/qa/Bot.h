#pragma once
// The computer player of the QA runner: plays a side of a run as a player would, for bot runs,
// soak tests and benchmarks. Unless given a BotSide, it plays the side that the present scene has
// for a player (BotSide::ForScene: the player's side of the race in "Level 2", the single run
// elsewhere), and takes the new scene's side when the scene changes.
//
// It sees only what a player sees on the screen:
// - the runner shown in each lane (the shown model of each slot under "Pair", and the side it
//   stands on); a special runner counts as taking every cube, and while it blinks, the red or blue
//   runner it blinks with is the colour it will return to;
// - the cubes and lines ahead of the pair, up to ViewDistance: objects tagged "Red Cube",
//   "Blue Cube", "Red Line", "Blue Line" in the groups that the track carries (and, in a race, the
//   extra cubes laid beside them);
// - how fast the track comes toward it, and which buttons are drawn.
// It acts only as a player does, through the driver: taps on the play area, a finger resting on the
// speed button and lifting from it, and presses of drawn buttons. It never writes fields or prefs.
//
// How it plays:
// - Swapping. For each lane it takes the nearest cube or line ahead (cubes already being touched are
//   past changing). A lane is in danger when that object is a cube of the other colour than the
//   lane's runner. A swap exchanges both lanes, so before swapping it looks at the other lane: a
//   nearer cube there is taken first (it waits), and a cube at about the same distance is weighed
//   with it: it swaps only when fewer cubes go wrong that way, so hearts are kept. A line ahead
//   makes a lane safe from a swap: the line sets the runner's colour anyway.
// - Missing. Each time it must swap for a new cube, it reacts in time with probability Skill;
//   otherwise it reacts late: it does nothing until the cube has been taken (wrong), and taps a
//   human-like moment (LateDelayMin..LateDelayMax) after it, whether or not that tap still helps.
// - The speed button: on clear stretches it sometimes holds it, for 10 to 40 seconds, to raise the
//   score ratio (a rise takes about 20 s of holding). A dense stretch (rows of cubes and lines closer
//   than DenseRowGap) coming near lifts the finger from a young hold; once the gauge it sees is a
//   quarter full, it holds on through for the rise. In a race, a rival that runs ahead (a faster
//   level) is chased with probability Skill: it holds the speed button, whatever lies ahead, until
//   the rival is level again, so that its attacks still reach the rival.
// - Power-ups (a side of the versus run): it gets round to a ready one a while after it is ready,
//   the longer the lower its Skill (up to NoticeDelayMax at skill 0, at once at skill 1), and with
//   probability Skill it aims an attack: it waits until the rival's pair has yet to reach the zone,
//   where a careless press may lay it behind a rival that has run ahead; and it aims the auto-run
//   likewise, starting it just before a group's first gate rather than in the middle of a group.
// - The orange fight (BotFight): volleys of one fire from each end, timed so that the fires meet
//   over an unbroken cube; with probability 1 - Skill a volley is mistimed.
// - Panels: it turns the help pages (the fight's too), declines every continue offer (the offer's
//   cancel), closes the no-video notice, and after a won fight takes the results rather than
//   running on. It never pauses, restarts or leaves the run.
// - Its own random generator is seeded from the run's seed: the game's random draws are the same
//   with or without it, and a run with the same seed and skill repeats frame for frame.
//
// A step looks once and then lets the game run: one frame, or the two frames of a tap or a press.
// A tap spans steps when it must: with one frame left, the finger comes down in it and lifts in the
// first frame of the next step, so a script that runs one frame at a time sees the same game as one
// that runs the same time in one command.
// Looking reuses its buffers: once the run is going it makes no heap allocations.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/qa/BotFight.h"
#include "app/qa/BotSide.h"
#include "app/qa/GameDriver.h"
#include "platform/Handle.h"
#include "platform/Random.h"

namespace eng {
class Button;
class Image;
class Object;
}

namespace swapline::qa {

class Bot {
public:
    // How far ahead of the pair it looks, in track units (the length of about three groups).
    static constexpr float ViewDistance = 60;
    // Rows (cubes and lines at one distance) closer than this call for quick swaps.
    static constexpr float DenseRowGap = 4.5f;
    // How long a late reaction comes after the cube, in seconds of game time.
    static constexpr float LateDelayMin = 0.15f, LateDelayMax = 0.45f;
    // How long after a power-up is ready a player of skill 0 may take to press it, in game seconds.
    static constexpr float NoticeDelayMax = 30;
    // An aimed auto-run starts with the gate this far ahead of the pair, markers before it included.
    static constexpr float GateNearest = 1.5f, GateFarthest = 10;

    struct Counts {
        int64_t Threats = 0;    // cubes it had to swap for, each counted once
        int64_t Late = 0;       // of those, the ones it reacted to too late
        int64_t Swaps = 0;      // taps that swapped the runners (late ones included)
        int64_t Holds = 0;      // times it put a finger on the speed button
        int64_t Presses = 0;    // buttons of panels pressed
        BotFight::Tally Fight;  // the orange fight's presses and volleys
        // Presses of each of the side's power-ups (BotSide::PowerUps, in its order) when ready; for
        // a player that follows the scene, the present scene's side's.
        std::vector<int64_t> PowerUps;
    };

    // Skill is clamped to 0..1. The generator is seeded from seed (the run's seed). It plays the
    // present scene's side, or the given side in every scene.
    Bot(GameDriver& driver, double skill, uint64_t seed);
    Bot(GameDriver& driver, double skill, uint64_t seed, BotSide side);
    // Lifts its finger from the speed button, as Stop.
    ~Bot();
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;

    double Skill() const { return skill_; }
    void SetSkill(double skill);
    const Counts& Done() const { return counts_; }
    bool HoldsSpeedButton() const { return holding_; }

    // Looks, acts and lets the game run at most maxFrames frames (at least 1); framesRun says how
    // many ran. A tap or a press needs two frames: with one left, its finger comes down and the next
    // step lifts it before anything else.
    // Fails only when the game cannot run (it has quit); a press the game refuses is tried again later.
    Result Step(int64_t maxFrames, int64_t& framesRun);
    // Plays that many frames.
    Result Play(int64_t frames);
    // Lifts its fingers: from the speed button if it rests there, and a tap's if it is down (seen in
    // the next frame).
    Result Stop();

private:
    enum class Tint { None, Red, Blue, Any };

    struct Model {
        eng::Object* Object = nullptr;
        Tint Colour = Tint::None;
    };
    struct Slot {
        eng::Handle<eng::Object> Object;
        std::vector<Model> Models;
        Tint LastPlain = Tint::None;
        double PlainSeenAt = -1;
    };
    struct Sighting {
        bool Seen = false;
        bool Cube = false;
        Tint Colour = Tint::None;
        float Distance = 0;
        eng::ObjectId Id;
    };
    struct TrackSample {
        double Time = 0;
        float Z = 0;
    };
    // Samples of the track's place for its speed: 12 frames of 1/60 s are 15 fixed steps of 1/75 s.
    static constexpr int SpeedSamples = 12;
    struct Lane {
        Tint Runner = Tint::None;
        int SlotIndex = -1;
        Sighting Nearest;
    };
    // A button of a panel that the bot answers, by its binding.
    struct PanelButton {
        eng::Handle<eng::Button> Button;
        std::string_view Binding;  // one of side_'s
        std::string Arg;
    };

    void FindScene();
    bool SceneChanged() const;
    void Look();
    void MeasureTrackSpeed(double now);
    Tint SlotTint(Slot& slot, double now);
    bool WantsSwap(eng::ObjectId& threat) const;
    bool DenseAhead() const;
    float GaugeFill() const;  // the speed-up gauge as drawn, 0 when it is not
    bool Running() const { return trackSpeed_ > 0; }
    const PanelButton* DrawnPanelButton() const;

    // A power-up of the side as found in the scene.
    struct PowerUpButton {
        eng::Handle<eng::Button> Button;
        eng::Handle<eng::Image> Indicator;  // its cool-down bar, if it has one
        eng::Handle<eng::Button> Panel;     // the button that opens its panel, if it sits in one
        std::string_view Binding;           // one of side_'s
        std::string Arg;
        bool HasIndicator = false;
        bool InPanel = false;
        bool OnRival = false;
        bool AtGate = false;
        // Since it became ready: when the player gets round to it, and whether it waits to aim.
        double NoticedAt = -1;
        bool Aims = false;
    };
    // Presses the first ready power-up that it has noticed (and, for an aimed attack, whose zone the
    // rival's pair has still to reach), or opens the panel that holds it; false when none is.
    bool PressReadyPowerUp(int64_t maxFrames, int64_t& framesRun, Result& result);
    bool AutoRunning() const;
    // In a race: whether it chases a rival that has run ahead, holding the speed button to keep it
    // within reach of the attacks. Decided each time the rival gets ChaseLead ahead, with
    // probability Skill; a chase lasts until the rival is level again.
    bool Chasing();
    // A line in each lane is the next thing ahead, at one distance and still far enough off for
    // the markers before it.
    bool GateAhead() const;
    // A tap or press whose finger is down: it lifts in the step (and with the checks) it was made for.
    struct OpenTap {
        bool Open = false;
        bool ForSwap = false;  // a tap on the play area: did it swap, once it has lifted?
        int LeftSlot = -1;     // the slot that stood on the left before it
    };

    Result Wait(int64_t& framesRun);
    Result TapToSwap(int64_t maxFrames, int64_t& framesRun);
    Result PressPanel(const PanelButton& button, int64_t maxFrames, int64_t& framesRun);
    // After a tap's first frame: the lift and its frame now when maxFrames leaves room, else later.
    Result LiftAfter(Result begun, int64_t maxFrames, int64_t& framesRun);
    Result EndTap();
    Result SetHold(bool hold);

    GameDriver& driver_;
    BotSide side_;
    bool followsScene_ = false;  // side_ is the present scene's, taken again when the scene changes
    double skill_;
    eng::RandomGenerator random_;
    Counts counts_;

    // What it found in the present scene; found again when the scene changes.
    eng::Handle<eng::Object> sceneMark_;  // the first root of the scene it looked at
    eng::Handle<eng::Object> track_;      // the object that carries the track
    eng::Handle<eng::Object> looseCubes_;  // and the one that carries cubes outside its groups
    eng::Handle<eng::Object> speedButton_;
    eng::Handle<eng::Image> gauge_;  // the speed-up gauge's fill
    std::array<Slot, 2> slots_;
    float runnerDepth_ = 0;  // along the track, for when a runner touches what comes
    std::vector<PanelButton> panelButtons_;
    std::vector<PowerUpButton> powerUps_;
    eng::Handle<eng::Object> autoRunPanel_;
    eng::Handle<eng::Object> rivalPair_;
    float pairZ_ = 0;  // where its own pair stood at the last look
    double nextPowerUpThought_ = 0;
    BotFight fight_;

    // What it saw last.
    std::array<Lane, 2> lanes_;
    std::vector<float> rows_;  // distances of the cubes and lines ahead, for the density look
    bool inReach_ = false;     // a cube or line touches a runner, or will within the next frame
    std::array<TrackSample, SpeedSamples> trackSampleRing_{};
    int trackSamples_ = 0;
    int trackSampleHead_ = 0;
    float trackSpeed_ = 0;      // units per second of game time toward the pair, over the samples
    float lastFrameSpeed_ = 0;  // over the last step alone

    // Reactions.
    eng::ObjectId threat_;     // the cube it decided about last
    eng::ObjectId lateFor_;    // the cube it reacts late to, while it exists
    double lateUntil_ = 0;     // and the delay after it
    bool lateTapDue_ = false;  // the late tap, once the delay is over
    double idleUntil_ = 0;     // real time: after a tap that swapped nothing, or a refused press
    OpenTap tap_;
    bool holding_ = false;
    bool holdKept_ = false;  // this hold has built the gauge up: a dense stretch no longer lifts it
    double holdUntil_ = 0;
    double nextHoldThought_ = 0;
    bool chaseDecided_ = false;  // since the rival last got ahead
    bool chases_ = false;
};

}  // namespace swapline::qa
