// A runner slot that the scene left bare: no models, texts, clips, effects, controller components or
// other slot. Every rule still counts what it counts, and each step that needs a missing part is
// skipped instead of crashing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/PlayerCollisions.h"
#include "run/SceneManager.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {
namespace {

class BareSlot : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene(
            "Bare", [this](eng::World& world) { slot = &world.Create("Bare Slot").Add<PlayerCollisions>(); });
        app.LoadSceneNow("Bare");
        Run(0.1);
    }
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 75 + 0.5); ++frame) app.Frame(1.0 / 75);
    }
    eng::Object& Cube(const char* tag) {
        eng::Object& cube = app.GetWorld().Create(tag);
        cube.SetTag(tag);
        return cube;
    }

    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
    PrefsStore::Binding binding{store.get()};
    eng::Application app{eng::Application::Services{}};
    PlayerCollisions* slot = nullptr;
};

TEST_F(BareSlot, CountsEveryRuleWithoutItsParts) {
    ASSERT_NE(slot, nullptr);
    // A right cube that reaches every milestone at once: all four special runners, none of them there.
    SceneManager::Score = 499;
    slot->TrueCollision(Cube("Red Cube"));
    EXPECT_EQ(SceneManager::Score, 500);
    EXPECT_FALSE(slot->CanActivePurple || slot->CanActiveGreen || slot->CanActiveBlack ||
                 slot->CanActiveOrange);
    Run(20);  // every special runner's time, its blinking and its end

    // A wrong cube without a shield costs a heart and rearms the milestones.
    const int lifes = SceneManager::Lifes;
    slot->WrongColorCube(Cube("Blue Cube"), true);
    Run(2);
    EXPECT_EQ(SceneManager::Lifes, lifes - 1);
    EXPECT_TRUE(slot->HitedPlayerIsRed);
    EXPECT_TRUE(slot->CanActivePurple && slot->CanActiveGreen && slot->CanActiveBlack);

    // A shield takes the next one.
    store->SetInt(keys::ShildNum, 1);
    slot->WrongColorCube(Cube("Red Cube"), false);
    Run(1);
    EXPECT_EQ(SceneManager::Lifes, lifes - 1);
    EXPECT_EQ(store->GetInt(keys::ShildNum), 0);

    // The rest of the slot's operations, each on a slot without the parts it would move.
    slot->ChangePlayerColor(true);
    slot->ChangePlayerColor(false);
    slot->ActiveOrangePlayer();
    slot->DisAppearOrangePlayer(true);
    slot->ForcedResetColoredSetting(nullptr);
    slot->ResetHitStatus();
    slot->SetPlayersPos();
    slot->PreDid();
    Run(5);
    EXPECT_FALSE(slot->HitedPlayerIsRed || slot->HitedPlayerIsBlue);
}

}  // namespace
}  // namespace swapline
