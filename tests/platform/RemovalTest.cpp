// Deferred removal of objects, and handles that see it.

#include <gtest/gtest.h>

#include <limits>

#include "platform/Time.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::Frame60;
using test::RunFrames;
using test::Scripted;

// Asks for objects to be removed, runs whole frames and then looks at handles, lookups and the
// list of destroyed names. A removal only marks the object when it is asked; the object and
// everything under it go at the end of app.Frame, which is why the tests run a frame between the
// request and the check. Delayed removals count game time, so their tests reckon in frames of 1/60
// s. The fixture loads an empty scene first, so that World::Current() has a world to create
// objects in.
class RemovalTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
    }
    // An object whose component counts its OnDestroy calls.
    Object& Counted(std::string_view name, Object* parent = nullptr) {
        Object& o = World::Current().Create(name, parent);
        // The name is copied into the callback because a string_view does not keep its text alive
        // until the object ends. Tests that assign OnDestroyed again replace this callback, and
        // such an object no longer shows up in destroyed.
        o.Add<Scripted>().OnDestroyed = [this, id = std::string(name)] { destroyed.push_back(id); };
        return o;
    }
    // Declared before app and therefore destroyed after it, so a callback that runs while app is
    // torn down still has a list to write to.
    std::vector<std::string> destroyed;
    Application app{{}};
};

TEST_F(RemovalTest, ObjectIsReadableInTheFrameOfItsRemovalAndGoneAfter) {
    Object& doomed = Counted("Doomed");
    Handle<Object> handle = &doomed;
    Handle<Scripted> componentHandle = doomed.Get<Scripted>();
    const uint32_t doomedSlot = doomed.Id().Index;
    bool readInSameFrame = false;

    Scripted& remover = World::Current().Create("Remover").Add<Scripted>();
    Scripted& reader = World::Current().Create("Reader").Add<Scripted>();  // updates after the remover
    remover.OnUpdate = [&] {
        if (Time::FrameCount() == 2) World::Remove(handle.Get());
    };
    const size_t liveBefore = World::Current().LiveObjectCount();
    reader.OnUpdate = [&] {
        if (Time::FrameCount() != 2) return;
        Object* o = handle.Get();
        readInSameFrame = o && o->IsRemoving() && o->Name() == "Doomed" && o->Get<Scripted>() != nullptr &&
                          World::Current().Find("Doomed") == o;
    };
    RunFrames(app, 2);
    EXPECT_TRUE(readInSameFrame);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(World::Current().FindIncludingHidden("Doomed"), nullptr);
    EXPECT_EQ(World::Current().LiveObjectCount(), liveBefore - 1);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Doomed"}));

    // The freed slot is used again; the old handle still reads as gone.
    Object& reuse = World::Current().Create("Reuse");
    // An ASSERT, because the check below proves something only if the new object really took the
    // old slot: the handle must then tell the two apart by more than the index.
    ASSERT_EQ(reuse.Id().Index, doomedSlot);
    EXPECT_FALSE(handle);
}

TEST_F(RemovalTest, RemovingTwiceOrNothingIsHarmless) {
    Object& doomed = Counted("Doomed");
    World::Remove(&doomed);
    World::Remove(&doomed);
    World::Remove(&doomed, 0.1f);
    World::Remove(nullptr);
    World::Remove(nullptr, 1.0f);
    World::Current().RemoveLater(nullptr, 1.0f);
    // Twenty frames are a third of a second, so the 0.1 s request also comes due, long after its
    // object has gone.
    RunFrames(app, 20);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Doomed"}));
}

TEST_F(RemovalTest, ChildrenGoWithTheirParent) {
    Object& root = Counted("Root");
    Object& parent = Counted("Parent", &root);
    Counted("Child", &parent);
    Counted("Grandchild", parent.FindChild("Child"));
    Object& sibling = Counted("Sibling", &root);
    // Grandchild sits under Child, so this lookup depends on FindChild searching below the direct
    // children. If it gave null, the EXPECT_FALSE further down would pass without proving
    // anything.
    Handle<Object> grandchild = parent.FindChild("Grandchild");

    World::Remove(&parent);
    app.Frame(Frame60);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Parent", "Child", "Grandchild"}));
    EXPECT_FALSE(grandchild);
    ASSERT_EQ(root.Children().size(), 1u);
    EXPECT_EQ(root.Children()[0], &sibling);
}

TEST_F(RemovalTest, ChildAttachedAfterTheRemovalWasAskedGoesToo) {
    Object& group = Counted("Group");
    World::Remove(&group);
    // In the same frame, something is put under the group that is on its way out.
    Handle<Object> late = &Counted("Late", &group);
    Handle<Object> moved = &Counted("Moved");
    moved->SetParent(&group);
    app.Frame(Frame60);
    EXPECT_FALSE(late);
    EXPECT_FALSE(moved);
    EXPECT_EQ(destroyed.size(), 3u);
    app.Frame(Frame60);
}

TEST_F(RemovalTest, ObjectsMadeUnderADoomedParentWhileItEndsGoToo) {
    Object& group = Counted("Group");
    // Runs while Group is already being destroyed, so Debris joins the children of a parent that
    // is halfway gone.
    group.Get<Scripted>()->OnDestroyed = [&] { World::Current().Create("Debris", &group).Add<Scripted>(); };
    World::Remove(&group);
    app.Frame(Frame60);
    EXPECT_EQ(World::Current().FindIncludingHidden("Debris"), nullptr);
    EXPECT_EQ(World::Current().FindIncludingHidden("Group"), nullptr);
    app.Frame(Frame60);
}

TEST_F(RemovalTest, RemovalsAskedByOnDestroyHappenInTheSamePass) {
    Object& first = Counted("First");
    Object& second = Counted("Second");
    first.Get<Scripted>()->OnDestroyed = [&] { World::Remove(&second); };
    Handle<Object> secondHandle = &second;
    World::Remove(&first);
    app.Frame(Frame60);
    // Only one frame was run. If the request made inside OnDestroy were kept for the next frame,
    // Second would still be alive here.
    EXPECT_FALSE(secondHandle);
}

TEST_F(RemovalTest, DelayedRemovalCountsGameTimeFromTheMomentItWasAsked) {
    Object& doomed = Counted("Doomed");
    Handle<Object> handle = &doomed;
    Scripted& asker = World::Current().Create("Asker").Add<Scripted>();
    asker.OnUpdate = [&] {
        // Asked at 1/60 s, the removal is due at 31/60 s, so Doomed outlives frame 30 and goes in
        // frame 31.
        if (Time::FrameCount() == 1) World::Remove(handle.Get(), 0.5f);  // at game time 1/60
    };
    RunFrames(app, 30);
    EXPECT_TRUE(handle);  // 30/60 s: not yet half a second since it was asked
    app.Frame(Frame60);
    EXPECT_FALSE(handle);
}

TEST_F(RemovalTest, DelayedRemovalStandsStillAtTimeScaleZero) {
    Handle<Object> handle = &Counted("Doomed");
    World::Remove(handle.Get(), 0.1f);
    RunFrames(app, 3);
    Time::SetTimeScale(0);
    // Five seconds of real time, far beyond the 0.1 s delay, but game time stays at 3/60 s. The
    // two frames after it make 5/60 s, still short of the 6/60 s needed.
    RunFrames(app, 300);
    EXPECT_TRUE(handle);
    Time::SetTimeScale(1);
    RunFrames(app, 2);
    EXPECT_TRUE(handle);
    app.Frame(Frame60);  // the sixth frame of game time
    EXPECT_FALSE(handle);
}

TEST_F(RemovalTest, DelaysThatAreNotPositiveRemoveAtTheEndOfTheFrame) {
    // NaN compares false with everything, so a plain "delay <= 0" test would miss it and leave the
    // object waiting.
    for (float delay : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Handle<Object> handle = &Counted("Doomed");
        World::Remove(handle.Get(), delay);
        app.Frame(Frame60);
        EXPECT_FALSE(handle) << delay;
    }
}

}  // namespace
}  // namespace eng
