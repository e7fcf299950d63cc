#pragma once
// The shop panel: refreshes its rows, the balance and the wheel together, plays the purchase sound,
// and takes gift codes.
//
// What it must guarantee:
// - AtStart() leaves every row, the balance and the chance wheel showing the stored values.
// - The code field holds digits only (the integer-only input's leading minus is dropped as it comes),
//   and a code can be confirmed only at exactly ten of them.
// - A code's key is written the first time the code is confirmed, before its validity is decided, so
//   a second confirmation of the same ten digits answers "This Code Is Used!", whatever the first
//   answer was. A valid code adds its grant to the balance once; an invalid one changes no balance.
//   The used code and the grant are one write: when the disk refuses it, neither is kept, the panel
//   says progress could not be saved, and no success is shown (the code can be tried again).
// - A purchase the disk refused changes nothing and shows saveFailedText until the next refresh.
// - Without a usable gift-code key (a build setting) no code is valid, and the log says so once per
//   application, when the menu starts (ReportGiftCodeKey) -- unless the front end installed a
//   RemoteGiftCodes (the browser's site server): then the code goes there, OK waits ("Checking the
//   code..."), and the answer is kept as a local check's would be (the used code with its grant,
//   one write). An answer that decides nothing (no server, too many tries) writes nothing and says
//   so; the code can be tried again. A code the store has used is never sent.

#include <optional>
#include <vector>

#include "menu/GiftCode.h"
#include "platform/Audio.h"
#include "platform/Component.h"

namespace eng {
class Button;
class InputField;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class ChanceCircle;
class CoinManager;

class ShopPanelController : public eng::Component {
    ENG_COMPONENT(ShopPanelController)
public:
    static constexpr int CodeLength = static_cast<int>(GiftCode::Length);

    // Set in the scene.
    std::vector<eng::Object*> Items;  // the rows, each with a ShopItem
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* CachClip = nullptr;
    CoinManager* coinManager = nullptr;
    ChanceCircle* chanceCircle = nullptr;
    eng::Object* enterCodePanel = nullptr;
    eng::Text* greenText = nullptr;
    eng::Text* redText = nullptr;
    eng::Text* saveFailedText = nullptr;  // on the shop panel, for a purchase the disk refused
    eng::Button* OkBtn = nullptr;
    eng::InputField* input = nullptr;

    void Start() override;
    void Update() override;

    // Refreshes every row, the balance and the wheel.
    void AtStart();
    void CashAudio();
    void OnPlusBtnClick();
    void OnCloseBtnClick();
    void OnInputChanged();
    void OnOkClicked();
    // Tells the player that a purchase could not be saved (the disk refused it).
    void SayNotSaved();

    // Says in the log, once per application, that no gift code can be accepted when the settings
    // give no usable key. The menu calls it when it starts.
    static void ReportGiftCodeKey();

private:
    const GiftCode& Codes();
    void Say(eng::Text* line, std::string_view text);
    // Keeps a decided code: the used code and its grant (0: invalid) in one write, then says it.
    void Keep(const std::string& code, int grant);

    std::optional<GiftCode> giftCode_;
    std::string asked_;  // the code sent to the remote checker, while its answer is awaited
};

}  // namespace swapline
