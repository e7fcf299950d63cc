// The wiring check at a scene's load: every component names the references it cannot do without,
// and a load with one missing stops, naming the scene, the component, its object and the field.

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Wiring.h"
#include "platform/World.h"

namespace eng {
namespace {

class Needs final : public Component {
    ENG_COMPONENT(Needs)
public:
    Object* Target = nullptr;
    Object* Spare = nullptr;  // may be missing: not named
    void RequireWiring(WiringCheck& check) const override { check.Require("Target", Target); }
};

// A scene of a wired object and, unless `forget`, a second one wired too; one of them hidden.
void Build(World& world, bool forget) {
    Object& target = world.Create("Target");
    Object& wired = world.Create("Wired");
    wired.Add<Needs>().Target = &target;
    Object& parent = world.Create("Parent");
    parent.SetActive(false);
    Object& child = world.Create("Child");
    child.SetParent(&parent);
    child.Add<Needs>().Target = forget ? nullptr : &target;
}

TEST(Wiring, ACheckNamesEachMissingFieldWithItsComponentAndObject) {
    Application app({});
    app.SetChecksWiring(false);
    app.RegisterScene("Forgetful", [](World& world) { Build(world, true); });
    app.LoadSceneNow("Forgetful");
    WiringCheck check;
    check.CheckAll(app.GetWorld().Roots());
    ASSERT_EQ(check.Missing().size(), 1u);
    EXPECT_EQ(check.Missing()[0], "Needs on \"Child\": Target is not set");
}

// The loads that go on: a wired scene with the check on, a forgetful one with it off.
TEST(Wiring, AWiredSceneOrAnUncheckedOneLoads) {
    for (const bool forget : {false, true}) {
        SCOPED_TRACE(forget ? "forgotten, unchecked" : "wired, checked");
        Application app({});
        app.SetChecksWiring(!forget);
        app.RegisterScene("S", [forget](World& world) { Build(world, forget); });
        app.LoadSceneNow("S");
        EXPECT_EQ(app.SceneName(), "S");
        EXPECT_EQ(app.GetWorld().Roots().size(), 3u);  // Target, Wired, Parent
    }
}

TEST(WiringDeathTest, ASceneWithAForgottenReferenceStopsAtItsLoad) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Application app({});
            app.SetChecksWiring(true);
            app.RegisterScene("Forgetful", [](World& world) { Build(world, true); });
            app.LoadSceneNow("Forgetful");
        },
        "scene \"Forgetful\": Needs on \"Child\": Target is not set");
}

}  // namespace
}  // namespace eng
