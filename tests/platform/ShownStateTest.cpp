// The shown state each object keeps, and the per-pass lists built on it: they must agree with a
// walk up the parents at every moment, and the passes must keep scene order through hides,
// shows and re-parenting, also when these happen in the middle of a pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::Logged;
using test::Scripted;

// What the kept state must equal: the object and all its parents are active.
bool WalkedShown(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

void ExpectAgreesWithWalk(const World& world) {
    std::vector<const Object*> stack(world.Roots().begin(), world.Roots().end());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        EXPECT_EQ(o->ActiveInHierarchy(), WalkedShown(*o)) << o->Name();
        for (const auto& c : o->Components())
            EXPECT_EQ(c->IsActiveAndEnabled(), c->Enabled() && WalkedShown(*o)) << o->Name();
        stack.insert(stack.end(), o->Children().begin(), o->Children().end());
    }
}

// The labels of the hook that ran, in order, from the log.
std::vector<std::string> Ran(const CallLog& log, std::string_view hook) {
    std::vector<std::string> out;
    for (const std::string& line : log) {
        auto dot = line.find('.');
        if (line.substr(dot + 1) == hook) out.push_back(line.substr(0, dot));
    }
    return out;
}

TEST(ShownState, FollowsEveryChangeOfActivityAndParentThroughTheSubtree) {
    Application app({});
    World& world = app.GetWorld();
    Object& root = world.Create("Root");
    Object& middle = world.Create("Middle", &root);
    Object& deep = world.Create("Deep", &middle);
    Object& deeper = world.Create("Deeper", &deep);
    Object& shut = world.Create("Shut", &deep);  // hidden by its own flag throughout
    Object& elsewhere = world.Create("Elsewhere");
    for (Object* o : {&root, &middle, &deep, &deeper, &shut, &elsewhere}) o->Add<Scripted>();
    shut.SetActive(false);
    ExpectAgreesWithWalk(world);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool deeperShown;
    };
    const Step steps[] = {
        {"hide the root", [&] { root.SetActive(false); }, false},
        {"hide the middle under a hidden root", [&] { middle.SetActive(false); }, false},
        {"show the root, middle still hidden", [&] { root.SetActive(true); }, false},
        {"show the middle", [&] { middle.SetActive(true); }, true},
        {"hide elsewhere", [&] { elsewhere.SetActive(false); }, true},
        {"move deep under hidden elsewhere", [&] { deep.SetParent(&elsewhere); }, false},
        {"show elsewhere", [&] { elsewhere.SetActive(true); }, true},
        {"move deep to the top while hidden itself",
         [&] {
             deep.SetActive(false);
             deep.SetParent(nullptr);
         },
         false},
        {"show deep at the top", [&] { deep.SetActive(true); }, true},
        {"move deep back under a hidden middle",
         [&] {
             middle.SetActive(false);
             deep.SetParent(&middle, false);
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(deeper.ActiveInHierarchy(), step.deeperShown);
        EXPECT_FALSE(shut.ActiveInHierarchy());
        ExpectAgreesWithWalk(world);
    }
}

TEST(ShownState, ShowingUnderANewParentAwakesOnlyWhenTheNewPlaceIsShown) {
    CallLog log;
    Application app({});
    World& world = app.GetWorld();
    Object& hiddenParent = world.Create("HiddenParent");
    hiddenParent.SetActive(false);
    Object& shownParent = world.Create("ShownParent");
    Object& carrier = world.Create("Carrier", &hiddenParent);
    Logged(world, log, "Child", &carrier);
    app.Frame(Frame60);
    EXPECT_TRUE(log.empty());

    carrier.SetParent(&shownParent);
    EXPECT_EQ(log, (CallLog{"Child.Awake"}));
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"Child"}));

    carrier.SetParent(&hiddenParent);
    log.clear();
    app.Frame(Frame60);
    EXPECT_TRUE(log.empty()) << "a component moved under a hidden parent still runs";
    ExpectAgreesWithWalk(world);
}

// Five started components; during one Update pass they hide and show each other ahead of and
// behind the one running.
TEST(ShownState, ShowsAndHidesDuringAPassKeepTheRestOfThePassInSceneOrder) {
    CallLog log;
    Application app({});
    World& world = app.GetWorld();
    std::vector<Scripted*> s;
    for (const char* name : {"A", "B", "C", "D", "E"}) s.push_back(&Logged(world, log, name));
    Object& a = s[0]->Owner();
    Object& d = s[3]->Owner();
    app.Frame(Frame60);

    d.SetActive(false);
    bool changing = true;
    s[1]->OnUpdate = [&] {
        if (!changing) return;
        a.SetActive(false);  // behind: the pass must not skip C
        d.SetActive(true);   // ahead: D runs later in this pass
    };
    s[2]->OnUpdate = [&] {
        if (changing) a.SetActive(true);  // behind: A does not run twice
    };
    s[4]->OnUpdate = [&] { changing = false; };
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Ran(log, "FixedUpdate"), (std::vector<std::string>{"A", "B", "C", "E"}));

    // A component hiding itself, and one hiding the next: neither skips one more.
    s[1]->OnUpdate = [&] { s[1]->Owner().SetActive(false); };
    s[2]->OnUpdate = [&] { d.SetActive(false); };
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"A", "B", "C", "E"}));
    ExpectAgreesWithWalk(world);
}

TEST(ShownState, AComponentShownAgainRejoinsAtItsSceneOrderPlace) {
    CallLog log;
    Application app({});
    World& world = app.GetWorld();
    Object& group = world.Create("Group");
    Logged(world, log, "A");
    Logged(world, log, "B", &group);
    Logged(world, log, "C");
    Logged(world, log, "D", &group);
    app.Frame(Frame60);

    group.SetActive(false);
    app.Frame(Frame60);
    Logged(world, log, "E");  // made while the group is hidden: it comes after all of them
    group.SetActive(true);
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Start"), (std::vector<std::string>{"E"}));
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    EXPECT_EQ(Ran(log, "FixedUpdate"), (std::vector<std::string>{"A", "B", "C", "D"}));
}

TEST(ShownState, AComponentShownMidFrameStartsBeforeItsFirstUpdate) {
    CallLog log;
    Application app({});
    World& world = app.GetWorld();
    Scripted& shower = Logged(world, log, "Shower");
    Object& late = world.Create("Late");
    late.SetActive(false);
    Logged(world, log, "Inner", &late);
    app.Frame(Frame60);
    shower.OnUpdate = [&] { late.SetActive(true); };
    log.clear();
    app.Frame(Frame60);  // shown in the Update pass: awoken now, started next frame
    EXPECT_EQ(log, (CallLog{"Shower.FixedUpdate", "Shower.Update", "Inner.Awake"}));
    shower.OnUpdate = nullptr;
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Shower.FixedUpdate", "Inner.Start", "Shower.Update", "Inner.Update"}));
}

// The start pass in scene order through what a Start changes: one shown behind the running Start
// waits for the next frame, one hidden and shown again ahead starts once, one made waits for the
// next frame; the hidden and the disabled leave the start list until shown or enabled.
TEST(ShownState, StartsKeepSceneOrderAndTheListHoldsOnlyWhatCanStart) {
    CallLog log;
    Application app({});
    World& world = app.GetWorld();
    Logged(world, log, "A");
    Scripted& b = Logged(world, log, "B");
    Scripted& c = Logged(world, log, "C");
    Scripted& d = Logged(world, log, "D");
    Scripted& e = Logged(world, log, "E");
    b.Owner().SetActive(false);
    d.SetEnabled(false);
    c.OnStart = [&] {
        Logged(world, log, "F");
        b.Owner().SetActive(true);
        e.Owner().SetActive(false);
        e.Owner().SetActive(true);
    };
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Start"), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(world.StartsWaiting(), 2u);  // B and F; D is disabled

    d.SetEnabled(true);
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Start"), (std::vector<std::string>{"B", "D", "F"}));
    EXPECT_EQ(world.StartsWaiting(), 0u);

    // Hidden before it ever started, a component waits off the list and starts once shown.
    Scripted& g = Logged(world, log, "G");
    g.Owner().SetActive(false);
    app.Frame(Frame60);
    EXPECT_EQ(world.StartsWaiting(), 0u);
    g.Owner().SetActive(true);
    g.Owner().SetActive(false);
    g.Owner().SetActive(true);
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Start"), (std::vector<std::string>{"G"}));
    EXPECT_EQ(world.StartsWaiting(), 0u);
}

TEST(ShownState, RemovalAndSceneEndLeaveNoComponentInThePasses) {
    CallLog log;
    Application app({});
    app.RegisterScene("S", [&](World& world) {
        Object& parent = world.Create("Parent");
        Logged(world, log, "Kept");
        Logged(world, log, "Child", &parent);
        Scripted& remover = Logged(world, log, "Remover");
        remover.OnUpdate = [&parent, asked = false]() mutable {
            if (!asked) World::Remove(&parent);  // once: the object is freed at the end of the frame
            asked = true;
        };
    });
    app.LoadSceneNow("S");
    app.Frame(Frame60);
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"Kept", "Remover"}));
    app.LoadSceneNow("S");
    log.clear();
    app.Frame(Frame60);
    EXPECT_EQ(Ran(log, "Update"), (std::vector<std::string>{"Kept", "Child", "Remover"}));
}

// Which hooks a class overrides is read from its own declarations and its bases'.
struct UpdatesOnly : Component {
    ENG_COMPONENT(UpdatesOnly)
public:
    void Update() override {}
};
struct StepsOnly : Component {
    ENG_COMPONENT(StepsOnly)
public:
    void FixedUpdate() override {}
};
struct Neither : Component {
    ENG_COMPONENT(Neither)
public:
    void Start() override {}
};
struct InheritsUpdate : UpdatesOnly {
    ENG_COMPONENT(InheritsUpdate)
};
struct HidesItsUpdate : Component {
    ENG_COMPONENT(HidesItsUpdate)
private:
    void Update() override {}
};

TEST(ShownState, HooksOfAClassAreTheOnesItOrABaseOverrides) {
    using H = Component::Hook;
    EXPECT_EQ(Component::HooksOf<UpdatesOnly>(), H::UpdateHook);
    EXPECT_EQ(Component::HooksOf<StepsOnly>(), H::FixedUpdateHook);
    EXPECT_EQ(Component::HooksOf<Neither>(), 0);
    EXPECT_EQ(Component::HooksOf<InheritsUpdate>(), H::UpdateHook);
    // Out of reach: counted as overridden, so it still runs.
    EXPECT_TRUE(Component::HooksOf<HidesItsUpdate>() & H::UpdateHook);
}

}  // namespace
}  // namespace eng
