/*
 * Switches the scene from the intro to the menu in one call: the menu's objects come on, the
 * lights swap, and this component's own object goes off last.
 */
#include "menu/MenuActivations.h"

#include "menu/ChanceCircle.h"
#include "platform/Animator.h"
#include "platform/Object.h"

namespace swapline {

namespace {

void Show(eng::Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

}  // namespace

void MenuActivations::RevealMenu() {
    for (eng::Object* object :
         {Ground, RedPlayer, BluePlayer, MenuPanel, ShopBtn, ChanceBtn, FriendBtn, ChatBtn})
        Show(object, true);
    // At a diff_time of 0 the ready animation plays, after the loop above has activated the
    // button.
    if (ChanceCircle::diff_time == 0 && ChanceBtn != nullptr)
        if (auto* animator = ChanceBtn->Get<eng::Animator>()) animator->Play("Chance Ready Animation");
    if (lights.size() > 0) Show(lights[0], false);
    if (lights.size() > 1) Show(lights[1], true);
    if (lights.size() > 2) Show(lights[2], true);
    Owner().SetActive(false);
}

}  // namespace swapline
