// Trigger contacts and bodies.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Body.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::RunFrames;
using test::Scripted;

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
    }
    // A trigger box whose object logs its contacts under the label.
    Collider& Box(std::string_view name, Vec3 position, Vec3 size = {1, 1, 1}, Object* parent = nullptr) {
        Collider& c = test::BoxAt(World::Current(), name, position, size, true, parent);
        Listen(c.Owner(), std::string(name));
        return c;
    }
    Scripted& Listen(Object& object, std::string label) {
        Scripted& s = object.Add<Scripted>();
        s.OnEnter = [this, label](Collider& other) {
            log.push_back(label + ".Enter(" + std::string(other.Owner().Name()) + ")");
        };
        s.OnExit = [this, label](Collider& other) {
            log.push_back(label + ".Exit(" + std::string(other.Owner().Name()) + ")");
        };
        return s;
    }
    // The player: a solid box carried by a kinematic body, moved by the test.
    Collider& Player(Vec3 position, Vec3 size = {1, 1, 1}) {
        Collider& c = test::BoxAt(World::Current(), "Player", position, size, false);
        c.Owner().Add<Body>();
        Listen(c.Owner(), "Player");
        return c;
    }
    // Components added at run time start in the next frame; colliders take part from then on.
    void Settle() {
        app.Frame(Frame60);
        log.clear();
    }
    CallLog log;
    Application app{{}};
};

TEST_F(PhysicsTest, SeveralContactsOfOneStepComeInPairOrderBeginsBeforeEnds) {
    Collider& player = Player({0, 0, -10}, {1, 1, 3});
    // Created in this order, placed in another along the track.
    Box("C1", {0, 0, 2});
    Collider& c2 = Box("C2", {0, 0, 0});
    Box("C3", {0, 0, 1});
    Listen(c2.Owner(), "C2b");  // every component of both objects hears it
    Settle();

    player.Owner().SetPosition({0, 0, 1});  // covers z -0.5..2.5: all three
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Player.Enter(C1)", "C1.Enter(Player)", "Player.Enter(C2)", "C2.Enter(Player)",
                            "C2b.Enter(Player)", "Player.Enter(C3)", "C3.Enter(Player)"}));

    log.clear();
    app.Frame(Frame60);
    EXPECT_TRUE(log.empty());  // contacts that go on make no events

    player.Owner().SetLocalScale({1, 1, 1.0f / 3});  // now 1 long, at z 0.7..1.7: C1 and C3
    player.Owner().SetPosition({0, 0, 1.2f});
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Player.Exit(C2)", "C2.Exit(Player)", "C2b.Exit(Player)"}));

    player.Owner().SetPosition({0, 0, 0.2f});  // z -0.3..0.7: C2 and C3
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Player.Enter(C2)", "C2.Enter(Player)", "C2b.Enter(Player)", "Player.Exit(C1)",
                            "C1.Exit(Player)"}));
}

struct PairCase {
    const char* Name;
    bool FirstIsTrigger, FirstHasBody, FirstBodyOnParent, SecondIsTrigger, SecondHasBody;
    bool Meets;
};
std::ostream& operator<<(std::ostream& out, const PairCase& c) { return out << c.Name; }

class PairKinds : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairKinds, ContactNeedsATriggerAndABody) {
    const PairCase& c = GetParam();
    Object& holder = World::Current().Create("Holder");
    if (c.FirstBodyOnParent) holder.Add<Body>();
    Collider& first = test::BoxAt(World::Current(), "First", {0, 0, 0}, {1, 1, 1}, c.FirstIsTrigger, &holder);
    if (c.FirstHasBody) first.Owner().Add<Body>();
    Collider& second = test::BoxAt(World::Current(), "Second", {0, 0, 0.5f}, {1, 1, 1}, c.SecondIsTrigger);
    if (c.SecondHasBody) second.Owner().Add<Body>();
    Listen(first.Owner(), "First");
    Settle();
    app.Frame(Frame60);
    const CallLog expected = c.Meets ? CallLog{"First.Enter(Second)"} : CallLog{};
    EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PairKinds,
    ::testing::Values(PairCase{"two triggers, no body", true, false, false, true, false, false},
                      PairCase{"trigger meets a solid body", true, false, false, false, true, true},
                      PairCase{"triggers, one with a body", true, true, false, true, false, true},
                      PairCase{"body on the parent counts", true, false, true, true, false, true},
                      PairCase{"two solids with bodies", false, true, false, false, true, false}),
    [](const auto& info) {
        std::string name = info.param.Name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

struct TakeOut {
    const char* Name;
    std::function<void(Collider&, bool)> Apply;  // false takes it out, true puts it back
};
std::ostream& operator<<(std::ostream& out, const TakeOut& c) { return out << c.Name; }

class TakenOut : public PhysicsTest, public ::testing::WithParamInterface<TakeOut> {};

TEST_P(TakenOut, ContactsEndWithoutExitAndBeginAgainWhenBack) {
    Object& holder = World::Current().Create("Holder");
    Collider& gate = Box("Gate", {0, 0, 0}, {1, 1, 1}, &holder);
    Player({0, 0, 0.5f});
    Settle();
    app.Frame(Frame60);
    ASSERT_EQ(log.size(), 2u);
    log.clear();

    GetParam().Apply(gate, false);
    RunFrames(app, 5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.GetPhysics().ContactCount(), 0u);

    GetParam().Apply(gate, true);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Gate.Enter(Player)", "Player.Enter(Gate)"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TakenOut,
    ::testing::Values(TakeOut{"Hidden", [](Collider& c, bool on) { c.Owner().SetActive(on); }},
                      TakeOut{"ParentHidden",
                              [](Collider& c, bool on) { c.Owner().Parent()->SetActive(on); }},
                      TakeOut{"Disabled", [](Collider& c, bool on) { c.SetEnabled(on); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(PhysicsTest, RemovedColliderLeavesWithoutExit) {
    Collider& gate = Box("Gate", {0, 0, 0});
    Player({0, 0, 0.5f});
    Box("Other", {0, 0, 0.8f});
    RunFrames(app, 2);
    ASSERT_EQ(log.size(), 4u);
    log.clear();
    World::Remove(&gate.Owner());
    RunFrames(app, 3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(app.GetPhysics().ContactCount(), 1u);  // the player still touches Other
}

TEST_F(PhysicsTest, ColliderRemovedByAHandlerTakesNoPartInTheNextStep) {
    // Two fixed steps in the frame: the removal asked in the first one holds in the second.
    Collider& gate = Box("Gate", {0, 0, 0});
    Collider& player = Player({0, 0, 5});
    gate.Owner().Get<Scripted>()->OnEnter = [&](Collider&) {
        log.push_back("hit");
        World::Remove(&gate.Owner());
    };
    RunFrames(app, 3);  // frame 4 holds two steps
    player.Owner().SetPosition({0, 0, 0.5f});
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"hit", "Player.Enter(Gate)"}));
    EXPECT_EQ(app.GetPhysics().ContactCount(), 0u);
}

TEST_F(PhysicsTest, HandlerHidingAnotherColliderStopsItsPendingEvents) {
    Collider& player = Player({0, 0, -10}, {1, 1, 3});
    Collider& first = Box("First", {0, 0, 0});
    Collider& second = Box("Second", {0, 0, 1});
    first.Owner().Get<Scripted>()->OnEnter = [&](Collider&) {
        log.push_back("First hides Second");
        second.Owner().SetActive(false);
    };
    Settle();
    player.Owner().SetPosition({0, 0, 0.5f});
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Player.Enter(First)", "First hides Second"}));

    log.clear();
    RunFrames(app, 2);
    EXPECT_TRUE(log.empty());
    second.Owner().SetActive(true);  // still overlapping: it begins now
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Player.Enter(Second)", "Second.Enter(Player)"}));
}

TEST_F(PhysicsTest, TriggersCarriedByAMovingParentMeetThePlayerOnTime) {
    Object& track = World::Current().Create("Track");
    Scripted& mover = track.Add<Scripted>();
    mover.OnUpdate = [&] { track.SetPosition(track.Position() - Vec3{0, 0, 0.25f}); };
    Box("Cube", {0, 0, 5.125f}, {1, 1, 1}, &track);
    Player({0, 0, 0});
    std::vector<uint64_t> enterFrames, exitFrames;
    Scripted& watcher = *World::Current().FindIncludingHidden("Player")->Get<Scripted>();
    watcher.OnEnter = [&](Collider&) { enterFrames.push_back(Time::FrameCount()); };
    watcher.OnExit = [&](Collider&) { exitFrames.push_back(Time::FrameCount()); };
    RunFrames(app, 40);
    // After frame 17's move the cube stands at z 0.875, after frame 25's at -1.125.
    EXPECT_EQ(enterFrames, (std::vector<uint64_t>{18}));
    EXPECT_EQ(exitFrames, (std::vector<uint64_t>{26}));
}

enum class MadeIn { Ascending, Descending, Shuffled };
std::ostream& operator<<(std::ostream& out, MadeIn order) {
    return out << (order == MadeIn::Ascending    ? "Ascending"
                   : order == MadeIn::Descending ? "Descending"
                                                 : "Shuffled");
}

class CreationOrder : public PhysicsTest, public ::testing::WithParamInterface<MadeIn> {};

// Along the track colliders usually come nearly in order; far from it, contacts
// must come out the same.
TEST_P(CreationOrder, ContactsDoNotDependOnWhereCollidersWereMade) {
    std::vector<int> places(300);
    for (int i = 0; i < 300; ++i) places[i] = i;
    if (GetParam() == MadeIn::Descending) std::reverse(places.begin(), places.end());
    if (GetParam() == MadeIn::Shuffled) {
        RandomGenerator random(9);
        for (int i = 299; i > 0; --i) std::swap(places[i], places[random.RangeInclusive(0, i)]);
    }
    Collider& player = Player({0, 0, -1000}, {1, 1, 300});
    CallLog expected;
    for (int z : places) {
        const std::string name = "C" + std::to_string(z);
        test::BoxAt(World::Current(), name, {0, 0, static_cast<float>(z)}, {0.8f, 0.8f, 0.8f});
        expected.push_back("Player.Enter(" + name + ")");
    }
    Settle();
    player.Owner().SetPosition({0, 0, 149.5f});  // reaches every cube: none may be lost or doubled
    app.Frame(Frame60);
    EXPECT_EQ(log, expected);  // in the order the colliders were made
}

INSTANTIATE_TEST_SUITE_P(Orders, CreationOrder,
                         ::testing::Values(MadeIn::Ascending, MadeIn::Descending, MadeIn::Shuffled),
                         [](const auto& info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

// A crowded track held against plain geometry: a carrier moves many cubes past
// bodies that stand, bodies it carries itself and a free body that crosses it,
// while cubes are hidden, shown, removed and made, the standing body jumps and
// the carrier sometimes leaps (which throws the order along the track far out).
// After every frame the contacts the events leave open must be exactly the
// overlapping pairs that hold a trigger and a body, and each step's events must
// come as all begins, then all ends, each list in pair order, both sides in turn.
struct CrowdCase {
    const char* Name;
    int Cubes;
    float Motion;  // the carrier's motion per fixed step
    Vec3 Turn{};   // the carrier's rotation (degrees) and scale
    float Scale = 1;
    bool Turning = false;  // the carrier turns a little now and then
};
std::ostream& operator<<(std::ostream& out, const CrowdCase& c) { return out << c.Name; }

class CrowdedTrack : public PhysicsTest, public ::testing::WithParamInterface<CrowdCase> {
protected:
    struct Event {
        uint64_t Self, Other;
        bool Enter;
        int Step;
    };
    struct Box {
        Vec3 Min, Max;
    };
    static Box BoundsOf(const Collider& c) {
        const Mat4& m = c.Owner().WorldMatrix();
        Vec3 centre = m.TransformPoint(c.Center);
        Vec3 half = c.Size * 0.5f;
        Vec3 extent{std::abs(m.m[0]) * half.x + std::abs(m.m[4]) * half.y + std::abs(m.m[8]) * half.z,
                    std::abs(m.m[1]) * half.x + std::abs(m.m[5]) * half.y + std::abs(m.m[9]) * half.z,
                    std::abs(m.m[2]) * half.x + std::abs(m.m[6]) * half.y + std::abs(m.m[10]) * half.z};
        return {centre - extent, centre + extent};
    }
    // What the physics of the last step saw: started (noted as the step began) and shown.
    bool TakesPart(size_t i) const {
        return colliders[i] && startedInStep[i] && colliders[i]->IsActiveAndEnabled();
    }
    void NoteStarted() {
        for (size_t i = 0; i < colliders.size(); ++i)
            startedInStep[i] = colliders[i] && colliders[i]->HasStarted();
    }

    Collider& Make(std::string name, Vec3 position, Vec3 size, bool trigger, Object* parent) {
        Collider& c = test::BoxAt(World::Current(), name, position, size, trigger, parent);
        Scripted& s = c.Owner().Add<Scripted>();
        const uint64_t self = c.Serial();
        s.OnEnter = [this, self](Collider& other) { events.push_back({self, other.Serial(), true, step}); };
        s.OnExit = [this, self](Collider& other) { events.push_back({self, other.Serial(), false, step}); };
        colliders.push_back(&c);
        startedInStep.push_back(false);
        return c;
    }
    Collider& RandomCube(Object& carrier, float zFrom, float zTo) {
        const float z = random.RangeFloat(zFrom, zTo);
        const float x =
            static_cast<float>(random.RangeInclusive(-1, 1)) * 1.5f + random.RangeFloat(-0.2f, 0.2f);
        const Vec3 size{0.8f, 1, random.RangeInclusive(0, 4) == 0 ? 6.0f : 0.8f};  // now and then a long line
        return Make("Cube", carrier.Position() + Vec3{x, 0, z}, size, random.RangeInclusive(0, 9) != 0,
                    &carrier);
    }
    // Contacts with a collider that leaves (hidden or removed) end without events.
    void Leaves(const Collider* c) {
        std::erase_if(
            open, [&](const auto& pair) { return pair.first == c->Serial() || pair.second == c->Serial(); });
    }

    // What lies wholly behind z and meets the band across, from the boxes of the last step, in order.
    void ExpectBehindAsPlainGeometry(float z) {
        const Vec3 acrossMin{-2, -5, 0}, acrossMax{2, 5, 0};
        std::vector<std::pair<float, uint64_t>> expected, seen;
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (!TakesPart(i)) continue;
            const Box b = BoundsOf(*colliders[i]);
            if (b.Max.z < z && !(b.Min.x > acrossMax.x || acrossMin.x > b.Max.x || b.Min.y > acrossMax.y ||
                                 acrossMin.y > b.Max.y))
                expected.push_back({b.Min.z, colliders[i]->Serial()});
        }
        std::sort(expected.begin(), expected.end());
        app.GetPhysics().ForEachBehind(
            z, acrossMin, acrossMax, [&](Collider& c, const Vec3& min, const Vec3& max) {
                const Box b = BoundsOf(c);
                EXPECT_TRUE(b.Min == min && b.Max == max) << "not the box of the step: " << c.Serial();
                seen.push_back({min.z, c.Serial()});
            });
        EXPECT_EQ(seen, expected);
    }

    std::set<std::pair<uint64_t, uint64_t>> Overlapping() const {
        std::set<std::pair<uint64_t, uint64_t>> pairs;
        std::vector<const Collider*> withBody, all;
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (!TakesPart(i)) continue;
            const Collider* c = colliders[i];
            all.push_back(c);
            if (c->AttachedBody()) withBody.push_back(c);
        }
        for (const Collider* a : withBody) {
            const Box ba = BoundsOf(*a);
            for (const Collider* b : all) {
                if (a == b || !(a->IsTrigger || b->IsTrigger)) continue;
                const Box bb = BoundsOf(*b);
                if (ba.Min.x > bb.Max.x || bb.Min.x > ba.Max.x || ba.Min.y > bb.Max.y ||
                    bb.Min.y > ba.Max.y || ba.Min.z > bb.Max.z || bb.Min.z > ba.Max.z)
                    continue;
                pairs.insert({std::min(a->Serial(), b->Serial()), std::max(a->Serial(), b->Serial())});
            }
        }
        return pairs;
    }

    // Takes in the frame's events, checking the order within each step.
    void Hear() {
        for (size_t i = 0; i < events.size();) {
            const int s = events[i].Step;
            bool ending = false;
            std::pair<uint64_t, uint64_t> last{0, 0};
            for (; i < events.size() && events[i].Step == s; i += 2) {
                ASSERT_LT(i + 1, events.size()) << "an event reached one side only";
                const Event& a = events[i];
                const Event& b = events[i + 1];
                ASSERT_TRUE(a.Self < a.Other && b.Self == a.Other && b.Other == a.Self && a.Enter == b.Enter)
                    << "step " << s << ": " << a.Self << "/" << a.Other << " then " << b.Self << "/"
                    << b.Other;
                const std::pair<uint64_t, uint64_t> pair{a.Self, a.Other};
                if (!a.Enter && !ending) {
                    ending = true;
                    last = {0, 0};
                }
                ASSERT_FALSE(a.Enter && ending) << "step " << s << ": a begin after an end";
                ASSERT_LT(last, pair) << "step " << s << ": out of pair order";
                last = pair;
                ++(a.Enter ? begun : ended);
                if (a.Enter)
                    EXPECT_TRUE(open.insert(pair).second)
                        << "begun twice: " << pair.first << "/" << pair.second;
                else
                    EXPECT_EQ(open.erase(pair), 1u) << "ended unbegun: " << pair.first << "/" << pair.second;
            }
        }
        events.clear();
    }

    RandomGenerator random{17};
    std::vector<Collider*> colliders;  // null once removed
    std::vector<char> startedInStep;
    std::vector<Event> events;
    std::set<std::pair<uint64_t, uint64_t>> open;
    int step = 0;
    int begun = 0, ended = 0;
};

TEST_P(CrowdedTrack, ContactsAreTheOverlapsOfEachStepInOrder) {
    const CrowdCase& c = GetParam();
    const float length = 60;
    Object& carrier = World::Current().Create("Carrier");
    Scripted& mover = carrier.Add<Scripted>();
    carrier.SetLocalEulerAngles(c.Turn);
    carrier.SetLocalScale({c.Scale, c.Scale, c.Scale});
    for (int i = 0; i < c.Cubes; ++i) RandomCube(carrier, 0, length);
    // Bodies: one standing in the middle lane, one carried in the group, one free, crossing it.
    Collider& standing = Make("Standing", {0, 0, 2}, {0.9f, 2, 0.9f}, false, nullptr);
    standing.Owner().Add<Body>();
    Make("Carried", {1.5f, 0, 30}, {0.9f, 1, 0.9f}, true, &carrier).Owner().Add<Body>();
    Collider& free = Make("Free", {-6, 0, 6}, {0.8f, 1, 0.8f}, true, nullptr);
    Body& freeBody = free.Owner().Add<Body>();
    freeBody.SetKinematic(false);
    freeBody.Velocity = {1.5f, 0, 0.4f};

    std::vector<Collider*> hidden;
    size_t mostParked = 0;
    mover.OnFixedUpdate = [&] {
        ++step;
        NoteStarted();
        carrier.SetPosition(carrier.Position() - Vec3{0, 0, c.Motion});
        if (step % 97 == 0) carrier.SetPosition(carrier.Position() + Vec3{0, 0, length / 2});  // a leap back
        if (step % 41 == 0) standing.Owner().SetPosition({0, 0, step % 82 == 0 ? 2.0f : 12.0f});
        if (step % 60 == 0) free.Owner().SetPosition({-6, 0, 6});
        if (c.Turning && step % 50 == 0)
            carrier.SetLocalEulerAngles({0, static_cast<float>(step % 100 == 0 ? 0 : 2), 0});
        const int roll = random.RangeInclusive(0, 9);
        Collider*& pick =
            colliders[static_cast<size_t>(random.RangeInclusive(0, static_cast<int>(colliders.size()) - 1))];
        if (roll == 0 && pick && pick->Owner().Parent() == &carrier && pick->Owner().ActiveSelf()) {
            Leaves(pick);
            pick->Owner().SetActive(false);
            hidden.push_back(pick);
        } else if (roll == 1 && !hidden.empty()) {
            hidden.back()->Owner().SetActive(true);
            hidden.pop_back();
        } else if (roll == 2 && pick && pick->Owner().Parent() == &carrier && pick->Owner().ActiveSelf()) {
            Leaves(pick);
            World::Remove(&pick->Owner());
            pick = nullptr;
        } else if (roll == 3) {
            RandomCube(carrier, -carrier.Position().z, -carrier.Position().z + 8);
        } else if (roll == 4 && pick && pick->Owner().Parent() == &carrier) {
            // Moved within the group, or taken out of it and back: the box follows its own transform.
            pick->Owner().SetLocalPosition(pick->Owner().LocalPosition() + Vec3{0, 0, -0.7f});
        } else if (roll == 5 && pick && pick->Owner().Parent() == &carrier) {
            pick->Owner().SetParent(nullptr);
        } else if (roll == 6 && pick && !pick->Owner().Parent() && pick != &standing && pick != &free) {
            pick->Owner().SetParent(&carrier);
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        app.Frame(Frame60);
        Hear();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open, Overlapping()) << "after frame " << frame << " (step " << step << ")";
        ASSERT_EQ(app.GetPhysics().ContactCount(), open.size());
        ExpectBehindAsPlainGeometry(5);
        if (HasFailure()) return;
        mostParked = std::max(mostParked, app.GetPhysics().ParkedCount());
    }
    // The cubes standing still on the crowded carrier were parked, and looked up from there.
    if (c.Turn == Vec3{} && c.Scale == 1) {
        EXPECT_GT(mostParked, static_cast<size_t>(c.Cubes / 2));
    }
    EXPECT_GT(step, 200);
    EXPECT_GT(begun, 5);  // the crowd met the bodies, and let them go
    EXPECT_GT(ended, 5);
}

INSTANTIATE_TEST_SUITE_P(Crowds, CrowdedTrack,
                         ::testing::Values(CrowdCase{"FewCubesSlow", 60, 0.05f},
                                           CrowdCase{"ManyCubes", 2000, 0.12f},
                                           CrowdCase{"FastCarrier", 400, 0.9f},
                                           CrowdCase{"TurnedScaledCarrier", 400, 0.3f, {0, 30, 0}, 1.5f},
                                           CrowdCase{"TurningCarrier", 400, 0.2f, {}, 1, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

class BodyTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        track = &World::Current().Create("Track");
        // The track moves every fixed step, before the bodies.
        track->Add<Scripted>().OnFixedUpdate = [this] {
            track->SetPosition(track->Position() + Vec3{0, 0, -0.5f});
        };
        cube = &World::Current().Create("Cube", track);
        cube->SetPosition({1, 0, 4});
        body = &cube->Add<Body>();
        Settle();
    }
    Object* track = nullptr;
    Object* cube = nullptr;
    Body* body = nullptr;
};

TEST_F(BodyTest, KinematicBodyFollowsItsParent) {
    const float startZ = cube->Position().z;
    RunFrames(app, 60);  // 75 steps
    EXPECT_NEAR(cube->Position().z, startZ - 75 * 0.5f, 1e-3);
}

TEST_F(BodyTest, NonKinematicBodyMovesByItsVelocityAlone) {
    body->SetKinematic(false);
    app.Frame(Frame60);  // it lets go of the track at its next step
    const Vec3 start = cube->Position();
    body->Velocity = {0, 3, 0};
    RunFrames(app, 60);  // 75 steps: one second
    EXPECT_NEAR(cube->Position().x, start.x, 1e-4);
    EXPECT_NEAR(cube->Position().y, start.y + 3, 1e-3);
    EXPECT_NEAR(cube->Position().z, start.z, 1e-4);
    EXPECT_EQ(cube->Parent(), track);  // still in the hierarchy: it goes when the track goes
}

TEST_F(BodyTest, ContinuousForceChangesTheVelocity) {
    body->SetKinematic(false);
    Scripted& pusher = cube->Add<Scripted>();
    app.Frame(Frame60);  // the pusher starts
    pusher.OnFixedUpdate = [&] { body->AddForce({2, 0, 0}); };
    const float startX = cube->Position().x;
    RunFrames(app, 60);  // one second of a force of 2 on a unit mass
    EXPECT_NEAR(body->Velocity.x, 2, 1e-3);
    // Each step adds f*dt to the velocity, then moves by v*dt: 2*dt*dt*(1 + ... + 75).
    EXPECT_NEAR(cube->Position().x - startX, 2.0f / (75 * 75) * (75 * 76 / 2), 1e-3);
}

TEST_F(BodyTest, BodyPlacedByCodeMovesOnFromThere) {
    track->Get<Scripted>()->SetEnabled(false);  // about placing, not about the parent
    body->SetKinematic(false);
    body->Velocity = {0, 0, 1};
    RunFrames(app, 10);
    cube->SetPosition({-3, 2, 100});
    RunFrames(app, 60);  // 75 steps
    EXPECT_NEAR(cube->Position().x, -3, 1e-4);
    EXPECT_NEAR(cube->Position().y, 2, 1e-4);
    EXPECT_NEAR(cube->Position().z, 101, 1e-3);
}

// A contact whose collider a contact handler hides in the step is not kept: shown again before the next
// step, while it still overlaps, it begins then, whether its begin was skipped (hidden by the handler
// of an earlier pair) or had been delivered (the collider hid itself).
struct HiddenInStep {
    const char* Name;
    bool HidesItself;  // First hides itself, else Second, whose begin comes after First's
    CallLog Log;
};
void PrintTo(const HiddenInStep& c, std::ostream* out) { *out << c.Name; }

class HiddenByAHandler : public PhysicsTest, public ::testing::WithParamInterface<HiddenInStep> {};

TEST_P(HiddenByAHandler, BeginsInTheNextStepWhenShownAgainBeforeIt) {
    const HiddenInStep& c = GetParam();
    Collider& player = Player({0, 0, -10}, {1, 1, 3});
    Collider& first = Box("First", {0, 0, 0});
    Collider& second = Box("Second", {0, 0, 1});
    Object& hidden = c.HidesItself ? first.Owner() : second.Owner();
    bool hid = false;
    first.Owner().Get<Scripted>()->OnEnter = [&](Collider& other) {
        log.push_back("First.Enter(" + std::string(other.Owner().Name()) + ")");
        if (hid) return;
        hid = true;
        hidden.SetActive(false);
    };
    // Fixed updates run before each step's contacts: the collider is back before the next step.
    Scripted& restorer = World::Current().Create("Restorer").Add<Scripted>();
    restorer.OnFixedUpdate = [&] {
        if (hid && !hidden.ActiveSelf()) hidden.SetActive(true);
    };
    Settle();

    player.Owner().SetPosition({0, 0, 0.5f});  // covers z -1..2: both boxes
    RunFrames(app, 4);                         // at least four fixed steps
    EXPECT_EQ(log, c.Log);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HiddenByAHandler,
    ::testing::Values(HiddenInStep{"SkippedBegin",
                                   false,
                                   {"Player.Enter(First)", "First.Enter(Player)",  // hides Second
                                    "Player.Enter(Second)", "Second.Enter(Player)"}},
                      HiddenInStep{"DeliveredBegin",
                                   true,
                                   {"Player.Enter(First)", "First.Enter(Player)",  // hides First
                                    "Player.Enter(Second)", "Second.Enter(Player)", "Player.Enter(First)",
                                    "First.Enter(Player)"}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace eng
