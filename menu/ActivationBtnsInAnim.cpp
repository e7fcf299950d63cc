/*
 * Switches a list of buttons on or off together, starting with them off; null entries in the list
 * are skipped.
 */
#include "menu/ActivationBtnsInAnim.h"

#include "platform/Object.h"

namespace swapline {

void ActivationBtnsInAnim::Start() { InactiveBtns(); }

void ActivationBtnsInAnim::ActiveBtns() {
    for (eng::Object* button : Btns)
        if (button != nullptr) button->SetActive(true);
}

void ActivationBtnsInAnim::InactiveBtns() {
    for (eng::Object* button : Btns)
        if (button != nullptr) button->SetActive(false);
}

}  // namespace swapline
