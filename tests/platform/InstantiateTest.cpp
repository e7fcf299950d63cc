// Components made at run time by copying a template.

#include <gtest/gtest.h>

#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::Scripted;

// A component whose field the template's builder sets, and which remembers what
// its Awake saw and a reference into its own copy.
class Carrier : public Component {
    ENG_COMPONENT(Carrier)
public:
    int Value = 0;
    Handle<Object> Marker;  // a child of the same copy
    // Stays -1 if Awake never runs, which tells that case apart from an Awake that ran too early
    // and saw the default 0 of Value.
    int ValueSeenInAwake = -1;
    bool MarkerSeenInAwake = false;
    // Takes a snapshot, because reading Value after Instantiate returns would give the builder's
    // number whether Awake ran before or after it was set.
    void Awake() override {
        ValueSeenInAwake = Value;
        MarkerSeenInAwake = Marker.Get() != nullptr;
    }
};

// The builder captures value by copy, so the template stays usable after this call returns. Each
// run of the builder makes a new root and marker.
Template CarrierTemplate(int value) {
    return {"Carrier", [value](World& world) -> Object& {
                Object& root = world.Create("Carrier");
                Object& marker = world.Create("Marker", &root);
                marker.SetLocalPosition({0, 1, 0});
                // Added before its two fields are set: Awake can see them only if it is held back
                // until the builder is done, not run inside Add.
                Carrier& carrier = root.Add<Carrier>();
                carrier.Value = value;
                carrier.Marker = &marker;
                return root;
            }};
}

class InstantiateTest : public ::testing::Test {
protected:
    // Runs no frame, so the first app.Frame of a test is frame 1.
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
    }
    // Declared before app and so destroyed after it: components that hold its address never
    // outlive it while app is torn down.
    CallLog log;
    Application app{{}};
};

// No frame runs between the copy and the checks, so Awake must have run inside Instantiate, while
// Start still waits.
TEST_F(InstantiateTest, AwakeRunsAtOnceAndSeesTheBuildersFields) {
    Object& copy = World::Current().Instantiate(CarrierTemplate(7), {0, 0, 0});
    Carrier* carrier = copy.Get<Carrier>();
    ASSERT_NE(carrier, nullptr);
    EXPECT_EQ(carrier->ValueSeenInAwake, 7);
    EXPECT_TRUE(carrier->MarkerSeenInAwake);
    EXPECT_FALSE(carrier->HasStarted());
}

TEST_F(InstantiateTest, ReferencesPointIntoTheirOwnCopy) {
    const Template source = CarrierTemplate(1);
    Object& first = World::Current().Instantiate(source, {0, 0, 0});
    Object& second = World::Current().Instantiate(source, {5, 0, 0});
    EXPECT_EQ(first.Get<Carrier>()->Marker.Get()->Parent(), &first);
    EXPECT_EQ(second.Get<Carrier>()->Marker.Get()->Parent(), &second);
    EXPECT_NE(first.Get<Carrier>()->Marker.Get(), second.Get<Carrier>()->Marker.Get());
}

TEST_F(InstantiateTest, CopyIsPlacedAtItsWorldPosition) {
    const Template tilted{"Tilted", [](World& world) -> Object& {
                              Object& o = world.Create("Tilted");
                              // The turn shows what becomes of the template's own rotation: the
                              // default call drops it, CopyRotation::Template keeps it.
                              o.SetLocalEulerAngles({0, 90, 0});
                              return o;
                          }};
    Object& parent = World::Current().Create("Track");
    // Away from the origin, so that world and local positions differ: world x 1 under a parent at
    // 10 is local 1 - 10 = -9.
    parent.SetPosition({10, 0, 0});

    Object& plain = World::Current().Instantiate(tilted, {1, 2, 3});
    EXPECT_EQ(plain.Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(plain.LocalEulerAngles(), (Vec3{0, 0, 0}));

    Object& turned = World::Current().Instantiate(tilted, {1, 2, 3}, CopyRotation::Template);
    EXPECT_NEAR(turned.LocalEulerAngles().y, 90, 1e-3);

    Object& attached = World::Current().Instantiate(tilted, {1, 2, 3}, CopyRotation::None, &parent);
    EXPECT_EQ(attached.Parent(), &parent);
    EXPECT_NEAR(attached.Position().x, 1, 1e-5);
    EXPECT_NEAR(attached.LocalPosition().x, -9, 1e-5);
    // The local x of -9 stays, so the world x becomes 20 - 9 = 11.
    parent.SetPosition({20, 0, 0});
    EXPECT_NEAR(attached.Position().x, 11, 1e-5);  // and it rides with the parent from then on
}

TEST_F(InstantiateTest, StartComesBeforeTheFirstUpdateOfTheNextFrame) {
    // Given no log, so the spawner's own calls add no lines to the expected ones.
    Scripted& spawner = World::Current().Create("Spawner").Add<Scripted>();
    const Template probe{"Probe", [this](World& world) -> Object& {
                             Object& o = world.Create("Probe");
                             o.Add<Scripted>(&log, "Probe");
                             return o;
                         }};
    spawner.OnUpdate = [&] {
        // Without this, every later frame would spawn another probe and add its lines.
        if (Time::FrameCount() != 1) return;
        World::Current().Instantiate(probe, {0, 0, 0});
        log.push_back("Spawned");
    };
    app.Frame(Frame60);
    // Awake comes before "Spawned" because it runs within Instantiate. The probe gets neither
    // Start nor Update in the frame that made it.
    EXPECT_EQ(log, (CallLog{"Probe.Awake", "Spawned"}));
    log.clear();
    app.Frame(Frame60);
    // Its first fixed step comes after its Start, in the frame after that.
    EXPECT_EQ(log, (CallLog{"Probe.Start", "Probe.Update"}));
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Probe.FixedUpdate", "Probe.Update"}));
}

TEST_F(InstantiateTest, HiddenPartsStartOnlyOnceShown) {
    const Template folded{"Folded", [this](World& world) -> Object& {
                              Object& root = world.Create("Root");
                              root.Add<Scripted>(&log, "Root");
                              Object& panel = world.Create("Panel", &root);
                              // Inner is itself active and hidden only through this parent.
                              panel.SetActive(false);
                              Object& inner = world.Create("Inner", &panel);
                              inner.Add<Scripted>(&log, "Inner");
                              return root;
                          }};
    Object& root = World::Current().Instantiate(folded, {0, 0, 0});
    EXPECT_EQ(log, (CallLog{"Root.Awake"}));
    // Sixty frames hold 75 fixed steps, so these four hold five. A next frame with two steps would
    // log Root.FixedUpdate twice.
    test::RunFrames(app, 4);  // so that the next frame holds one fixed step
    // rfind from position 0 can match only at the start of the line, so this is a prefix test that
    // Root's lines pass.
    for (const std::string& line : log) EXPECT_EQ(line.rfind("Inner.", 0), std::string::npos) << line;

    log.clear();
    // Awake runs inside this call, before any frame.
    root.FindChild("Panel")->SetActive(true);
    EXPECT_EQ(log, (CallLog{"Inner.Awake"}));
    app.Frame(Frame60);
    // Fixed steps come before starts, and starts before updates, so Inner misses this frame's
    // step.
    EXPECT_EQ(log,
              (CallLog{"Inner.Awake", "Root.FixedUpdate", "Inner.Start", "Root.Update", "Inner.Update"}));
}

TEST_F(InstantiateTest, ReparentingUnderAShownParentShowsAndAwakes) {
    Object& hiddenHolder = World::Current().Create("Holder");
    hiddenHolder.SetActive(false);
    Object& item = World::Current().Create("Item", &hiddenHolder);
    item.Add<Scripted>(&log, "Item");
    app.Frame(Frame60);
    EXPECT_TRUE(log.empty());
    // Without a parent nothing hides the item any more, as it was never inactive itself.
    item.SetParent(nullptr);
    EXPECT_EQ(log, (CallLog{"Item.Awake"}));
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Item.Awake", "Item.Start", "Item.Update"}));
}

}  // namespace
}  // namespace eng
