/*
 * Polls each frame and re-enables the button found in Awake once the fill reaches 1; a missing
 * button or Indicator is skipped.
 */
#include "scenes/CoolDownButton.h"

#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace swapline {

void CoolDownButton::Awake() { button_ = GetComponent<eng::Button>(); }

void CoolDownButton::Update() {
    if (button_ && Indicator && !button_->Interactable && Indicator->FillAmount() >= 1) button_->Interactable = true;
}

}  // namespace swapline
