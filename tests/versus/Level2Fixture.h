#pragma once
// Scene "Level 2" under the game test harness, with the saved progress of a player who chose a
// rival in the menu: music and sound on, no extra hearts or shields, 200 diamonds, the hardship
// level of the test.
#include <gtest/gtest.h>

#include <limits>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Text.h"
#include "run/LineGroups.h"
#include "save/Keys.h"
#include "tests/support/GameFixture.h"
#include "versus/Activations2.h"
#include "versus/Activations3.h"
#include "versus/PlayerCollisions2.h"
#include "versus/PlayerCollisions3.h"
#include "versus/Side.h"

namespace swapline::testing {

class Level2Fixture : public GameFixture {
protected:
    // Both countdowns.
    static constexpr double CountdownSeconds = 4.8;

    // speedUpMax: the player's ratio upgrade, on "Hard" also the computer's ratio limit.
    void StartRace(std::string_view hardship = "Medium", int speedUpMax = 2) {
        Store().SetInt(keys::Music, 1);
        Store().SetInt(keys::Sound, 1);
        Store().SetInt(keys::SpeedUpMaxNum, speedUpMax);
        Store().SetInt(keys::ExteaHeartsNum, 0);
        Store().SetInt(keys::ShildNum, 0);
        if (!Store().HasKey(keys::TotalCoins)) Store().SetInt(keys::TotalCoins, 200);
        Store().SetString(keys::HardshipLevel, hardship);
        LoadScene("Level 2");
    }

    // Past "GO" on both sides.
    void StartRunning(std::string_view hardship = "Medium", int speedUpMax = 2) {
        StartRace(hardship, speedUpMax);
        ASSERT_TRUE(Run(CountdownSeconds + 0.1));
    }

    // A component of a side's controller ("GameController2" or "GameController3").
    template <class T>
    T& OnController(std::string_view controller,
                    std::source_location where = std::source_location::current()) {
        eng::Object& object = Named(controller, where);
        return Found(object.Get<T>(),
                     "no " + std::string(T::StaticClassName) + " on " + std::string(controller), where);
    }

    // The special runners take every cube, and the scene's start sets the milestones that bring
    // them back, so they are put out of reach after the start: only the red and blue runners steer.
    void KeepSpecialRunnersAway() {
        KeepSpecialRunnersAwayOn<BotSide>(OnController<Activations3>("GameController3"));
        KeepSpecialRunnersAwayOn<PlayerSide>(OnController<Activations2>("GameController2"));
    }
    template <class Side>
    static void KeepSpecialRunnersAwayOn(typename Side::Activations& activations) {
        for (auto* slot : {activations.LeftPlayerCollisions, activations.RightPlayerCollisions}) {
            ASSERT_NE(slot, nullptr);
            slot->PurpleScore = slot->GreenScore = slot->BlackScore = std::numeric_limits<int>::max();
        }
    }

    // What a text holds, drawn or not (the end panel is written before its layer is drawn).
    std::string Content(std::string_view name, std::source_location where = std::source_location::current()) {
        return Found(Named(name, where).Get<eng::Text>(), "no text on " + std::string(name), where).Content;
    }
    // Shown, though perhaps not drawn yet.
    bool Active(std::string_view name, std::source_location where = std::source_location::current()) {
        return Named(name, where).ActiveInHierarchy();
    }

    // A side's hearts run out in the next frame.
    void EmptyHearts(std::string_view sceneManager) {
        ASSERT_TRUE(SetField(std::string(sceneManager) + ".Lifes", "0"));
    }

    // The groups laid on one track, in the order they were laid: a track's groups stand at its x and
    // hang from the carrier in the order they came. Call Record after every frame that may lay some.
    struct LaidGroup {
        std::string Name;
        float Z = 0;
    };
    class TrackLog {
    public:
        explicit TrackLog(float x) : x_(x) {}
        void Record(const eng::Object& environment) {
            const auto& children = environment.Children();
            // What follows the last group recorded is new.
            size_t from = 0;
            if (last_) {
                from = children.size();
                for (size_t i = 0; i < children.size(); ++i)
                    if (eng::Handle<eng::Object>(children[i]) == last_) from = i + 1;
            }
            for (size_t i = from; i < children.size(); ++i) {
                eng::Object* child = children[i];
                if (!child->Get<LineGroups>() || child->Position().x != x_) continue;
                Groups.push_back({std::string(child->Name()), child->Position().z});
                last_ = child;
            }
        }
        std::vector<LaidGroup> Groups;

    private:
        float x_;
        eng::Handle<eng::Object> last_;
    };
};

}  // namespace swapline::testing
