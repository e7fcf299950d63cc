// The rules of the runner slots, driven through real trigger contacts: a world that holds only the
// runner pair and its texts, and tagged boxes moved into a runner for one fixed step. No controller
// components are in this world, so what they would draw (icons, bars) is checked in the scene tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/Activations.h"
#include "run/ColoredPlayerCollisions.h"
#include "run/PlayerCollisions.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "scenes/RunnerPair.h"

namespace swapline {
namespace {

constexpr eng::Vec3 Far{100, 0, 0};  // beside the track: touches nothing
// RunFor has the same rate written out as 75, so the two must change together or the timed tests
// drift.
constexpr double FrameSeconds = 1.0 / 75;

// Picks a slot in the helpers below. After a load the left slot shows the red runner and the right
// slot the blue one, and the cases count on that.
enum class Side { Left, Right };

// Gtest builds a new fixture for each test, so the store, the application and the pair start
// fresh. The rule state in SceneManager, Activations, Spawner and PlayerCollisions::IsBlinking is
// static and does not belong to the fixture. A test therefore sets the values it cares about and
// takes the others at their starting values, such as 3 hearts and a ratio of 1.
class PairWorld : public ::testing::Test {
protected:
    // Registers the scene and then loads it. The builder captures this and writes the object
    // pointers and the pair into the fixture, so a second Load() replaces them and pointers kept
    // from before it must not be used.
    void SetUp() override {
        store->SetInt(keys::Sound, 1);
        app.RegisterScene("Pair", [this](eng::World& world) {
            scoreText = &TextObject(world, "ScoreText");
            bigScoreText = &TextObject(world, "BigScoreText");
            plusLeft = &TextObject(world, "PlusTextLeft");
            plusRight = &TextObject(world, "PlusTextRight");
            RunnerPairRefs refs;
            refs.ScoreText = scoreText;
            refs.BigScoreText = bigScoreText;
            refs.PlusTextLeft = plusLeft;
            refs.PlusTextRight = plusRight;
            pair = BuildRunnerPair(world, refs);
        });
        Load();
    }

    // Loads the scene, runs one frame so that the new objects get going, and drains the audio log,
    // so that counts taken later begin after the load.
    void Load() {
        app.LoadSceneNow("Pair");
        Step();
        Audio().Drain();
    }

    // Makes a bare text object for the pair to write to. The world owns it, and the reference is
    // good until the scene is loaded again.
    static eng::Object& TextObject(eng::World& world, const char* name) {
        eng::Object& object = world.Create(name);
        object.Add<eng::Text>();
        return object;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) app.Frame(FrameSeconds);
    }
    // Rounds to the nearest whole frame: 1.5 s is 112.5 frames, and adding 0.5 before the cut
    // gives 113. A plain cast would drop the half frame and could end a run just before the moment
    // a test waits for.
    void RunFor(double seconds) { Step(static_cast<int>(seconds * 75 + 0.5)); }

    eng::Object& Slot(Side side) { return side == Side::Left ? *pair.LeftPlayer : *pair.RightPlayer; }
    PlayerCollisions& Rules(Side side) {
        return side == Side::Left ? *pair.LeftPlayerCollisions : *pair.RightPlayerCollisions;
    }
    // The same RunnerModel value indexes the model arrays of both slots, so a case can name a
    // model once and check it on either side.
    eng::Object& Model(Side side, RunnerModel model) {
        return side == Side::Left ? *pair.LeftPlayers[model] : *pair.RightPlayers[model];
    }

    // The one shown model of a slot, or -1 when not exactly one is shown.
    int ShownModel(Side side) {
        // Minus one covers two outcomes: it stays when no model is shown, and it is returned early
        // when a second shown model turns up. A slot that shows two runners at once therefore
        // fails a comparison with either of them.
        int shown = -1;
        for (int i = 0; i < ModelCount; ++i)
            if (Model(side, static_cast<RunnerModel>(i)).ActiveInHierarchy()) {
                if (shown >= 0) return -1;
                shown = i;
            }
        return shown;
    }

    // A tagged box beside the track, started so that it takes part from the next step.
    eng::Handle<eng::Object> Spawn(std::string_view tag, eng::Vec3 size = {1, 1, 1}) {
        // The tag doubles as the object's name. The result is a handle and not a pointer, because
        // a contact may remove the thing and the tests then check that the handle has become
        // empty.
        eng::Object& thing = app.GetWorld().Create(tag);
        thing.SetTag(tag);
        eng::Collider& collider = thing.Add<eng::Collider>();
        collider.IsTrigger = true;
        collider.Size = size;
        // Placed beside the track before the step below, so that starting the thing cannot already
        // count as a contact.
        thing.SetPosition(Far);
        Step();
        return &thing;
    }
    // Moves the thing into the runner of the slot for one step, then beside the track again.
    void Touch(const eng::Handle<eng::Object>& thing, eng::Object& slot, float x = NAN) {
        // The assertion leaves Touch() alone and not the calling test, so a test that passes a
        // handle to a removed thing records a failure and carries on.
        eng::Object* object = thing.Get();
        ASSERT_NE(object, nullptr);
        eng::Vec3 at = slot.Position() + eng::Vec3{0, 1, 0};
        // NAN stands for "use the slot's own x". It needs isnan, since NaN compares unequal even
        // to itself and an ordinary comparison with the default would not find it.
        if (!std::isnan(x)) at.x = x;
        object->SetPosition(at);
        Step();
        // The handle is asked again because the contact may have removed the thing, which would
        // leave the pointer above dangling. A thing that is still there is moved away and given
        // one step apart, so that the next Touch() is a new contact.
        if (eng::Object* still = thing.Get()) {
            still->SetPosition(Far);
            Step();
        }
    }
    // Does a whole pick-up: spawn, one step of contact, and back beside the track. The returned
    // handle tells whether the contact removed the thing, as it does for cubes but not for fire
    // met by a red or blue runner.
    eng::Handle<eng::Object> Take(std::string_view tag, Side side) {
        eng::Handle<eng::Object> thing = Spawn(tag);
        Touch(thing, Slot(side));
        return thing;
    }

    // Fires the purple milestone from the left slot: both slots turn purple for 17 s.
    void StartPurple() {
        // One below the purple milestone: at ratio 1 the red cube brings the score to 30. The left
        // slot must still show red and have its purple milestone unspent, or the assertion below
        // fails.
        SceneManager::Score = 29;
        Take("Red Cube", Side::Left);
        ASSERT_EQ(ShownModel(Side::Left), PurpleModel);
    }

    // The cast is not checked at run time. It holds as long as the application, given empty
    // Services, uses the recording output; passing another audio service in would make it
    // undefined behaviour.
    eng::RecordingAudioOutput& Audio() { return static_cast<eng::RecordingAudioOutput&>(app.Audio()); }
    // Counts the one-shot plays of a clip by one slot since the last drain. A missing clip is
    // reported as a failure and gives -1, which no expected count equals, instead of being
    // dereferenced.
    int PlayCount(Side side, const eng::AudioClip* clip) {
        if (!clip) {
            ADD_FAILURE() << "clip missing";
            return -1;
        }
        int count = 0;
        // Events carry the name of the object that played them, so the sounds of the two slots can
        // be told apart only while the slots have different names.
        for (const eng::AudioEvent& e : Audio().Events())
            if (e.Source == Slot(side).Name() && e.Clip == clip->Name && e.Event == "once") ++count;
        return count;
    }

    // Returns a reference into the rules, so the flag can be set as well as read. The default
    // branch takes the orange runner, but red and blue would land there too, so pass special
    // runners only.
    static bool& MilestoneFlag(PlayerCollisions& rules, RunnerModel runner) {
        switch (runner) {
            case PurpleModel:
                return rules.CanActivePurple;
            case GreenModel:
                return rules.CanActiveGreen;
            case BlackModel:
                return rules.CanActiveBlack;
            default:
                return rules.CanActiveOrange;
        }
    }

    // Runs frames until the game time is that many seconds past the given moment.
    void RunUntil(double since, double seconds) {
        while (eng::Time::GameTime() - since < seconds - 1e-6) Step();
    }

    // A child with the name anywhere below the object.
    static eng::Object* Below(eng::Object& object, std::string_view name) { return object.FindChild(name); }

    // A missing object or animator gives a text of its own. The plus label test expects an empty
    // state for the label that did not play, and a label without an animator must not pass for
    // that.
    static std::string State(eng::Object* object) {
        eng::Animator* animator = object ? object->Get<eng::Animator>() : nullptr;
        return animator ? animator->CurrentState() : std::string("<no animator>");
    }

    // The order of these three matters. The binding takes a raw pointer to the store, and members
    // are destroyed in reverse order, so the application goes first, then the binding, and the
    // store last.
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
    PrefsStore::Binding binding{store.get()};
    eng::Application app{eng::Application::Services{}};
    // Filled by the scene builder at each load. Its pointers refer to objects of the loaded world
    // and are not owned here.
    RunnerPair pair;
    eng::Object* scoreText = nullptr;
    eng::Object* bigScoreText = nullptr;
    eng::Object* plusLeft = nullptr;
    eng::Object* plusRight = nullptr;
};

// ---- the pair as built ------------------------------------------------------------------------------

TEST_F(PairWorld, BuildsTwoSlotsWithOneShownRunnerAndEveryClip) {
    EXPECT_EQ(pair.Pair->Name(), "Pair");
    EXPECT_EQ(pair.MiddlePoint->Parent(), pair.Pair);
    EXPECT_EQ(pair.LeftPlayer->Name(), "LeftPlayer");
    EXPECT_EQ(pair.RightPlayer->Name(), "RightPlayer");
    EXPECT_EQ(pair.LeftPlayers[OrangeModel]->Name(), "Left Orange Runner");
    EXPECT_EQ(pair.RightPlayers[GreenModel]->Name(), "Right Green Runner");
    EXPECT_EQ(ShownModel(Side::Left), RedModel);
    EXPECT_EQ(ShownModel(Side::Right), BlueModel);
    EXPECT_EQ(Rules(Side::Left).playerCollisions, &Rules(Side::Right));
    EXPECT_EQ(Rules(Side::Right).playerCollisions, &Rules(Side::Left));
    // The tests below index this list up to 5: 1 is the colour after a hit, and 2 to 5 are purple,
    // green, black and orange. A shorter list would make them read past its end.
    EXPECT_GE(Rules(Side::Left).ScoreColors.size(), 6u);
    for (Side side : {Side::Left, Side::Right}) {
        PlayerCollisions& rules = Rules(side);
        for (const eng::AudioClip* clip :
             {rules.CollectClip, rules.HitClip, rules.ChangeColorClip, rules.AppearOrangeClip,
              rules.ExplosionClip, rules.ShildClip, rules.MagnetClip, rules.DidClip})
            EXPECT_NE(clip, nullptr);
        for (int i = 0; i < ModelCount; ++i) {
            eng::Animator* animator = Model(side, static_cast<RunnerModel>(i)).Get<eng::Animator>();
            ASSERT_NE(animator, nullptr);
            // States are looked up by name, so a renamed or missing one shows up here, for each of
            // the models on both sides, and not later as a runner that stands still.
            for (const char* state : {"Run In Place", "Idle", "Die 0", "Blessing Player Animation",
                                      "Walk In Place 0", "Attack 01"})
                EXPECT_TRUE(animator->HasState(state)) << state;
        }
    }
    EXPECT_EQ(scoreText->Get<eng::Text>()->Content, "0");
}

// ---- cubes ------------------------------------------------------------------------------------------

struct RightCubeCase {
    // Also serves as the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its suite. The same goes for Name in the case structs
    // below.
    const char* Name;
    Side Taker;
    const char* Tag;
    int Ratio;
};
// Gtest finds this overload through the argument's namespace and prints the case by name in its
// messages. Without it the struct would be shown as raw bytes.
void PrintTo(const RightCubeCase& c, std::ostream* out) { *out << c.Name; }

// Joins the pair fixture with a parameter, so SetUp() runs again for each case and no case sees
// the score or cubes of another.
class RightCube : public PairWorld, public ::testing::WithParamInterface<RightCubeCase> {};

// A cube of the runner's own colour adds the current ratio to the score, updates the text, plays
// the collect clip once and is removed. It clears the hit marks of the slot that took it, while
// the other slot keeps its own.
TEST_P(RightCube, AddsTheRatioAndClearsOnlyTheTakersHitMarks) {
    const RightCubeCase& c = GetParam();
    const Side other = c.Taker == Side::Left ? Side::Right : Side::Left;
    // Starts at 12 so that neither case comes near 30, where a milestone would change the runners
    // and the text colours.
    SceneManager::Score = 12;
    Activations::ScoreRatio = c.Ratio;
    // Sets the four marks by hand first. Without that, a mark that was false from the start would
    // look the same as one that the cube cleared.
    for (Side side : {Side::Left, Side::Right})
        Rules(side).HitedPlayerIsRed = Rules(side).HitedPlayerIsBlue = true;

    eng::Handle<eng::Object> cube = Take(c.Tag, c.Taker);

    EXPECT_FALSE(cube) << "the cube is removed";
    EXPECT_EQ(SceneManager::Score, 12 + c.Ratio);
    EXPECT_EQ(scoreText->Get<eng::Text>()->Content, std::to_string(12 + c.Ratio));
    EXPECT_EQ(State(scoreText), "Increase Animation");
    EXPECT_EQ(PlayCount(c.Taker, Rules(c.Taker).CollectClip), 1);
    EXPECT_FALSE(Rules(c.Taker).HitedPlayerIsRed);
    EXPECT_FALSE(Rules(c.Taker).HitedPlayerIsBlue);
    EXPECT_TRUE(Rules(other).HitedPlayerIsRed);
    EXPECT_TRUE(Rules(other).HitedPlayerIsBlue);
}

// From 12 the first case ends at 13 and the second at 15, which shows that the ratio is added and
// not a fixed 1.
INSTANTIATE_TEST_SUITE_P(Cubes, RightCube,
                         ::testing::Values(RightCubeCase{"RedRunnerRedCube", Side::Left, "Red Cube", 1},
                                           RightCubeCase{"BlueRunnerBlueCube", Side::Right, "Blue Cube", 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

// While purple is shown, red and blue cubes both count as right: 30 becomes 32 after the two.
// Unlike a red runner's right cube, they leave the hit marks as they are.
TEST_F(PairWorld, ASpecialRunnerCountsBothCubesAndKeepsTheHitMarks) {
    StartPurple();
    const int score = SceneManager::Score;
    // Set after StartPurple(), because the red cube taken there by the red runner would have
    // cleared it again.
    Rules(Side::Left).HitedPlayerIsRed = true;
    Take("Blue Cube", Side::Left);
    Take("Red Cube", Side::Left);
    EXPECT_EQ(SceneManager::Score, score + 2);
    EXPECT_TRUE(Rules(Side::Left).HitedPlayerIsRed);
    EXPECT_EQ(ShownModel(Side::Left), PurpleModel);
}

// One starting situation for a cube of the other colour, and the hearts, shields, score and effect
// it should leave behind.
struct WrongCubeCase {
    const char* Name;
    Side Taker;
    const char* Tag;
    int Shields;
    bool Blinking;
    // Expected
    int Lifes;
    int ShieldsLeft;
    int Score;               // from 12, ratio 1
    const char* EffectName;  // left below the slot for a while, "" for none
    // Lifetime of the effect in seconds; it is not read in a case that names no effect.
    float EffectSeconds;
};
void PrintTo(const WrongCubeCase& c, std::ostream* out) { *out << c.Name; }

class WrongCube : public PairWorld, public ::testing::WithParamInterface<WrongCubeCase> {};

// The outcome depends on two things: blinking makes the cube count as right, otherwise a shield is
// used up if there is one, and failing that a heart goes. In each of these cases the cube is
// removed and the mark of the runner's own colour is set.
TEST_P(WrongCube, CostsAHeartOrAShieldOrCountsWhileBlinking) {
    const WrongCubeCase& c = GetParam();
    store->SetInt(keys::ShildNum, c.Shields);
    SceneManager::Score = 12;
    // Set by hand, with no special runner ending. This isolates the effect of the flag from the
    // blink animation that normally goes with it.
    PlayerCollisions::IsBlinking = c.Blinking;
    PlayerCollisions& rules = Rules(c.Taker);
    const bool redRunner = c.Taker == Side::Left;  // the left slot is red, the right one blue

    eng::Handle<eng::Object> cube = Take(c.Tag, c.Taker);

    EXPECT_FALSE(cube);
    EXPECT_EQ(SceneManager::Lifes, c.Lifes);
    EXPECT_EQ(store->GetInt(keys::ShildNum), c.ShieldsLeft);
    EXPECT_EQ(SceneManager::Score, c.Score);
    EXPECT_EQ(rules.HitedPlayerIsRed, redRunner) << "the hit mark stays set in every case";
    EXPECT_EQ(rules.HitedPlayerIsBlue, !redRunner);
    if (*c.EffectName) {
        eng::Object* effect = Below(Slot(c.Taker), c.EffectName);
        ASSERT_NE(effect, nullptr);
        // Keeps a handle before time moves on, since the raw pointer is of no use once the effect
        // has been removed.
        eng::Handle<eng::Object> effectHandle = effect;
        // Brackets the end of the effect. One of 1.5 s must still be there about 1.4 s after the
        // contact and be gone about 0.2 s later; for the shield's 0.7 s the two checks fall near
        // 0.6 s and 0.8 s.
        RunFor(c.EffectSeconds - 0.1);
        EXPECT_TRUE(effectHandle);
        RunFor(0.2);
        EXPECT_FALSE(effectHandle) << "removed by its own timer";
    }
}

// Each run starts with 3 hearts and a score of 12. Without a shield that becomes 2 hearts and
// score 0. With 2 shields one is used and hearts and score stay. While blinking the score goes to
// 13 and both shields are left, so blinking is decided before shields.
INSTANTIATE_TEST_SUITE_P(
    Cubes, WrongCube,
    ::testing::Values(WrongCubeCase{"RedRunnerNoShieldLosesAHeart", Side::Left, "Blue Cube", 0, false, 2, 0,
                                    0, "Blue Hit Particle", 1.5f},
                      WrongCubeCase{"BlueRunnerNoShieldLosesAHeart", Side::Right, "Red Cube", 0, false, 2, 0,
                                    0, "Red Hit Particle", 1.5f},
                      WrongCubeCase{"ShieldAbsorbsTheCube", Side::Left, "Blue Cube", 2, false, 3, 1, 12,
                                    "Shield Particle", 0.7f},
                      WrongCubeCase{"BlinkingCountsItAsRight", Side::Right, "Red Cube", 2, true, 3, 2, 13, "",
                                    0}),
    [](const auto& info) { return std::string(info.param.Name); });

// Losing a heart while others remain ends the current count: the score is kept as the maximum if
// it is higher, drops to 0, and both texts take the hit colour.
TEST_F(PairWorld, AHitThatLeavesHeartsStartsTheScoreAgainInTheHitColour) {
    SceneManager::Score = 45;
    // Below the score on purpose, so that the change from 20 to 45 shows the maximum being raised.
    SceneManager::MaxScore = 20;
    PlayerCollisions& left = Rules(Side::Left);
    // The milestones are spent by hand, because flags that were still set could not show that the
    // hit rearms three of them and leaves orange alone.
    left.CanActivePurple = left.CanActiveGreen = left.CanActiveBlack = left.CanActiveOrange = false;

    Take("Blue Cube", Side::Left);

    const eng::Color hitColour = left.ScoreColors[1];
    EXPECT_EQ(SceneManager::Score, 0);
    EXPECT_EQ(SceneManager::MaxScore, 45);
    EXPECT_EQ(scoreText->Get<eng::Text>()->Content, "0");
    EXPECT_EQ(scoreText->Get<eng::Text>()->TextColor, hitColour);
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->Content, "0");
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->TextColor, hitColour);
    EXPECT_EQ(State(bigScoreText), "Big Text Animation");
    EXPECT_EQ(PlayCount(Side::Left, left.HitClip), 1);
    EXPECT_TRUE(app.Shake().Active);
    EXPECT_TRUE(left.CanActivePurple && left.CanActiveGreen && left.CanActiveBlack);
    EXPECT_FALSE(left.CanActiveOrange) << "the orange runner comes once per scene";
}

// Hearts of the run and saved extra hearts, before and after one hit. In the rows below the score
// is kept exactly when both numbers end at 0.
struct HeartCase {
    int Lifes, ExtraHearts;
    int LifesAfter, ExtraHeartsAfter;
    bool ScoreKept;
    bool HandShown;  // Spawner.NeedShowHand copies IsSpeedingUp once the run's own hearts are gone
};
void PrintTo(const HeartCase& c, std::ostream* out) {
    *out << c.Lifes << " hearts and " << c.ExtraHearts << " extra, then " << c.LifesAfter << " and "
         << c.ExtraHeartsAfter;
}

class Hearts : public PairWorld, public ::testing::WithParamInterface<HeartCase> {};

// A hit takes from the run's own hearts first and touches the saved extra hearts only when there
// are none left. Neither count goes below 0.
TEST_P(Hearts, OwnHeartsFirstThenExtraHeartsForGood) {
    const HeartCase& c = GetParam();
    SceneManager::Lifes = c.Lifes;
    store->SetInt(keys::ExteaHeartsNum, c.ExtraHearts);
    SceneManager::Score = 75;
    // True, so that a copy into Spawner::NeedShowHand can be seen. With false, a hit that copies
    // the flag and one that leaves it alone would give the same result.
    Activations::IsSpeedingUp = true;

    Take("Blue Cube", Side::Left);

    EXPECT_EQ(SceneManager::Lifes, c.LifesAfter);
    EXPECT_EQ(store->GetInt(keys::ExteaHeartsNum), c.ExtraHeartsAfter);
    EXPECT_EQ(SceneManager::Score, c.ScoreKept ? 75 : 0);
    EXPECT_EQ(Spawner::NeedShowHand, c.HandShown);
}

// Take 1 heart and 2 extras: the hit leaves 0 and 2, the score resets, and the hand is not shown,
// since a heart of the run was still there when the cube hit. From 0 and 2 it leaves 0 and 1, and
// now the hand flag is copied.
INSTANTIATE_TEST_SUITE_P(Cubes, Hearts,
                         ::testing::Values(HeartCase{3, 0, 2, 0, false, false},  // an own heart, score resets
                                           HeartCase{1, 0, 0, 0, true, false},   // the last heart
                                           HeartCase{1, 2, 0, 2, false, false},  // own heart, extras remain
                                           HeartCase{0, 2, 0, 1, false, true},   // an extra heart spent
                                           HeartCase{0, 1, 0, 0, true, true},    // the last extra heart
                                           HeartCase{0, 0, 0, 0, true, true}),   // never below 0
                         [](const auto& info) {
                             // The name is built from the starting counts, for example
                             // 1Hearts2Extra, so two cases may not start with the same pair.
                             return std::to_string(info.param.Lifes) + "Hearts" +
                                    std::to_string(info.param.ExtraHearts) + "Extra";
                         });

// On the last heart nothing resets: the score stays for a possible continue, and the hit slot
// marks the milestones it has already passed as spent instead of rearming them.
TEST_F(PairWorld, TheLastHeartKeepsTheScoreAndSpendsThePassedMilestonesOfTheHitSlot) {
    SceneManager::Lifes = 1;
    SceneManager::Score = 70;  // exactly the green milestone: passed too

    Take("Blue Cube", Side::Left);

    PlayerCollisions& left = Rules(Side::Left);
    EXPECT_EQ(SceneManager::Score, 70);
    // At 70 the purple milestone (30) and the green one (70) count as passed, while black (200)
    // and orange (500) stay open.
    EXPECT_FALSE(left.CanActivePurple);
    EXPECT_FALSE(left.CanActiveGreen);
    EXPECT_TRUE(left.CanActiveBlack);
    EXPECT_TRUE(left.CanActiveOrange);

    // After a continue the passed milestones stay spent on the hit slot...
    SceneManager::Lifes = 1;
    Take("Red Cube", Side::Left);
    EXPECT_EQ(SceneManager::Score, 71);
    EXPECT_EQ(ShownModel(Side::Left), RedModel);
    // ... but the other slot was not hit, and fires them for both.
    Take("Blue Cube", Side::Right);
    // The blue cube makes 72, and the right slot still has purple and green unspent. Green is the
    // later of the two, so it is the one left showing on both slots.
    EXPECT_EQ(ShownModel(Side::Left), GreenModel);
    EXPECT_EQ(ShownModel(Side::Right), GreenModel);
}

// ---- milestones -------------------------------------------------------------------------------------

struct MilestoneCase {
    const char* Name;
    int ScoreBefore;  // one below the milestone; the earlier milestones are spent
    RunnerModel Runner;
    // Index into ScoreColors, used for both the score text and the big text.
    size_t ColourIndex;
    const char* BigText;
    const char* SlotEffect;   // below the slot, "" for none
    const char* ModelEffect;  // below the special model, "" for none
};
void PrintTo(const MilestoneCase& c, std::ostream* out) { *out << c.Name; }

class Milestone : public PairWorld, public ::testing::WithParamInterface<MilestoneCase> {};

// One right cube taken by the left slot must change both slots: the same model is shown, both are
// coloured, and the milestone is spent on both, so that the right slot cannot fire it again.
TEST_P(Milestone, TurnsBothSlotsAndSpendsTheMilestoneOnBoth) {
    const MilestoneCase& c = GetParam();
    for (Side side : {Side::Left, Side::Right}) {
        PlayerCollisions& rules = Rules(side);
        // Leaves the tested milestone and the later ones open and spends the earlier ones. At 200,
        // for example, purple and green are passed as well and would fire first. The orange case
        // spends the other three, and the orange flag keeps its value from the load.
        rules.CanActivePurple = c.Runner == PurpleModel;
        rules.CanActiveGreen = c.Runner == PurpleModel || c.Runner == GreenModel;
        rules.CanActiveBlack = c.Runner != OrangeModel;
    }
    SceneManager::Score = c.ScoreBefore;

    Take("Red Cube", Side::Left);

    const eng::Color colour = Rules(Side::Left).ScoreColors[c.ColourIndex];
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->Content, c.BigText);
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->TextColor, colour);
    EXPECT_EQ(scoreText->Get<eng::Text>()->TextColor, colour);
    for (Side side : {Side::Left, Side::Right}) {
        SCOPED_TRACE(side == Side::Left ? "left" : "right");
        PlayerCollisions& rules = Rules(side);
        EXPECT_EQ(ShownModel(side), c.Runner);
        EXPECT_TRUE(rules.IsColored);
        EXPECT_FALSE(MilestoneFlag(rules, c.Runner)) << "spent on both slots";
        if (*c.SlotEffect) {
            EXPECT_NE(Below(Slot(side), c.SlotEffect), nullptr) << c.SlotEffect;
        }
        if (*c.ModelEffect) {
            EXPECT_NE(Below(Model(side, c.Runner), c.ModelEffect), nullptr) << c.ModelEffect;
        }
    }
    // Each special runner has its own effect on the run, and these checks also show that the
    // others stay off: easy cubes for purple, the magnet for green, and for orange the wave,
    // during which the pair cannot move.
    EXPECT_EQ(Spawner::CreateEasyCubes, c.Runner == PurpleModel);
    EXPECT_EQ(SceneManager::MagnetIsOn, c.Runner == GreenModel);
    EXPECT_EQ(SceneManager::IsOrangeWave, c.Runner == OrangeModel);
    EXPECT_EQ(PlayerMovement::CanMove, c.Runner != OrangeModel);
    if (c.Runner == OrangeModel) {
        EXPECT_EQ(scoreText->Get<eng::Text>()->Content, "");
    }
}

// Each starting score is one short, so the cube at ratio 1 lands exactly on the milestone: 29
// becomes 30, 69 becomes 70. This checks that reaching the number is enough and that it need not
// be exceeded.
INSTANTIATE_TEST_SUITE_P(
    Milestones, Milestone,
    ::testing::Values(MilestoneCase{"Purple", 29, PurpleModel, 2, "30", "Shield Particle", ""},
                      MilestoneCase{"Green", 69, GreenModel, 3, "70", "", ""},
                      MilestoneCase{"Black", 199, BlackModel, 4, "200", "Fast Run Particle", ""},
                      MilestoneCase{"Orange", 499, OrangeModel, 5, "500", "", "Spot Light"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A high ratio can jump over two milestones at once: 25 plus 50 is 75, past both 30 and 70. They
// fire in order, and the second ends the first completely, including its bubble and the easy
// cubes.
TEST_F(PairWorld, TwoMilestonesOnOneCubeTheLaterReplacesTheEarlierAndTheSlotsReturnBlue) {
    SceneManager::Score = 25;
    Activations::ScoreRatio = 50;
    Take("Red Cube", Side::Left);  // 75: purple, then green

    for (Side side : {Side::Left, Side::Right}) EXPECT_EQ(ShownModel(side), GreenModel);
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->Content, "70");
    EXPECT_FALSE(Rules(Side::Left).ShildParticle) << "the purple bubble went with the purple runner";
    EXPECT_FALSE(Spawner::CreateEasyCubes);
    // Purple's own clip, then its end effect on each slot.
    EXPECT_EQ(PlayCount(Side::Left, Rules(Side::Left).ShildClip), 2);
    // One fewer than on the left, because purple's starting clip is played by the slot that took
    // the cube, while the end effect sounds on both.
    EXPECT_EQ(PlayCount(Side::Right, Rules(Side::Right).ShildClip), 1);
    EXPECT_EQ(PlayCount(Side::Left, Rules(Side::Left).MagnetClip), 1);

    // Just past green's 15 s. Purple's 17 s were cut short by green and must not bring anything
    // back.
    RunFor(15.1);
    // Green started while no red model was shown, so neither slot goes back to red.
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_EQ(ShownModel(side), BlueModel);
        EXPECT_FALSE(Rules(side).IsColored);
    }
}

// A special runner with the score just below its milestone and the total time it stays, blinking
// included.
struct TimelineCase {
    const char* Name;
    RunnerModel Runner;
    int ScoreBefore;
    double Seconds;
};
void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.Name; }

class SpecialTimeline : public PairWorld, public ::testing::WithParamInterface<TimelineCase> {};

// Follows one special runner from its first frame to its end by checking just before and just
// after each expected change. The order of the checks is the order of time, since RunUntil() can
// only move forward.
TEST_P(SpecialTimeline, ShownAloneThenBlinksForTheLastFourSeconds) {
    const TimelineCase& c = GetParam();
    for (Side side : {Side::Left, Side::Right}) {
        // Leaves just the tested milestone open, so that a passed one cannot start a second runner
        // with its own timing. Orange needs no change, as the highest score here is 200.
        Rules(side).CanActivePurple = c.Runner == PurpleModel;
        Rules(side).CanActiveGreen = c.Runner == GreenModel;
        Rules(side).CanActiveBlack = c.Runner == BlackModel;
    }
    SceneManager::Score = c.ScoreBefore;
    Take("Red Cube", Side::Left);
    // The runner appeared in the contact step; Take() ran one more frame since.
    const double shownAt = eng::Time::GameTime() - FrameSeconds;
    // Purple lasts 17 s, so it blinks from 13 s; green and black last 15 s and blink from 11 s.
    const double blinkAt = c.Seconds - 4;

    RunUntil(shownAt, blinkAt - 0.1);
    EXPECT_EQ(ShownModel(Side::Left), c.Runner);
    EXPECT_FALSE(PlayerCollisions::IsBlinking);
    if (c.Runner == BlackModel) {
        EXPECT_TRUE(Rules(Side::Left).FastRunParticle);
    }

    RunUntil(shownAt, blinkAt + 0.1);  // first half of the first blink: the colour to return to
    EXPECT_TRUE(PlayerCollisions::IsBlinking);
    EXPECT_EQ(ShownModel(Side::Left), RedModel);
    EXPECT_EQ(ShownModel(Side::Right), BlueModel);
    if (c.Runner == BlackModel) {
        EXPECT_FALSE(Rules(Side::Left).FastRunParticle) << "the fast run ends at the blink";
    }

    RunUntil(shownAt, blinkAt + 0.35);  // second half: the special runner again
    EXPECT_EQ(ShownModel(Side::Left), c.Runner);

    // The magnet lets go 2 s before the green runner ends.
    RunUntil(shownAt, c.Seconds - 2.1);
    // For green this is at 12.9 s, with the magnet still on, and the next check is at 13.1 s, with
    // it off. For purple and black the magnet must be off at both moments.
    EXPECT_EQ(SceneManager::MagnetIsOn, c.Runner == GreenModel);
    RunUntil(shownAt, c.Seconds - 1.9);
    EXPECT_FALSE(SceneManager::MagnetIsOn);
    EXPECT_TRUE(PlayerCollisions::IsBlinking);

    // Each wait ends in the first frame past it, so the 17 waits may run a little over.
    RunUntil(shownAt, c.Seconds + 0.2);
    EXPECT_FALSE(PlayerCollisions::IsBlinking);
    EXPECT_FALSE(Spawner::CreateEasyCubes);
    EXPECT_EQ(ShownModel(Side::Left), RedModel);
    EXPECT_EQ(ShownModel(Side::Right), BlueModel);
    EXPECT_FALSE(Rules(Side::Left).IsColored);
    EXPECT_FALSE(Rules(Side::Left).ShildParticle);
}

INSTANTIATE_TEST_SUITE_P(Milestones, SpecialTimeline,
                         ::testing::Values(TimelineCase{"Purple", PurpleModel, 29, 17},
                                           TimelineCase{"Green", GreenModel, 69, 15},
                                           TimelineCase{"Black", BlackModel, 199, 15}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Rearming belongs to the slot that was hit. The other slot stays spent and so cannot start a
// runner itself, though it still turns when the rearmed slot fires.
TEST_F(PairWorld, HitsRearmPurpleGreenAndBlackOnTheHitSlotOnly) {
    for (Side side : {Side::Left, Side::Right}) {
        PlayerCollisions& rules = Rules(side);
        rules.CanActivePurple = rules.CanActiveGreen = rules.CanActiveBlack = rules.CanActiveOrange = false;
    }
    Take("Blue Cube", Side::Left);  // a heart lost, hearts remain
    EXPECT_TRUE(Rules(Side::Left).CanActivePurple && Rules(Side::Left).CanActiveGreen &&
                Rules(Side::Left).CanActiveBlack);
    EXPECT_FALSE(Rules(Side::Left).CanActiveOrange);
    EXPECT_FALSE(Rules(Side::Right).CanActivePurple || Rules(Side::Right).CanActiveGreen ||
                 Rules(Side::Right).CanActiveBlack);

    // The right slot's blue cube makes 41, past 30, yet nothing fires as its milestones are spent.
    // The left slot's red cube then makes 42 and starts purple on both.
    SceneManager::Score = 40;
    Take("Blue Cube", Side::Right);
    EXPECT_EQ(ShownModel(Side::Right), BlueModel) << "the slot that was not hit fires nothing";
    Take("Red Cube", Side::Left);
    EXPECT_EQ(ShownModel(Side::Left), PurpleModel) << "the first right cube of the re-armed slot fires";
    EXPECT_EQ(ShownModel(Side::Right), PurpleModel);
}

// Rearming follows the same rule with the later, higher scores: a slot needs a hit before it fires
// again, and a hit does not bring orange back.
TEST_F(PairWorld, AfterTheFightOnlyARearmedSlotFiresTheNewMilestonesAndOrangeNeverAgain) {
    // As after an orange fight: every milestone spent, then the later milestone scores loaded.
    for (Side side : {Side::Left, Side::Right}) {
        PlayerCollisions& rules = Rules(side);
        rules.CanActivePurple = rules.CanActiveGreen = rules.CanActiveBlack = rules.CanActiveOrange = false;
    }
    // The shared limits must be replaced before the two calls below, which load them into the
    // slots. In the other order the slots would keep the earlier scores.
    SceneManager::ScoreLimitations = SceneManager::ScoreLimitation2.Get();
    Rules(Side::Left).SetScoreLimitations();
    Rules(Side::Right).SetScoreLimitations();
    EXPECT_EQ(Rules(Side::Left).PurpleScore, 580);
    EXPECT_EQ(Rules(Side::Right).BlackScore, 800);
    EXPECT_EQ(PlayerCollisions::OrangeScore, 1400);

    // Above the orange score of 1400, so each of the four milestones is passed by number and only
    // the spent flags hold them back.
    SceneManager::Score = 1500;
    Take("Blue Cube", Side::Right);
    EXPECT_EQ(ShownModel(Side::Right), BlueModel) << "nothing is re-armed yet";

    Take("Blue Cube", Side::Left);  // a hit re-arms the left slot and resets the score
    // Set again because the hit on the line before took the score back to 0. The next cube makes
    // 1501, past 580 and 800 in one go.
    SceneManager::Score = 1500;
    Take("Red Cube", Side::Left);
    // Purple, green and black fire in turn, each replacing the one before; orange stays spent.
    EXPECT_EQ(ShownModel(Side::Left), BlackModel);
    EXPECT_EQ(ShownModel(Side::Right), BlackModel);
    EXPECT_EQ(bigScoreText->Get<eng::Text>()->Content, "800");
    EXPECT_FALSE(SceneManager::IsOrangeWave);
}

// ---- lines ------------------------------------------------------------------------------------------

struct LineCase {
    const char* Name;
    Side First;
    const char* Tag;
    RunnerModel FirstAfter;
    bool Retagged;
    RunnerModel SecondAfter;  // the other runner, when the line is moved on to it
};
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.Name; }

class Line : public PairWorld, public ::testing::WithParamInterface<LineCase> {};

// A line of the other colour turns the first runner and is then tagged as passed, so the second
// runner goes through it unchanged. A line of the runner's own colour keeps its tag and still
// works on the second one.
TEST_P(Line, TurnsTheRunnerOnceAndTheOtherRunnerMeetsAPassedLine) {
    const LineCase& c = GetParam();
    const Side second = c.First == Side::Left ? Side::Right : Side::Left;
    for (Side side : {Side::Left, Side::Right})
        Rules(side).HitedPlayerIsRed = Rules(side).HitedPlayerIsBlue = true;

    eng::Handle<eng::Object> line = Spawn(c.Tag);
    Touch(line, Slot(c.First));

    EXPECT_EQ(ShownModel(c.First), c.FirstAfter);
    // The line is not removed by the contact, so the handle can still be followed here.
    EXPECT_EQ(line->Tag(), c.Retagged ? "Passed" : c.Tag);
    // Any line contact of a red or blue runner clears the hit marks of both slots.
    EXPECT_FALSE(Rules(Side::Left).HitedPlayerIsRed || Rules(Side::Right).HitedPlayerIsBlue);
    if (c.Retagged) {
        EXPECT_EQ(PlayCount(c.First, Rules(c.First).ChangeColorClip), 1);
        eng::Object* appear = Below(Model(c.First, c.FirstAfter), "Appear Particle");
        ASSERT_NE(appear, nullptr) << "the appear effect rides on the model just shown";
        eng::Handle<eng::Object> appearHandle = appear;
        // Past the lifetime of the appear effect, which must be gone by then.
        RunFor(2.1);
        EXPECT_FALSE(appearHandle);
    }

    // The first contact cleared the marks, so they are set again to see whether the second contact
    // clears them.
    Rules(second).HitedPlayerIsRed = Rules(second).HitedPlayerIsBlue = true;
    Touch(line, Slot(second));
    EXPECT_EQ(ShownModel(second), c.SecondAfter);
    EXPECT_EQ(Rules(second).HitedPlayerIsBlue, c.Retagged) << "only a passed line leaves the marks alone";
}

// In the first case the red runner turns blue on the blue line and retags it, and the right runner
// stays blue with its marks kept. In the third the red runner meets red, nothing is retagged, and
// the blue runner then turns red and loses its marks.
INSTANTIATE_TEST_SUITE_P(
    Lines, Line,
    ::testing::Values(LineCase{"RedRunnerBlueLine", Side::Left, "Blue Line", BlueModel, true, BlueModel},
                      LineCase{"BlueRunnerRedLine", Side::Right, "Red Line", RedModel, true, RedModel},
                      // Not retagged: the blue runner meets it afterwards and turns red.
                      LineCase{"RedRunnerRedLine", Side::Left, "Red Line", RedModel, false, RedModel}),
    [](const auto& info) { return std::string(info.param.Name); });

// Two contacts with one line in the same step must not both count. The first one retags the line,
// and the second must already see the new tag.
TEST_F(PairWorld, ALineAcrossBothLanesTurnsOnlyTheFirstRunnerItMeets) {
    // Both slots red: the line across the track meets both in the same step.
    Rules(Side::Right).ChangePlayerColor(true);
    Step();
    eng::Handle<eng::Object> line = Spawn("Blue Line", {5, 1, 1});
    // The box is 5 wide and centred at x 0, so it reaches from -2.5 to 2.5 and covers both runners
    // at once.
    line->SetPosition({0, 1, Slot(Side::Left).Position().z});
    Step();
    EXPECT_EQ(line->Tag(), "Passed");
    // Adds the two comparisons as 0 or 1. The test does not say which runner is met first, only
    // that exactly one of them has turned.
    const int blue = (ShownModel(Side::Left) == BlueModel) + (ShownModel(Side::Right) == BlueModel);
    EXPECT_EQ(blue, 1);
}

// A line met during purple's last seconds, and the colour the slot should have once purple is
// over.
struct BlinkLineCase {
    const char* Name;
    const char* Tag;
    Side Slot;
    double IntoBlink;  // 0.1: the red or blue model is shown; 0.35: the special model is
    RunnerModel After;
};
void PrintTo(const BlinkLineCase& c, std::ostream* out) { *out << c.Name; }

class BlinkLine : public PairWorld, public ::testing::WithParamInterface<BlinkLineCase> {};

// While blinking, a slot switches between the special model and the colour it will return to. A
// line changes that colour whichever of the two is shown at the moment, without the usual sound.
TEST_P(BlinkLine, ALineDuringTheBlinkChoosesTheColourToReturnTo) {
    const BlinkLineCase& c = GetParam();
    StartPurple();
    // Purple lasts 17 s and blinks for the last 4, so 13 s is where the blink starts and IntoBlink
    // selects the half of it. The few frames that Take() needs do not leave that half.
    RunFor(13 + c.IntoBlink);
    ASSERT_TRUE(PlayerCollisions::IsBlinking);
    // Taken before the contact and compared afterwards, so that the test depends on the change and
    // not on what was played earlier.
    const int changeClips = PlayCount(c.Slot, Rules(c.Slot).ChangeColorClip);

    Take(c.Tag, c.Slot);
    EXPECT_EQ(PlayCount(c.Slot, Rules(c.Slot).ChangeColorClip), changeClips)
        << "no colour sound while blinking";

    // Goes beyond the end of purple: 13.1 plus 4 is 17.1 s, and a little more with the frames of
    // Take().
    RunFor(4);
    EXPECT_EQ(ShownModel(c.Slot), c.After);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BlinkLine,
    ::testing::Values(BlinkLineCase{"RedModelMeetsBlueLine", "Blue Line", Side::Left, 0.1, BlueModel},
                      BlinkLineCase{"PurpleModelMeetsBlueLine", "Blue Line", Side::Left, 0.35, BlueModel},
                      BlinkLineCase{"BlueModelMeetsRedLine", "Red Line", Side::Right, 0.1, RedModel},
                      BlinkLineCase{"PurpleModelMeetsRedLine", "Red Line", Side::Right, 0.35, RedModel}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- the ratio labels -------------------------------------------------------------------------------

struct LabelCase {
    const char* Name;
    float X;
    bool Left;
};
void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.Name; }

class PlusLabel : public PairWorld, public ::testing::WithParamInterface<LabelCase> {};

// The label on the side where the cube was taken plays, decided by the cube's x in the world and
// not by the slot that took it: here the left slot takes the cube in each case.
TEST_P(PlusLabel, TheCubesLaneByItsWorldX) {
    const LabelCase& c = GetParam();
    // The slot is moved to the same x that Touch() gives the cube below; otherwise the two would
    // not meet in the cases away from the slot's usual place.
    Slot(Side::Left).SetPosition({c.X, 0, Slot(Side::Left).Position().z});
    Touch(Spawn("Red Cube"), Slot(Side::Left), c.X);
    EXPECT_EQ(State(plusLeft), c.Left ? "Plus Animation" : "");
    EXPECT_EQ(State(plusRight), c.Left ? "" : "Plus Animation");
}

// The middle belongs to the right: -0.01 plays the left label, while exactly 0 plays the right
// one.
INSTANTIATE_TEST_SUITE_P(Labels, PlusLabel,
                         ::testing::Values(LabelCase{"LeftLane", -1.5f, true},
                                           LabelCase{"JustLeftOfMiddle", -0.01f, true},
                                           LabelCase{"ExactlyMiddle", 0, false},
                                           LabelCase{"RightOfMiddle", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- the orange runner ------------------------------------------------------------------------------

class OrangeEnd : public PairWorld, public ::testing::WithParamInterface<bool> {};

// Ends the orange runner on request. Both slots blink for 2 s, then show the colour given by the
// argument and drop their coloured state and spot light. The argument decides for both, so a slot
// may end in a colour it did not start with.
TEST_P(OrangeEnd, DisAppearOrangePlayerBlinksItOutInTwoSeconds) {
    const bool backToRed = GetParam();
    for (Side side : {Side::Left, Side::Right})
        Rules(side).CanActivePurple = Rules(side).CanActiveGreen = Rules(side).CanActiveBlack = false;
    SceneManager::Score = 499;
    Take("Red Cube", Side::Left);
    ASSERT_EQ(ShownModel(Side::Left), OrangeModel);
    ASSERT_TRUE(Rules(Side::Left).SpotLight);

    for (Side side : {Side::Left, Side::Right}) Rules(side).DisAppearOrangePlayer(backToRed);
    // The two checks lie around the 2 s: at about 1.9 s the slots still blink and count as
    // coloured, and at about 2.1 s they have finished.
    RunFor(1.9);
    EXPECT_TRUE(PlayerCollisions::IsBlinking);
    EXPECT_TRUE(Rules(Side::Left).IsColored);
    RunFor(0.2);
    for (Side side : {Side::Left, Side::Right}) {
        EXPECT_EQ(ShownModel(side), backToRed ? RedModel : BlueModel);
        EXPECT_FALSE(Rules(side).IsColored);
        EXPECT_FALSE(Rules(side).SpotLight);
    }
    EXPECT_FALSE(PlayerCollisions::IsBlinking);
}

INSTANTIATE_TEST_SUITE_P(Orange, OrangeEnd, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "BackToRed" : "BackToBlue");
});

// ---- fire -------------------------------------------------------------------------------------------

TEST_F(PairWorld, FireKillsASpecialRunnerWithEffectsAndALateJingle) {
    StartPurple();
    eng::Object& purple = Model(Side::Left, PurpleModel);
    eng::Handle<eng::Object> fire = Spawn("Fire");
    // Drops the sounds of purple's start, so that the counts below hold only what the fire causes.
    Audio().Drain();
    Touch(fire, Slot(Side::Left));

    EXPECT_FALSE(fire);
    EXPECT_EQ(State(&purple), "Die 0");
    EXPECT_TRUE(app.Shake().Active);
    // Both effects are looked up below the purple model and not below the slot, so they go where
    // the dying runner goes.
    eng::Object* explosion = Below(purple, "Explosion Particle");
    eng::Object* smoke = Below(purple, "Ribbon Smoke");
    ASSERT_NE(explosion, nullptr);
    ASSERT_NE(smoke, nullptr);
    // Read from the component and not written as a number, so the check still holds if the offset
    // is tuned.
    const float zOffset = pair.LeftPlayers[PurpleModel]->Get<ColoredPlayerCollisions>()->ZOffset;
    EXPECT_FLOAT_EQ(explosion->Position().y - purple.Position().y, 1);
    EXPECT_FLOAT_EQ(smoke->Position().z - purple.Position().z, zOffset);
    EXPECT_EQ(PlayCount(Side::Left, Rules(Side::Left).ExplosionClip), 1);
    // The jingle has not started at the contact. It must have played once by the check 1.5 s
    // later, and after a further half second the explosion must be gone.
    EXPECT_EQ(PlayCount(Side::Left, Rules(Side::Left).DidClip), 0);
    eng::Handle<eng::Object> explosionHandle = explosion;

    RunFor(1.5);
    EXPECT_EQ(PlayCount(Side::Left, Rules(Side::Left).DidClip), 1);
    RunFor(0.5);
    EXPECT_FALSE(explosionHandle);
}

// For an uncoloured runner fire does nothing: the fire stays in place, the model keeps its idle
// state, and the camera does not shake.
TEST_F(PairWorld, RedAndBlueRunnersPassThroughFire) {
    for (Side side : {Side::Left, Side::Right}) {
        eng::Handle<eng::Object> fire = Take("Fire", side);
        EXPECT_TRUE(fire);
        EXPECT_EQ(State(&Model(side, side == Side::Left ? RedModel : BlueModel)), "Idle");
    }
    EXPECT_FALSE(app.Shake().Active);
}

// ---- sound and positions ----------------------------------------------------------------------------

class SoundSetting : public PairWorld, public ::testing::WithParamInterface<int> {};

TEST_P(SoundSetting, TheSlotsSoundsPlayAtTheSavedVolume) {
    // SetUp() has already built the scene with sound on, so the new value is saved first and the
    // scene is then loaded again for the slots to start with it.
    store->SetInt(keys::Sound, GetParam());
    Load();
    Take("Red Cube", Side::Left);
    const auto& events = Audio().Events();
    // Must stop the test here, as calling back() on an empty list below would be undefined. With
    // sound off the clip is still played and recorded, only at volume 0.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Source, "LeftPlayer");
    EXPECT_FLOAT_EQ(events.back().Volume, static_cast<float>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Sound, SoundSetting, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

// Moves the models of the right slot off their places, hidden ones included, since a hidden model
// left behind would appear beside its slot the next time it is shown.
TEST_F(PairWorld, SetPlayersPosPutsEveryModelBackOnItsSlot) {
    for (int i = 0; i < ModelCount; ++i)
        Model(Side::Right, static_cast<RunnerModel>(i)).SetLocalPosition({0.3f, 0, 2});
    Rules(Side::Right).SetPlayersPos();
    for (int i = 0; i < ModelCount; ++i)
        EXPECT_EQ(Model(Side::Right, static_cast<RunnerModel>(i)).LocalPosition(), (eng::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace swapline
