// Loading scenes: the start order of a new scene, loads asked mid-frame, the
// end of the old scene, and class-wide fields across loads and applications.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "platform/ClassField.h"
#include "platform/Log.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::Logged;
using test::Scripted;

// The flag is held by reference across the wait, so it must outlive the sequence. It turns true
// only if the sequence is resumed after its wait, which lets a caller tell a sequence that was
// ended from one that ran on.
Sequence SetAfterWait(bool& flag, float seconds) {
    co_await Wait(seconds);
    flag = true;
}

TEST(SceneLoad, AwakeOfAllThenStartOfAllBeforeTheFirstUpdate) {
    CallLog log;
    Application app({});
    app.RegisterScene("S", [&](World& world) {
        Logged(world, log, "X");
        Object& hidden = world.Create("Hidden");
        // Hidden before its component is added, so the load logs neither Awake nor Start for it.
        hidden.SetActive(false);
        hidden.Add<Scripted>(&log, "Hidden");
        Logged(world, log, "Y");
        Logged(world, log, "Off").SetEnabled(false);  // awakes, but starts only once enabled
        Logged(world, log, "Z");
    });
    app.LoadSceneNow("S");
    EXPECT_EQ(log, (CallLog{"X.Awake", "Y.Awake", "Off.Awake", "Z.Awake", "X.Start", "Y.Start", "Z.Start"}));

    log.clear();
    app.Frame(Frame60);
    // Each pass goes through all components before the next pass begins. No Start shows up here
    // because the load has already run them.
    EXPECT_EQ(log, (CallLog{"X.FixedUpdate", "Y.FixedUpdate", "Z.FixedUpdate", "X.Update", "Y.Update",
                            "Z.Update"}));

    log.clear();
    // Off is enabled before Hidden is shown, the reverse of their creation order, so the starts
    // expected below can only come from scene order.
    World::Current().FindIncludingHidden("Off")->Get<Scripted>()->SetEnabled(true);
    World::Current().FindIncludingHidden("Hidden")->SetActive(true);
    EXPECT_EQ(log, (CallLog{"Hidden.Awake"}));  // awoken as soon as it is shown
    app.Frame(Frame60);
    // The log was not cleared, so the earlier Awake still leads it. Starts run between the
    // FixedUpdate and Update passes, which is why Hidden and Off have an Update in this frame but
    // no FixedUpdate.
    EXPECT_EQ(log, (CallLog{"Hidden.Awake", "X.FixedUpdate", "Y.FixedUpdate", "Z.FixedUpdate", "Hidden.Start",
                            "Off.Start", "X.Update", "Hidden.Update", "Y.Update", "Off.Update", "Z.Update"}));
}

TEST(SceneLoad, StartMayRelyOnEveryAwakeOfItsScene) {
    Application app({});
    // Tells the failures apart: -1 means that the Start never ran, 0 that it ran before the Awake
    // of Last. First is created ahead of Last, so waking and starting the objects one by one would
    // give 0.
    int seenByFirstStart = -1;
    int value = 0;
    app.RegisterScene("S", [&](World& world) {
        world.Create("First").Add<Scripted>().OnStart = [&] { seenByFirstStart = value; };
        world.Create("Last").Add<Scripted>().OnAwake = [&] { value = 42; };
    });
    app.LoadSceneNow("S");
    EXPECT_EQ(seenByFirstStart, 42);
}

TEST(SceneLoad, LoadAskedMidFrameHappensAtTheEndOfThatFrame) {
    CallLog log;
    Application app({});
    app.RegisterScene("First", [&](World& world) {
        // The request comes from the first component of the Update pass, so a load done on the
        // spot would cost B its Update.
        Logged(world, log, "A").OnUpdate = [&] { Application::Current().LoadScene("Second"); };
        Logged(world, log, "B");
    });
    app.RegisterScene("Second", [&](World& world) { Logged(world, log, "N"); });
    app.LoadSceneNow("First");
    log.clear();

    app.Frame(Frame60);
    // The rest of the frame still runs in the old scene; then it ends and the new one starts.
    EXPECT_EQ(log, (CallLog{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.OnDestroy",
                            "B.OnDestroy", "N.Awake", "N.Start"}));
    EXPECT_EQ(app.SceneName(), "Second");

    log.clear();
    app.Frame(Frame60);
    // N was started as part of the load, so its first whole frame has no second Start.
    EXPECT_EQ(log, (CallLog{"N.FixedUpdate", "N.Update"}));
}

TEST(SceneLoad, OldObjectsReadAsGoneAndTheirSequencesEnd) {
    Application app({});
    // The handles live outside the scene and are filled by its builder. They turn false once their
    // target is gone, so they can still be tested after the load.
    Handle<Object> oldObject;
    Handle<Scripted> oldComponent;
    bool sequenceResumed = false;
    app.RegisterScene("First", [&](World& world) {
        Scripted& s = world.Create("Old").Add<Scripted>();
        oldObject = &s.Owner();
        oldComponent = &s;
        // Start runs after the builder's own locals have gone out of scope, so the component's
        // pointer is captured by value. The flag belongs to the test body and can be captured by
        // reference.
        s.OnStart = [&, component = &s] { component->StartSequence(SetAfterWait(sequenceResumed, 0.05f)); };
    });
    app.RegisterScene("Second", [&](World& world) { world.Create("New"); });
    app.LoadSceneNow("First");
    ASSERT_TRUE(oldObject);
    // Shows that Start has run and its wait is pending; without this the count of zero after the
    // second load would prove nothing.
    ASSERT_EQ(app.Sequences().Count(), 1u);

    app.LoadSceneNow("Second");
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldComponent);
    EXPECT_EQ(World::Current().FindIncludingHidden("Old"), nullptr);
    EXPECT_NE(World::Current().Find("New"), nullptr);
    EXPECT_EQ(app.Sequences().Count(), 0u);
    // At sixty frames a second the 0.05 s wait takes about three frames, so ten give a surviving
    // sequence ample time to set the flag.
    test::RunFrames(app, 10);
    EXPECT_FALSE(sequenceResumed);
}

TEST(SceneLoad, ObjectsMadeWhileTheOldSceneEndsDoNotSurviveIt) {
    Application app({});
    const Template debris{"Debris", [](World& world) -> Object& {
                              Object& o = world.Create("Debris");
                              o.Add<Scripted>();
                              return o;
                          }};
    app.RegisterScene("First", [&](World& world) {
        for (int i = 0; i < 40; ++i) {
            // Enough of them that the component list must grow while the scene ends.
            Scripted& s = world.Create("Breaker").Add<Scripted>();
            // Runs during the second load, while the old scene is being taken down. Each of the 40
            // breakers makes two objects with a component each, one through a template and one
            // directly, so both ways of creating are covered.
            s.OnDestroyed = [&] {
                World::Current().Instantiate(debris, {0, 0, 0});
                World::Current().Create("Leftover").Add<Scripted>();
            };
        }
    });
    app.RegisterScene("Second", [&](World& world) { world.Create("New"); });
    app.LoadSceneNow("First");
    app.LoadSceneNow("Second");
    EXPECT_EQ(World::Current().FindIncludingHidden("Debris"), nullptr);
    EXPECT_EQ(World::Current().FindIncludingHidden("Leftover"), nullptr);
    // Only New may be left. The count also catches a survivor that the two searches by name would
    // miss.
    EXPECT_EQ(World::Current().LiveObjectCount(), 1u);
    test::RunFrames(app, 2);
}

TEST(SceneLoad, UnknownSceneIsLoggedAndChangesNothing) {
    Application app({});
    app.RegisterScene("Menu", [](World& world) { world.Create("Title"); });
    app.LoadSceneNow("Menu");
    // Empties the log so that the single line expected below can only come from the request that
    // follows.
    Log::Clear();
    app.LoadScene("Nowhere");
    // LoadScene acts at the end of a frame, so one must pass before the scene can be said to be
    // unchanged.
    app.Frame(Frame60);
    EXPECT_EQ(app.SceneName(), "Menu");
    EXPECT_NE(World::Current().Find("Title"), nullptr);
    const auto lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Nowhere"), std::string::npos);
}

// A class of the test with class-wide fields, as game classes have them.
class LoadCounter : public Component {
    ENG_COMPONENT(LoadCounter)
public:
    // Being static, the field belongs to the class and not to a component, so it outlasts the
    // counter that each load makes anew. The two names are the key for ClassFields::Find, and the
    // last argument is the value a reset restores.
    static inline ClassField<int> Loads{"LoadCounter", "Loads", 0};
    static inline ClassField<std::string> LastScene{"LoadCounter", "LastScene", "none"};
    void Start() override {
        Loads += 1;
        LastScene = Application::Current().SceneName();
    }
};

TEST(ClassWideFields, KeepTheirValuesAcrossLoadsAndResetInANewApplication) {
    {
        Application app({});
        app.RegisterScene("A", [](World& world) { world.Create("Counter").Add<LoadCounter>(); });
        app.RegisterScene("B", [](World& world) { world.Create("Counter").Add<LoadCounter>(); });
        app.LoadSceneNow("A");
        app.Frame(Frame60);
        app.LoadScene("B");
        // The load of B happens at the end of this frame and runs the new counter's Start, taking
        // Loads from 1 to 2. The frame before it added nothing, as a component starts once.
        app.Frame(Frame60);
        app.LoadScene("A");
        app.Frame(Frame60);
        EXPECT_EQ(LoadCounter::Loads, 3);
        EXPECT_EQ(LoadCounter::LastScene.Get(), "A");
    }
    // The first application ended with the block above, so the two never exist together.
    Application fresh({});
    EXPECT_EQ(LoadCounter::Loads, 0);
    EXPECT_EQ(LoadCounter::LastScene.Get(), "none");
}

TEST(ClassWideFields, RegistryReadsAndWritesByName) {
    Application app({});
    const FieldInfo* loads = ClassFields::Find("LoadCounter", "Loads");
    ASSERT_NE(loads, nullptr);
    EXPECT_EQ(ClassFields::Find("LoadCounter", "Nope"), nullptr);
    EXPECT_EQ(ClassFields::Find("Nope", "Loads"), nullptr);
    EXPECT_TRUE(loads->Write("7"));
    EXPECT_EQ(LoadCounter::Loads, 7);
    EXPECT_EQ(std::get<int>(loads->Read()), 7);
}

// Text written to a field by name (the QA runner's "set"): accepted exactly
// when it is a value of the field's kind; a refused text leaves the field as it was.
struct FieldTextProbe {
    // Each starting value here differs from every text the cases expect to be accepted, because
    // CheckFieldTexts recognises an accepted text by the field having changed.
    static inline ClassField<int> Whole{"FieldTextProbe", "Whole", 5};
    static inline ClassField<float> Fraction{"FieldTextProbe", "Fraction", 0.5f};
    static inline ClassField<bool> Flag{"FieldTextProbe", "Flag", false};
    static inline ClassField<std::array<int, 3>> Triple{"FieldTextProbe", "Triple", {1, 2, 3}};
};

struct FieldTextCase {
    const char* Text;
    bool Accepted;
};

// Looks the field up by name, then for each case resets it, writes the text and compares the field
// with its value before. It checks that an accepted text changed the field, not which value it
// gave.
template <class T>
void CheckFieldTexts(ClassField<T>& field, std::string_view name,
                     std::initializer_list<FieldTextCase> cases) {
    const FieldInfo* info = ClassFields::Find("FieldTextProbe", name);
    ASSERT_NE(info, nullptr);
    for (const FieldTextCase& c : cases) {
        SCOPED_TRACE(std::string(name) + " <- '" + c.Text + "'");
        // Without the reset an accepted case would leak into the next: after "true" the flag would
        // already be true, and "1" would seem to change nothing.
        ClassFields::ResetAll();
        const T before = field.Get();
        EXPECT_EQ(info->Write(c.Text), c.Accepted);
        if (c.Accepted) {
            EXPECT_NE(field.Get(), before);
        } else {
            EXPECT_EQ(field.Get(), before);
        }
    }
}

TEST(ClassWideFields, TextIsParsedStrictlyByKind) {
    // The last text is a well-formed number but too large for an int, so it must be refused and
    // not cut down to fit.
    CheckFieldTexts(FieldTextProbe::Whole, "Whole",
                    {{"12", true},
                     {"-3", true},
                     {"", false},
                     {"12x", false},
                     {" 1", false},
                     {"1.5", false},
                     {"99999999999", false}});
    // 1e3 is read as 1000, while 1e99 lies beyond the largest float, about 3.4e38. "nan" and "inf"
    // are refused although common number parsers take them.
    CheckFieldTexts(FieldTextProbe::Fraction, "Fraction",
                    {{"1.25", true},
                     {"-2", true},
                     {"1e3", true},
                     {"", false},
                     {"abc", false},
                     {"1.5x", false},
                     {" 1.5", false},
                     {"1,5", false},
                     {"nan", false},
                     {"inf", false},
                     {"1e99", false}});
    // A text meaning false could not be listed as accepted, since the field starts as false and
    // would not change.
    CheckFieldTexts(FieldTextProbe::Flag, "Flag", {{"true", true}, {"1", true}, {"yes", false}, {"", false}});
    // The brackets may be left out, but there must be exactly three whole numbers.
    CheckFieldTexts(FieldTextProbe::Triple, "Triple",
                    {{"[4,5,6]", true},
                     {"4,5,6", true},
                     {"4,5", false},
                     {"4,5,6,7", false},
                     {"4,,6", false},
                     {"[4,x,6]", false},
                     {"", false}});
}

// A whole-number field (a score, a count) added to or taken from past its type's limits stops at
// the limit instead of wrapping (which would also be undefined behaviour); within them it adds
// as a plain int does.
TEST(ClassWideFields, WholeNumbersStopAtTheirLimits) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case {
        int Start;
        char Op;
        // Wider than the field, so that a single step can itself lie outside the range of int.
        long long By;
        int Expected;
    };
    // Taking Min from 0 gives 2147483648, one more than Max, so the result stops at Max; negating
    // Min as an int would already overflow. Steps leading away from a limit, such as Max plus -1,
    // must still count in full.
    const Case cases[] = {
        {Max, '+', 1, Max},           {Max - 2, '+', 5, Max},       {Max, '+', -1, Max - 1},
        {Min, '-', 1, Min},           {Min + 1, '-', 3, Min},       {0, '-', Min, Max},
        {Min, '+', -1, Min},          {40, '+', 2, 42},             {40, '-', 50, -10},
        {Max, '-', -1, Max},          {0, '+', 4'000'000'000LL, Max}, {0, '-', 4'000'000'000LL, Min},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Start) + " " + c.Op + " " + std::to_string(c.By));
        FieldTextProbe::Whole = c.Start;
        if (c.Op == '+')
            FieldTextProbe::Whole += c.By;
        else
            FieldTextProbe::Whole -= c.By;
        EXPECT_EQ(FieldTextProbe::Whole.Get(), c.Expected);
    }
    // Fractions add as floats do.
    FieldTextProbe::Fraction = 0.5f;
    FieldTextProbe::Fraction += 0.25f;
    // 0.5, 0.25 and 0.75 are all exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(FieldTextProbe::Fraction.Get(), 0.75f);
}

}  // namespace
}  // namespace eng
