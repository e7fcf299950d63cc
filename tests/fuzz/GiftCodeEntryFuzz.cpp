// Gift-code entry on any typing: the menu's code field keeps digits only, OK takes exactly ten, and a
// code grants its diamonds once and only when genuine. Half the inputs type a genuine code made from
// their bytes (a fuzzer would hardly guess one), half type the bytes themselves. Each input plays on
// a fresh store of its own in one menu session kept for the program's life.

#include <algorithm>
#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "app/qa/GameDriver.h"
#include "menu/GiftCode.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/InputField.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

// A key for the harness only.
constexpr std::string_view Key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
constexpr int StartCoins = 200;

struct Menu {
    std::unique_ptr<GameSession> Session;
    std::unique_ptr<qa::GameDriver> Driver;
};

Menu& OpenCodeEntry() {
    static Menu menu = [] {
        Menu m;
        SessionConfig config;
        config.Now = eng::DateTime{2027, 1, 15, 10, 0, 0};
        config.Settings.GiftCode.Key = std::string(Key);
        std::string error;
        m.Session = GameSession::Create(config, error);
        if (!m.Session) Broken("no session: " + error);
        m.Driver = std::make_unique<qa::GameDriver>(*m.Session);
        if (!m.Driver->Run(2.5) || !m.Driver->Press("MenuSceneManager.Shop") ||
            !m.Driver->Press("ShopPanelController.OnPlusBtnClick"))
            Broken("the code entry does not open");
        return m;
    }();
    return menu;
}

bool Shown(GameSession& session, std::string_view name) {
    const eng::Object* object = session.App().GetWorld().FindIncludingHidden(name);
    return object != nullptr && object->ActiveInHierarchy();
}

}  // namespace

int GiftCodeEntry(const uint8_t* data, size_t size) {
    Menu& menu = OpenCodeEntry();
    static const GiftCode codes(Key);
    std::string typed(AsText(data, size));
    if (size >= 3 && (data[0] & 1) != 0) {
        const int grant = GiftCode::Grants[data[1] % GiftCode::Grants.size()];
        typed = codes.Issue(grant, (data[1] << 8 | data[2]) % GiftCode::CodesPerGrant);
    }

    auto store = PrefsStore::OpenInMemory();
    auto binding = PrefsStore::Bind(store.get());
    store->SetInt(keys::TotalCoins, StartCoins);

    qa::GameDriver& driver = *menu.Driver;
    if (!driver.Type("CodeInput", typed)) Broken("the code field takes no typing");
    std::string why;
    const eng::InputField* field = driver.FindInputField("CodeInput", why);
    Check(field != nullptr, "no code field: " + why);
    const std::string digits = field->Text();
    Check(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }),
          "the code field holds more than digits: " + digits);

    const bool pressed = driver.Press("ShopPanelController.OnOkClicked").Ok();
    Check(pressed == (digits.size() == GiftCode::Length), "OK takes a code that is not ten digits, or not one that is");
    const int grant = pressed ? codes.Check(digits) : 0;
    Check(store->GetInt(keys::TotalCoins) == StartCoins + grant, "diamonds granted for no genuine code");
    Check(store->All().size() == (pressed ? 2u : 1u), "a key written that is no code entered");
    if (!pressed) return 0;
    Check(store->GetInt(digits) == 1, "an entered code not kept as used");
    Check(Shown(*menu.Session, "greenText") == (grant > 0), "success shown for a code that grants nothing");

    // The same code again grants nothing.
    if (grant > 0 && !driver.Type("CodeInput", digits)) Broken("the code field takes no typing");
    Check(driver.Press("ShopPanelController.OnOkClicked").Ok(), "OK does not take a code a second time");
    Check(store->GetInt(keys::TotalCoins) == StartCoins + grant, "a code granted twice");
    Check(!Shown(*menu.Session, "greenText"), "success shown for a used code");
    driver.Type("CodeInput", "");
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(GiftCodeEntry)
#endif
