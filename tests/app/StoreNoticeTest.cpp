// The window's line that says progress will not be saved: there in every scene while the store is
// in memory, drawn above the scenes, in the way of no touch; absent when the store opened.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

// The window front end is built into the executable only; its notice is one file, compiled in here.
#include "app/swapline/StoreNotice.cpp"

namespace swapline {
namespace {

size_t Notices(const eng::World& world) {
    return static_cast<size_t>(
        std::count_if(world.Roots().begin(), world.Roots().end(),
                      [](const eng::Object* o) { return o->Name() == "Store Notice"; }));
}

class StoreNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Scene", [](eng::World& world) { world.Create("Something of the scene"); });
        app.LoadSceneNow("Scene");
    }
    eng::Application app{{}};
};

TEST_F(StoreNoticeTest, ShowsItsLineAboveTheScenesOnceAndLetsTouchesThrough) {
    StoreNotice notice("Progress will not be saved: the saved progress cannot be opened in /x");
    eng::World& world = app.GetWorld();
    notice.Show(world);
    notice.Show(world);
    ASSERT_EQ(Notices(world), 1u);
    eng::Object* canvas = world.Find("Store Notice");
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(canvas->Get<eng::Canvas>()->SortOrder, StoreNotice::SortOrder);
    auto* text = canvas->GetInChildren<eng::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Content, "Progress will not be saved: the saved progress cannot be opened in /x");
    std::vector<eng::UiRect*> rects;
    canvas->GetAllInChildren<eng::UiRect>(rects);
    for (const eng::UiRect* rect : rects) EXPECT_FALSE(rect->RaycastTarget);
    // On the canvas, along the bottom.
    const eng::Rect placed = text->Owner().Get<eng::UiRect>()->CanvasRect();
    EXPECT_GT(placed.Y, eng::UiRect::CanvasHeight / 2);
    EXPECT_LE(placed.Y + placed.Height, eng::UiRect::CanvasHeight);
    EXPECT_GE(placed.X, 0);
    EXPECT_LE(placed.X + placed.Width, eng::UiRect::CanvasWidth);
}

TEST_F(StoreNoticeTest, ComesBackAfterEverySceneLoad) {
    StoreNotice notice("Progress will not be saved");
    notice.Show(app.GetWorld());
    app.LoadSceneNow("Scene");
    EXPECT_EQ(Notices(app.GetWorld()), 0u) << "the load removes it with the scene";
    notice.Show(app.GetWorld());
    EXPECT_EQ(Notices(app.GetWorld()), 1u);
    app.LoadScene("Scene");
    app.Frame(1.0 / 60);
    notice.Show(app.GetWorld());
    EXPECT_EQ(Notices(app.GetWorld()), 1u);
}

TEST_F(StoreNoticeTest, AStoreThatOpenedShowsNothing) {
    StoreNotice notice("");
    const size_t before = app.GetWorld().LiveObjectCount();
    notice.Show(app.GetWorld());
    EXPECT_EQ(app.GetWorld().LiveObjectCount(), before);
}

}  // namespace
}  // namespace swapline
