#include "menu/ShopItem.h"

#include <algorithm>
#include <charconv>

#include "menu/ShopPanelController.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/SaturatingAdd.h"

namespace swapline {

namespace {

constexpr eng::Color PipWhite{1, 1, 1, 1};
constexpr eng::Color PipGreen{0, 1, 0, 1};

// Writes a number into a text, reusing the text's storage.
void SetNumber(eng::Text& text, int number) {
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    text.Content.assign(digits, end);
}

// The number a text shows; false when it shows none.
bool ReadNumber(const eng::Text& text, int& number) {
    const char* first = text.Content.data();
    const char* last = first + text.Content.size();
    auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last;
}

void SetPipColour(eng::Object& pip, eng::Color colour) {
    if (auto* image = pip.GetInChildren<eng::Image>(true)) image->Tint = colour;
}

}  // namespace

void ShopItem::Start() {
    CreateSeeds();
    AtStart();
}

int ShopItem::Level() const { return Prefs().GetInt(CurrentVariableName) / SafeRatio(); }
int ShopItem::LowestLevel() const { return MinValue / SafeRatio(); }
int ShopItem::HighestLevel() const { return MaxValue / SafeRatio(); }

int ShopItem::Price() const {
    if (CoinNums.empty()) return 0;
    const int step = std::max(Level() - LowestLevel(), 0);
    if (static_cast<size_t>(step) + 1 <= CoinNums.size()) return CoinNums[static_cast<size_t>(step)];
    return CoinNums.back();
}

void ShopItem::AtStart() {
    if (!IsBound()) return;
    CreateSeeds();
    RefreshInfo();
    RefreshPrice();
    RefreshAddButton();
    RefreshSeeds();
}

void ShopItem::CreateSeeds() {
    if (!seeds.empty() || !IsBound() || !Seed || Slider == nullptr) return;
    const int count = HighestLevel() - LowestLevel();
    if (count <= 0) return;
    eng::World& world = Owner().GetWorld();
    seeds.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        eng::Object& pip = world.Instantiate(Seed, {0, 0, 0}, eng::CopyRotation::None, Slider);
        pip.SetActive(true);
        pip.SetLocalScale({1, 1, 1});
        // The slider has no layout of its own: the pips share its width evenly, left to right.
        if (auto* rect = pip.Get<eng::UiRect>()) {
            const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            rect->AnchorMin = rect->AnchorMax = {x, 0.5f};
            rect->AnchoredPosition = {0, 0};
        }
        seeds.push_back(&pip);
    }
}

void ShopItem::RefreshInfo() {
    if (Info == nullptr) return;
    // What the next purchase gives: one more, whatever the row's divisor.
    const int number = SaturatingAdd(Prefs().GetInt(CurrentVariableName), 1);
    if (number > MaxValue) {
        Info->Owner().SetActive(false);
        return;
    }
    // Shown again when the value fell back below the maximum (a spin spends an extra chance).
    Info->Owner().SetActive(true);
    char digits[16];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, number);
    Info->Content.assign(InfoPart1);
    Info->Content.append(digits, end);
    Info->Content.append(InfoPart2);
}

void ShopItem::RefreshPrice() {
    if (CoinText != nullptr) SetNumber(*CoinText, Price());
}

bool ShopItem::CanBuy() const {
    if (!IsBound() || CoinNums.empty()) return false;
    int price = 0;
    if (CoinText == nullptr || !ReadNumber(*CoinText, price)) return false;
    const PrefsStore& prefs = Prefs();
    return prefs.GetInt(CurrentVariableName) < MaxValue && prefs.GetInt(keys::TotalCoins) >= price;
}

void ShopItem::RefreshAddButton() {
    if (AddBtn != nullptr) AddBtn->Interactable = CanBuy();
}

void ShopItem::RefreshSeeds() {
    for (eng::Object* pip : seeds) SetPipColour(*pip, PipWhite);
    const int green = std::clamp(Level() - LowestLevel(), 0, static_cast<int>(seeds.size()));
    for (int i = 0; i < green; ++i) SetPipColour(*seeds[static_cast<size_t>(i)], PipGreen);
}

void ShopItem::OnClick_BuyAnItem() {
    int price = 0;
    if (!CanBuy() || !ReadNumber(*CoinText, price)) return;
    PrefsStore& prefs = Prefs();
    const int32_t coins = prefs.GetInt(keys::TotalCoins);
    // CanBuy has checked the balance; a balance below the price is never written.
    if (coins < price || price < 0) return;
    // The coins and the level as one write: a refused disk leaves both as they were.
    const bool saved = prefs.Begin()
                           .SetInt(keys::TotalCoins, coins - price)
                           .SetInt(CurrentVariableName, SaturatingAdd(prefs.GetInt(CurrentVariableName), 1))
                           .Commit();
    if (!saved) {
        if (shopPanelController != nullptr) shopPanelController->SayNotSaved();
        return;
    }
    if (shopPanelController != nullptr) {
        shopPanelController->AtStart();
        shopPanelController->CashAudio();
    } else {
        AtStart();
    }
}

}  // namespace swapline
