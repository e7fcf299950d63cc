#pragma once
// The menu tests' fixture: the game fixture with the menu's build settings (a test gift-code key, a
// store page), which the session binds as ActiveSettings(), and shortcuts to the menu's components
// and objects.
//
//     TEST_F(MenuTest, Something) {
//         Store().SetInt(keys::TotalCoins, 500);
//         OpenMenu();                       // loads "Menu" and plays its intro
//         ASSERT_TRUE(Press("MenuSceneManager.Shop"));
//     }

#include <gtest/gtest.h>

#include <optional>
#include <source_location>
#include <string>
#include <string_view>

#include "menu/ChanceCircle.h"
#include "menu/ShopItem.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "save/BuildSettings.h"
#include "tests/support/GameFixture.h"

namespace swapline::testing {

// A key for tests only; the game's own key is a setting and lives in no file of the repository.
inline constexpr std::string_view TestGiftKey =
    "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

class MenuTest : public GameFixture {
public:
    // The intro's cue reveals the menu after 1.6 s; the menu panel's buttons follow 0.35 s later.
    static constexpr double IntroSeconds = 2.2;

    static BuildSettings MenuSettings() {
        BuildSettings settings;
        settings.GiftCode.Key = TestGiftKey;
        settings.Store.Scheme = "market";
        settings.Store.AppId = "org.example.swapline";
        settings.Store.WebPage = "https://example.org/swapline";
        return settings;
    }

    void SetUp() override { StartMenuSession(MenuSettings()); }

    // A new session whose components see these settings.
    void StartMenuSession(const BuildSettings& settings, uint64_t seed = 1, eng::UrlOpener* links = nullptr,
                          eng::RewardedVideoService* ads = nullptr) {
        SessionConfig config = DefaultConfig();
        config.Settings = settings;
        config.Seed = seed;
        config.Links = links;
        config.Ads = ads;
        StartSession(std::move(config));
    }

    void OpenMenu() {
        LoadScene("Menu");
        ASSERT_TRUE(Run(IntroSeconds));
    }

    eng::Object* Object(std::string_view name) { return App().GetWorld().FindIncludingHidden(name); }
    // A component on the named object, shown or hidden; a test failure when either is missing.
    template <class T>
    T& ComponentOn(std::string_view name, std::source_location where = std::source_location::current()) {
        eng::Object& object = Named(name, where);
        return Found(object.Get<T>(), "no " + std::string(T::StaticClassName) + " on " + std::string(name),
                     where);
    }
    ChanceCircle& Wheel(std::source_location where = std::source_location::current()) {
        return ComponentOn<ChanceCircle>("Chance Circle Controller", where);
    }
    ShopItem& Row(std::string_view name, std::source_location where = std::source_location::current()) {
        return ComponentOn<ShopItem>(name, where);
    }
    bool Interactable(std::string_view buttonName,
                      std::source_location where = std::source_location::current()) {
        return ComponentOn<eng::Button>(buttonName, where).Interactable;
    }
    // Shown, whatever the panels above it do to its drawing.
    bool Active(std::string_view name) {
        eng::Object* object = Object(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    eng::DateTime Now() { return Session().Clock().Now(); }
    std::string StampHoursAgo(double hours) { return eng::FormatStamp(eng::AddHours(Now(), -hours)); }

    // Big frames: one spin step each, so a spin takes a few hundred frames.
    ::testing::AssertionResult FinishSpin(ChanceCircle& wheel) {
        for (int frame = 0; frame < 20000 && wheel.IsSpinning(); ++frame) App().Frame(0.1);
        if (wheel.IsSpinning()) return ::testing::AssertionFailure() << "the spin did not end";
        return ::testing::AssertionSuccess();
    }
};

}  // namespace swapline::testing
