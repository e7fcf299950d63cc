// Track spawning of scene "Level 1": the tutorial or the first stretch, the waves and the colour
// turn, the limited indexes, new stretches and the double group's spill, the countdown, and what
// keeps the streaming track bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/EarthSpinScript.h"
#include "run/LineGroups.h"
#include "run/Spawner.h"
#include "run/TreesActivation.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

// A snapshot of one group, taken when Groups() runs. The pointer is only good while that group is
// still on the track: DrawMany removes earlier groups as it goes, so its callers read Set, Index
// and Z and leave Object alone.
struct Placed {
    std::string Set;  // "red", "blue", "cubes", "lines", or a test template's name
    int Index = -1;
    float Z = 0;      // along the track carrier
    eng::Object* Object = nullptr;
};

class TrackSpawningTest : public Level1Fixture {
protected:
    Spawner& Spawn() { return Controller<Spawner>(); }
    eng::Object& Environment() { return Named("EnvironmentParent"); }

    // The groups on the track, in the order they were laid. The groups are named "<set> group <index>".
    std::vector<Placed> Groups() {
        std::vector<Placed> groups;
        for (eng::Object* child : Environment().Children()) {
            // Ground pieces and roadsides hang under the same parent but carry no LineGroups, so
            // they drop out here. A group already marked for removal may still be listed as a
            // child and must not count as laid.
            if (!child->Get<LineGroups>() || child->IsRemoving()) continue;
            const std::string name(child->Name());
            const size_t cut = name.find(" group ");
            Placed placed;
            placed.Set = name.substr(0, cut);
            // The marker " group " is 7 characters long, so "cubes group 4" has its cut at 5 and
            // the index text starts at 12, giving Set "cubes" and Index 4. A name without the
            // marker keeps its whole text as Set and gets -1.
            placed.Index = cut == std::string::npos ? -1 : std::stoi(name.substr(cut + 7));
            placed.Z = child->LocalPosition().z;
            placed.Object = child;
            groups.push_back(placed);
        }
        return groups;
    }

    void ClearGroups() {
        // Groups() returns a copy, so removing objects does not disturb the list being walked. The
        // frame afterwards lets the world carry the removals out before anything new is laid.
        for (const Placed& group : Groups()) eng::World::Remove(group.Object);
        ASSERT_TRUE(Frames(1));
    }

    // Draws many first stretches at the score and returns the wave groups drawn, in order.
    std::vector<Placed> DrawMany(int score, int stretches = 40) {
        std::vector<Placed> drawn;
        for (int i = 0; i < stretches; ++i) {
            // Clearing takes only the objects away. The colour turn and the last drawn index live
            // in Spawner and carry over, so the returned list reads as one unbroken series of
            // draws. The groups of the last stretch are still on the track on return.
            ClearGroups();
            SceneManager_Score(score);
            Spawn().SetFirstCollectables();
            for (const Placed& group : Groups()) drawn.push_back(group);
        }
        return drawn;
    }

    void SceneManager_Score(int score) { EXPECT_TRUE(SetField("SceneManager.Score", std::to_string(score))); }

    // Templates that only say whether they are double: red ones double when redDouble, blue ones
    // double when blueDouble; 15 indexes each.
    void UseTestTemplates(bool redDouble, bool blueDouble) {
        auto make = [](std::string name, bool isDouble) {
            std::vector<eng::Template> templates;
            // Fifteen templates cover indexes 0 to 14, and 14 is the highest index that the waves
            // draw.
            for (int i = 0; i < 15; ++i)
                templates.push_back({name, [name, isDouble, i](eng::World& world) -> eng::Object& {
                                         eng::Object& root = world.Create(name + " group " + std::to_string(i));
                                         // The tag is the only thing that differs between a double
                                         // and a single test group, so the spacing the tests see
                                         // follows from it. "6Line" takes two track slots, 34
                                         // units, and "LineGPs" takes one, 17 units.
                                         root.SetTag(isDouble ? "6Line" : "LineGPs");
                                         root.Add<LineGroups>();
                                         return root;
                                     }});
            return templates;
        };
        Spawn().RedLines = make("red", redDouble);
        Spawn().BlueLines = make("blue", blueDouble);
    }

    static std::vector<float> ZsOf(const std::vector<Placed>& groups) {
        std::vector<float> zs;
        for (const Placed& g : groups) zs.push_back(g.Z);
        return zs;
    }
};

// ---- run start ------------------------------------------------------------------------------------

TEST_F(TrackSpawningTest, TheTutorialStretchComesUntilTheFirstMilestoneIsReached) {
    struct Case {
        std::optional<int> BestScore;
        bool Tutorial;
        std::array<int, 3> Bounds;
    };
    // 29 and 30 sit on either side of the first milestone, and nullopt is a player without a best
    // score. The tutorial bounds are the normal ones plus 5 each: 3, 6, 35 become 8, 11, 40.
    const Case cases[] = {{std::nullopt, true, {8, 11, 40}}, {29, true, {8, 11, 40}}, {30, false, {3, 6, 35}}};
    for (const Case& c : cases) {
        // Each case needs a session of its own, because the choice between tutorial and first
        // stretch is made when the run starts.
        StartSession(DefaultConfig());
        StartRun(c.BestScore);
        EXPECT_EQ(Spawn().NeedTutorial, c.Tutorial);
        EXPECT_EQ(Spawn().ChangeWaveIndex, c.Bounds);
        const std::vector<Placed> groups = Groups();
        if (!c.Tutorial) {
            // Three is the fewest a first stretch can hold: five slots filled by doubles alone.
            ASSERT_GE(groups.size(), 3u);
            EXPECT_EQ(groups.front().Z, 20);
            for (const Placed& g : groups) EXPECT_TRUE(g.Set == "red" || g.Set == "blue") << g.Set;
            continue;
        }
        // Three easy cube groups, three easy line groups, two harder line groups and a harder cube
        // group, 17 apart from 20.
        struct Expected {
            const char* Set;
            int Min, Max;
        };
        // The order of sets is fixed and only the index within each range is random, so the test
        // checks bounds for the index and exact values for the set and the place. The ninth group,
        // i = 8, stands at 20 + 17 * 8 = 156.
        const Expected expected[] = {{"cubes", 0, 3}, {"cubes", 0, 3}, {"cubes", 0, 3}, {"lines", 0, 3}, {"lines", 0, 3},
                                     {"lines", 0, 3}, {"lines", 4, 5}, {"lines", 6, 7}, {"cubes", 4, 5}};
        ASSERT_EQ(groups.size(), std::size(expected));
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].Set, expected[i].Set) << i;
            EXPECT_GE(groups[i].Index, expected[i].Min) << i;
            EXPECT_LE(groups[i].Index, expected[i].Max) << i;
            EXPECT_FLOAT_EQ(groups[i].Z, 20 + 17.0f * static_cast<float>(i)) << i;
        }
        // The tutorial leaves the stretch counters and the colour turn alone.
        EXPECT_EQ(Spawn().LastCollectableRand, -1);
        // These are the values of a stretch that ended without a spill, so the first new stretch
        // after the tutorial starts with three free slots and no offset.
        EXPECT_EQ(Spawn().AppearCounter, 3);
        EXPECT_EQ(Spawn().ZOffset, 0);
    }
}

// ---- waves, colours and limited indexes -----------------------------------------------------------

TEST_F(TrackSpawningTest, TheWaveFollowsTheScore) {
    struct Case {
        std::optional<int> BestScore;  // nullopt: a tutorial run, whose bounds are 5 higher
        int Score;
        bool EasyCubes;
        int Min, Max;
    };
    // The scores lie on both sides of each bound, and a bound still belongs to the lower wave.
    // With bounds 3, 6, 35, score 3 draws 11 to 13, score 4 opens 7 to 13, score 7 opens 1 to 13
    // and score 36 adds 14. The row with EasyCubes shows that the flag holds the draw at 11 to 13
    // even at score 400.
    const Case cases[] = {
        {50, 0, false, 11, 13},  {50, 3, false, 11, 13},  {50, 4, false, 7, 13},   {50, 6, false, 7, 13},
        {50, 7, false, 1, 13},   {50, 35, false, 1, 13},  {50, 36, false, 1, 14},  {50, 400, true, 11, 13},
        {20, 8, false, 11, 13},  {20, 9, false, 7, 13},   {20, 40, false, 1, 13},  {20, 41, false, 1, 14},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        StartRun(c.BestScore);
        // Written in both directions, so that no value left by the start of the run decides the
        // wave.
        ASSERT_TRUE(SetField("Spawner.CreateEasyCubes", c.EasyCubes ? "true" : "false"));
        // The set is ordered, so its first and last entries are the lowest and highest index
        // drawn. Both ends of the range must really come up, which is why DrawMany lays 40
        // stretches: at three or more groups each, that is at least 120 draws.
        std::set<int> seen;
        for (const Placed& g : DrawMany(c.Score)) seen.insert(g.Index);
        const std::string label = "score " + std::to_string(c.Score);
        ASSERT_FALSE(seen.empty()) << label;
        EXPECT_EQ(*seen.begin(), c.Min) << label;
        EXPECT_EQ(*seen.rbegin(), c.Max) << label;
    }
}

TEST_F(TrackSpawningTest, RedAndBlueTakeStrictTurns) {
    StartRun();
    std::vector<Placed> drawn;
    for (int score : {0, 5, 20, 100}) {
        // Without clearing: the turn carries on from one stretch to the next.
        SceneManager_Score(score);
        // Groups() lists in laying order, so whatever stands beyond the old count was laid by this
        // call. With 5 groups before and 9 after, entries 5 to 8 are appended.
        const size_t before = Groups().size();
        Spawn().SetFirstCollectables();
        const std::vector<Placed> now = Groups();
        drawn.insert(drawn.end(), now.begin() + static_cast<long>(before), now.end());
    }
    // Four stretches of at least three groups each. The check also keeps the loop below from
    // passing on an empty list.
    ASSERT_GE(drawn.size(), 12u);
    // Neighbours are compared across the joins between stretches too, so a turn that started
    // afresh with each stretch would show up here.
    for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i].Set, drawn[i - 1].Set) << i;
}

TEST_F(TrackSpawningTest, IndexOneNeverFollowsItselfAndZeroIsNeverDrawn) {
    StartRun();
    // Narrow the last wave to the two limited indexes' neighbourhood so that repeats would be common.
    Spawn().Wave_4_Indexes = {0, 2};
    const std::vector<Placed> drawn = DrawMany(100, 60);
    int ones = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i].Index, 0);
        if (drawn[i].Index == 1) ++ones;
        // Within one stretch and across them: Spawner remembers the last index it drew.
        if (i > 0 && drawn[i - 1].Index == 1) {
            // After a 1, neither 0 nor another 1 may come, so 2 is the only index left in the
            // narrowed range.
            EXPECT_EQ(drawn[i].Index, 2) << i;
        }
    }
    // Without enough ones the rule about repeats would hardly have been put to the test.
    EXPECT_GT(ones, 10);
}

// ---- stretches ------------------------------------------------------------------------------------

TEST_F(TrackSpawningTest, TheFirstStretchFillsFiveTrackSlotsAndADoubleGroupSpills) {
    struct Case {
        const char* Name;
        bool RedDouble, BlueDouble;
        int RandColor;  // 1: red first
        std::vector<float> Zs;
        int AppearCounter, ZOffset;
    };
    // The five slots start at 20, 37, 54, 71 and 88. Three doubles start at 20, 54 and 88, and the
    // last one reaches 17 past the final slot; that spill is handed on as ZOffset 17 and one slot
    // fewer, 2 instead of 3. Double, single, double takes 2 + 1 + 2 = 5 slots and fits exactly, so
    // nothing is handed on.
    const Case cases[] = {
        {"all single", false, false, 1, {20, 37, 54, 71, 88}, 3, 0},
        {"all double", true, true, 1, {20, 54, 88}, 2, 17},
        {"double, single, double (fills slots 3 and 4)", true, false, 1, {20, 54, 71}, 3, 0},
        {"single, double, single, double (spills)", true, false, 0, {20, 37, 71, 88}, 2, 17},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        StartRun();
        ClearGroups();
        UseTestTemplates(c.RedDouble, c.BlueDouble);
        // Set by hand, since the first colour decides the order of doubles and singles when only
        // red is double: 1 gives double, single, double and 0 gives single, double, single,
        // double.
        Spawn().RandColor = c.RandColor;
        Spawn().AppearCounter = 0;  // set again by the stretch
        Spawn().SetFirstCollectables();
        EXPECT_EQ(ZsOf(Groups()), c.Zs) << c.Name;
        EXPECT_EQ(Spawn().AppearCounter, c.AppearCounter) << c.Name;
        EXPECT_EQ(Spawn().ZOffset, c.ZOffset) << c.Name;
    }
}

TEST_F(TrackSpawningTest, ANewStretchComesWhenTheLastGroundIsWithinFifty) {
    struct Case {
        const char* Name;
        int AppearCounter, ZOffset;  // on entry
        bool RedDouble, BlueDouble;
        int RandColor;
        std::vector<float> Zs;
        int AppearCounterAfter, ZOffsetAfter;
    };
    // Without a spill the slots of a new stretch start at 85, 102 and 119. An offset of 17 on
    // entry moves the first start to 85 + 17 = 102 and leaves two slots, because the double from
    // the stretch before already covers the one at 85.
    const Case cases[] = {
        {"three singles", 3, 0, false, false, 1, {85, 102, 119}, 3, 0},
        {"a double, then a double in the last slot", 3, 0, true, true, 1, {85, 119}, 2, 17},
        {"a double, then a single in the last slot", 3, 0, true, false, 1, {85, 119}, 3, 0},
        {"a single, then a double over the last two slots", 3, 0, true, false, 0, {85, 102}, 3, 0},
        {"after a spill: one double fills both", 2, 17, true, true, 1, {102}, 2, 17},
        {"after a spill: single, double in the last", 2, 17, true, false, 0, {102, 119}, 2, 17},
        {"after a spill: two singles", 2, 17, false, false, 1, {102, 119}, 3, 0},
    };
    for (const Case& c : cases) {
        StartSession(DefaultConfig());
        StartRun();
        // The countdown holds the track still: bring the farthest piece to 50 by hand.
        ClearGroups();
        UseTestTemplates(c.RedDouble, c.BlueDouble);
        // The three values that a stretch reads on entry are written directly, so a spill can be
        // tested without having to play until one happens.
        Spawn().RandColor = c.RandColor;
        Spawn().AppearCounter = c.AppearCounter;
        Spawn().ZOffset = c.ZOffset;
        eng::Object* last = Spawn().LastGround.Get();
        ASSERT_NE(last, nullptr);
        // 50 is the limit itself, so this also shows that the limit counts as within. One frame is
        // then enough for Spawner to notice and lay the stretch.
        last->SetLocalPosition({0, 0, 50});
        ASSERT_TRUE(Frames(1));
        EXPECT_EQ(ZsOf(Groups()), c.Zs) << c.Name;
        EXPECT_EQ(Spawn().AppearCounter, c.AppearCounterAfter) << c.Name;
        EXPECT_EQ(Spawn().ZOffset, c.ZOffsetAfter) << c.Name;
        // The new piece and its roadsides, 50 on; the right roadside's trees stay through the fight.
        eng::Object* ground = Spawn().LastGround.Get();
        ASSERT_NE(ground, nullptr);
        EXPECT_NE(ground, last);
        EXPECT_EQ(ground->Position().z, 100);
        int roadsides = 0;
        for (eng::Object* child : Environment().Children()) {
            // The ground piece and its two roadsides share the same z, so place alone picks out
            // the roadsides once the ground is left out. The groups laid at 85 to 119 do not stand
            // at 100.
            if (child->Position().z != 100 || child == ground) continue;
            ++roadsides;
            EXPECT_EQ(std::abs(child->Position().x), 33);
            if (auto* trees = child->Get<TreesActivation>()) {
                // A disabled TreesActivation does not react to the fight, which is how these trees
                // stay visible.
                EXPECT_FALSE(trees->Enabled());
            }
        }
        EXPECT_EQ(roadsides, 2) << c.Name;
        // Nothing more until the new piece comes within 50.
        ASSERT_TRUE(Frames(5));
        // The new piece stands at 100, well beyond the limit, so a second stretch within five
        // frames would mean that the trigger fires on something other than the distance.
        EXPECT_EQ(Spawn().LastGround.Get(), ground);
    }
}

TEST_F(TrackSpawningTest, TheFirstNewStretchFollowsTheFirstWithoutAGap) {
    for (std::optional<int> best : {std::optional<int>(50), std::optional<int>()}) {
        StartSession(DefaultConfig());
        StartRun(best);
        if (!best) {
            // Without a best score the run opens with the tutorial, whose three pages are clicked
            // through here before the countdown is waited for.
            for (int page = 0; page < 3; ++page) ASSERT_TRUE(Press("SceneManager.Next", std::to_string(page)));
        }
        const std::vector<Placed> first = Groups();
        ASSERT_FALSE(first.empty());
        float lastEnd = 0;
        std::vector<eng::ObjectId> firstIds;
        for (const Placed& g : first) {
            // The end of a group is its start plus its length, 34 for a double and 17 for a
            // single. Z is measured along the carrier, so these ends stay comparable while the
            // track moves.
            lastEnd = std::max(lastEnd, g.Z + (g.Object->CompareTag("6Line") ? 34.0f : 17.0f));
            // Ids are kept rather than pointers, because a first group can be removed during the
            // run and a new object may then get its address.
            firstIds.push_back(g.Object->Id());
        }
        auto newGroup = [&]() -> std::optional<float> {
            for (const Placed& g : Groups())
                if (std::find(firstIds.begin(), firstIds.end(), g.Object->Id()) == firstIds.end()) return g.Z;
            return std::nullopt;
        };
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
        // Slow speed moves 6 units a second; the authored ground lets the next stretch come in time.
        for (int i = 0; i < 60 && !newGroup(); ++i) ASSERT_TRUE(Run(0.5));
        ASSERT_TRUE(newGroup());
        const float next = *newGroup();
        // If the first stretch ends at 105, the next group must start between 104 and 107.5. A
        // lower value would mean overlapping groups, a higher one a visible gap.
        EXPECT_GE(next, lastEnd - 1) << (best ? "first stretch" : "tutorial");
        EXPECT_LE(next, lastEnd + 2.5f) << (best ? "first stretch" : "tutorial");
    }
}

// ---- the countdown --------------------------------------------------------------------------------

TEST_F(TrackSpawningTest, TheCountdownShowsThreeTwoOneGoAndStartsTheRunAfterFourPointEightSeconds) {
    StartRun();
    EXPECT_EQ(Dump()["anims"]["Main Camera"], "Camera First State Animation");
    EXPECT_EQ(Dump()["anims"]["Left Red Runner"], "Idle");
    struct Step {
        double Until;  // seconds since the start
        const char* Text;  // nullptr: hidden
    };
    // The times lie just before and just after the changes at each full second, and 4.75 is the
    // last look before the run starts at 4.8. Run takes a duration, so the loop passes the
    // difference to the previous time.
    const Step steps[] = {{0.9, nullptr}, {1.1, "3"}, {1.9, "3"}, {2.1, "2"}, {3.1, "1"}, {4.1, "GO"}, {4.75, "GO"}};
    double now = 0;
    for (const Step& s : steps) {
        ASSERT_TRUE(Run(s.Until - now));
        now = s.Until;
        if (s.Text)
            EXPECT_EQ(Text("StartText"), s.Text) << s.Until;
        else
            EXPECT_FALSE(Shown("StartText")) << s.Until;
        EXPECT_TRUE(FieldBool("Spawner.IsStartTime")) << s.Until;
        EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), 0) << s.Until;
    }
    EXPECT_TRUE(Played("Timer"));
    EXPECT_FALSE(Played("Music"));
    // Goes from 4.75 to 4.85 seconds and so crosses the end of the countdown. Text, flag, speed,
    // music and runner animation must all have changed by then.
    ASSERT_TRUE(Run(0.1));
    EXPECT_FALSE(Shown("StartText"));
    EXPECT_FALSE(FieldBool("Spawner.IsStartTime"));
    EXPECT_FLOAT_EQ(FieldFloat("CameraController.speed"), -0.12f);
    EXPECT_TRUE(Played("Music"));
    EXPECT_EQ(Dump()["anims"]["Left Red Runner"], "Run In Place");
}

TEST_F(TrackSpawningTest, TheHandHintShowsForACountdownThatAsksForItUntilGo) {
    StartRunning();
    ASSERT_TRUE(SetField("Spawner.NeedShowHand", "true"));
    Spawn().StartAgain();
    ASSERT_TRUE(Frames(1));
    EXPECT_TRUE(Shown("HandImage"));
    // The request is used up as soon as the countdown begins, so a later countdown shows no hand
    // unless it is asked for again.
    EXPECT_FALSE(FieldBool("Spawner.NeedShowHand"));
    ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    EXPECT_FALSE(Shown("HandImage"));
    // Pressing the speed button during the countdown hides it at once.
    ASSERT_TRUE(SetField("Spawner.NeedShowHand", "true"));
    ASSERT_TRUE(SetField("Spawner.IsStartTime", "true"));
    Spawn().StartAgain();
    ASSERT_TRUE(Hold("SpeedButton"));
    ASSERT_TRUE(Frames(1));
    EXPECT_FALSE(Shown("HandImage"));
    // The press is not lost to the countdown: besides hiding the hand, it leaves the wish to speed
    // up set.
    EXPECT_TRUE(FieldBool("Spawner.HaveToIncrease"));
}

// ---- what keeps the track bounded -----------------------------------------------------------------

TEST_F(TrackSpawningTest, GroupsGoFarBehindOrWhenTheOrangeFightBegins) {
    StartRunning();
    eng::Object* camera = Find("Main Camera");
    ASSERT_TRUE(Run(30));
    // The limit is 50 behind the camera. The extra 0.6 is a tenth of a second of slow movement,
    // room for a group that has just crossed it.
    for (const Placed& g : Groups()) EXPECT_GT(g.Object->Position().z, camera->Position().z - 50 - 0.6f);
    // Groups must be present before the fight is switched on, or the empty track afterwards would
    // prove nothing.
    ASSERT_FALSE(Groups().empty());
    ASSERT_TRUE(SetField("SceneManager.IsOrangeWave", "true"));
    ASSERT_TRUE(Frames(2));
    EXPECT_TRUE(Groups().empty());
}

TEST_F(TrackSpawningTest, TheCollectorRemovesWhatLeavesItBehindThePair) {
    StartRunning();
    eng::Object& marker = App().GetWorld().Create("Marker", &Environment());
    // The marker hangs under the moving carrier, so the carrier's own z is taken off to place it
    // at world z 0. From there it travels with the track like any group.
    marker.SetLocalPosition({0, 1, -Environment().Position().z});  // at world z 0, on the pair
    marker.Add<eng::Collider>();
    // The handle turns false once the object is gone, where a plain pointer would be left
    // dangling.
    eng::Handle<eng::Object> handle(&marker);
    // At 6 units a second it passes the volume (-42 to -6) within about 7 s.
    ASSERT_TRUE(Run(5));
    // After 5 seconds the marker is near z -30, inside the volume and still alive. After 8 it
    // would be near -48, past the far edge at -42. So removal comes on leaving the volume, not on
    // entering it.
    EXPECT_TRUE(handle);
    ASSERT_TRUE(Run(3));
    EXPECT_FALSE(handle);
}

TEST_F(TrackSpawningTest, ALongRunKeepsTheNumberOfObjectsFlat) {
    StartRunning();
    // Hearts enough that the run never ends; the score then keeps falling back to wave 1.
    ASSERT_TRUE(SetField("SceneManager.Lifes", "100000"));
    // Twice the slow speed of -0.12, so stretches are laid and taken away twice as often in the
    // same time.
    ASSERT_TRUE(SetField("CameraController.speed", "-0.24"));
    ASSERT_TRUE(Run(20));
    const size_t early = App().GetWorld().LiveObjectCount();
    size_t peak = 0;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(Run(10));
        peak = std::max(peak, App().GetWorld().LiveObjectCount());
    }
    // The count rises and falls as stretches come and go, so half as much again is allowed: with
    // 400 objects early on, the peak must stay below 600. Two minutes of leaked groups would go
    // beyond such a margin.
    EXPECT_LT(peak, early + early / 2) << "early " << early;
}

TEST_F(TrackSpawningTest, AuthoredRoadsideTreesHideOnceForTheFightAndComeBack) {
    StartRun();
    std::vector<TreesActivation*> authored;
    // Only roadsides whose component is enabled take part. Those laid by Spawner during the run
    // have it switched off.
    for (eng::Object* child : Environment().Children())
        if (auto* trees = child->Get<TreesActivation>(); trees && trees->Enabled()) authored.push_back(trees);
    ASSERT_FALSE(authored.empty());
    ASSERT_TRUE(SetField("OrangeFight.ActiveTrees", "false"));
    ASSERT_TRUE(Frames(1));
    for (TreesActivation* trees : authored)
        for (eng::Object* tree : trees->Trees) EXPECT_FALSE(tree->ActiveSelf());
    ASSERT_TRUE(SetField("OrangeFight.ActiveTrees", "true"));
    ASSERT_TRUE(Frames(1));
    for (TreesActivation* trees : authored)
        for (eng::Object* tree : trees->Trees) EXPECT_TRUE(tree->ActiveSelf());
    // Hidden once only: a second fight view leaves them shown.
    ASSERT_TRUE(SetField("OrangeFight.ActiveTrees", "false"));
    ASSERT_TRUE(Frames(1));
    for (TreesActivation* trees : authored)
        for (eng::Object* tree : trees->Trees) EXPECT_TRUE(tree->ActiveSelf());
}

TEST_F(TrackSpawningTest, TheEarthSpinsBySpeedDegreesASecond) {
    StartRun();
    eng::Object& earth = App().GetWorld().Create("Earth");
    earth.Add<EarthSpinScript>().speed = 30;
    ASSERT_TRUE(Run(1));
    // One second at speed 30 gives a yaw of 30 degrees. The tolerance of one degree covers a frame
    // more or less.
    const float yaw = earth.LocalEulerAngles().y;
    EXPECT_NEAR(yaw, 30, 1.0f);
}

}  // namespace
}  // namespace swapline::testing
