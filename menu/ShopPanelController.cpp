/*
 * Runs the gift-code dialogue and refreshes the shop after a purchase or a decided code. A
 * confirmed code is checked at once with the local key, or handed to the installed remote checker,
 * whose answer Update polls for. A verdict of valid or invalid from either way goes through Keep,
 * which saves and reports it. While asked_ holds a code, a request is pending and OK stays
 * disabled.
 */
#include "menu/ShopPanelController.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "menu/ChanceCircle.h"
#include "menu/CoinManager.h"
#include "menu/RemoteGiftCodes.h"
#include "menu/ShopItem.h"
#include "platform/ClassField.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "save/BuildSettings.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "save/SaturatingAdd.h"

namespace swapline {

namespace {

constexpr std::string_view NotSavedMessage = "Progress could not be saved.";
constexpr std::string_view CheckingMessage = "Checking the code...";
constexpr std::string_view UncheckedMessage = "Gift codes cannot be checked here now.";
constexpr std::string_view BusyMessage = "Too many tries: wait a minute.";

// Whether this application has said that it accepts no gift code; a new application says it again.
eng::ClassField<bool> missingKeyReported{"GiftCode", "MissingKeyReported", false};

void Hide(eng::Text* text) {
    if (text != nullptr) text->Owner().SetActive(false);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::string DigitsOf(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

}  // namespace

void ShopPanelController::Start() {
    if (input != nullptr) {
        input->CharacterLimit = CodeLength;
        input->IntegerOnly = true;
    }
}

void ShopPanelController::Update() {
    if (asked_.empty()) return;
    RemoteGiftCodes* remote = RemoteGiftCodes::Installed();
    std::optional<RemoteGiftCodes::Answer> answer = remote ? remote->Take() : std::nullopt;
    // A checker removed while a code is pending can give no answer, so one is made up here and the
    // panel stops waiting.
    if (!remote) answer = RemoteGiftCodes::Answer{asked_, RemoteGiftCodes::Verdict::Unchecked, 0};
    if (!answer || answer->Code != asked_) return;  // another's answer: not this panel's
    // asked_ is emptied before OnInputChanged runs, because OK stays disabled while it holds a
    // code; the explicit clear is needed since a moved-from string has unspecified content.
    const std::string code = std::move(asked_);
    asked_.clear();
    Hide(greenText);
    OnInputChanged();
    switch (answer->What) {
        case RemoteGiftCodes::Verdict::Valid:
            Keep(code, answer->Grant);
            break;
        case RemoteGiftCodes::Verdict::Invalid:
            // An invalid code is saved as used too, with no grant; the two cases below save
            // nothing, so the same digits can be sent again.
            Keep(code, 0);
            break;
        case RemoteGiftCodes::Verdict::Busy:
            Say(redText, BusyMessage);
            break;
        case RemoteGiftCodes::Verdict::Unchecked:
            Say(redText, UncheckedMessage);
            break;
    }
}

void ShopPanelController::ReportGiftCodeKey() {
    if (missingKeyReported) return;
    // Set before the key is examined, so later calls return early whether or not the key was
    // usable.
    missingKeyReported = true;
    const GiftCode codes(ActiveSettings().GiftCode.Key);
    if (codes.HasKey()) return;
    if (RemoteGiftCodes::Installed())
        eng::Log::Write("Gift codes: checked by the site's server (no key here)");
    else
        eng::Log::Write("Gift codes: " + codes.KeyProblem());
}

const GiftCode& ShopPanelController::Codes() {
    if (!giftCode_) giftCode_.emplace(ActiveSettings().GiftCode.Key);
    return *giftCode_;
}

// Leaves greenText and redText alone, so the result that Keep has just shown survives the refresh.
void ShopPanelController::AtStart() {
    Hide(saveFailedText);
    for (eng::Object* row : Items)
        if (auto* item = row != nullptr ? row->Get<ShopItem>() : nullptr) item->AtStart();
    if (coinManager != nullptr) coinManager->ResetCoinNum();
    if (chanceCircle != nullptr) chanceCircle->AtStart();
}

void ShopPanelController::CashAudio() {
    if (SoundAudio != nullptr && CachClip != nullptr) SoundAudio->PlayOneShot(CachClip);
}

void ShopPanelController::OnPlusBtnClick() {
    Hide(greenText);
    Hide(redText);
    if (OkBtn != nullptr) OkBtn->Interactable = false;
    if (input != nullptr) input->SetTextWithoutNotify("");
    if (enterCodePanel != nullptr) enterCodePanel->SetActive(true);
}

// Closing does not cancel a pending check: asked_ is kept, so an answer that Update takes
// afterwards is still handled.
void ShopPanelController::OnCloseBtnClick() {
    if (enterCodePanel != nullptr) enterCodePanel->SetActive(false);
}

void ShopPanelController::OnInputChanged() {
    if (input == nullptr) return;
    // The integer-only field lets a leading minus through; a code is digits only.
    if (!AllDigits(input->Text())) input->SetTextWithoutNotify(DigitsOf(input->Text()));
    // The count is taken after stripping: "-123456789" fills ten characters but leaves nine
    // digits, so OK stays disabled.
    if (OkBtn != nullptr)
        OkBtn->Interactable = asked_.empty() && input->Text().size() == static_cast<size_t>(CodeLength);
}

void ShopPanelController::Say(eng::Text* line, std::string_view text) {
    if (line == nullptr) return;
    line->Content = text;
    line->Owner().SetActive(true);
}

void ShopPanelController::OnOkClicked() {
    Hide(greenText);
    Hide(redText);
    if (input == nullptr) return;
    const std::string code = input->Text();
    // The button is the guard; this keeps a stray call from writing a key that is no code.
    if (code.size() != static_cast<size_t>(CodeLength) || !AllDigits(code)) return;

    PrefsStore& prefs = Prefs();
    // The ten digits are themselves the store key, and its mere presence marks them used, whatever
    // value it holds.
    if (prefs.HasKey(code)) {
        Say(redText, "This Code Is Used!");
        return;
    }
    if (!asked_.empty()) return;  // one code at a time
    // A usable local key wins even when a remote checker is installed.
    if (RemoteGiftCodes* remote = RemoteGiftCodes::Installed(); remote && !Codes().HasKey()) {
        asked_ = code;
        if (OkBtn != nullptr) OkBtn->Interactable = false;
        Say(greenText, CheckingMessage);
        remote->Ask(code);
        return;
    }
    Keep(code, Codes().Check(code));
}

void ShopPanelController::Keep(const std::string& code, int grant) {
    PrefsStore& prefs = Prefs();
    // The used code and the grant land together or not at all.
    PrefsStore::Transaction write = prefs.Begin();
    // Written for a grant of 0 as well, which is why a second try at an invalid code is told it is
    // used.
    write.SetInt(code, 1);
    if (grant > 0) write.SetInt(keys::TotalCoins, SaturatingAdd(prefs.GetInt(keys::TotalCoins), grant));
    // A failed commit returns with the typed digits still in the field, so the player can confirm
    // them again without retyping.
    if (!write.Commit()) {
        Say(redText, NotSavedMessage);
        return;
    }
    if (grant > 0) {
        Say(greenText, "You Got " + std::to_string(grant) + " Diamonds!");
        input->SetTextWithoutNotify("");
        OnInputChanged();
    } else {
        Say(redText, "This Code Is Invalid!");
    }
    if (coinManager != nullptr) coinManager->ResetCoinNum();
    AtStart();
}

void ShopPanelController::SayNotSaved() { Say(saveFailedText, NotSavedMessage); }

}  // namespace swapline
