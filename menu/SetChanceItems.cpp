/*
 * Fills the wheel's four prize slots and records in IconIndex what each one holds. SetSpecialItems
 * can run again at any time: it clears the previous layout, hands out prize items from the
 * CanActiveChanceItems flags, and gives the remaining slots coin images. PlaceAt then puts each
 * image on its slot's anchor.
 */
#include "menu/SetChanceItems.h"

#include "menu/ControllVariables.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/UiRect.h"

namespace swapline {

void SetChanceItems::SetSpecialItems() {
    // The loop below uses up the flags, so they are set again before every layout.
    if (controllVariables != nullptr) controllVariables->SetChanceItemValues();

    for (eng::Object* icon : Icons)
        if (icon != nullptr) icon->SetActive(false);
    // Emptying the list along with the removal keeps it from holding pointers to images that are
    // gone.
    for (eng::Object* image : coin) eng::World::Remove(image);
    coin.clear();

    for (int slot = 0; slot < NumOfSpecialIcons; ++slot) {
        eng::Object* anchor = IconPoses[static_cast<size_t>(slot)];
        int placed = -1;
        for (int item = 0; item < ControllVariables::PrizeItemCount; ++item) {
            if (ControllVariables::CanActiveChanceItems[static_cast<size_t>(item)] == 0) continue;
            // Clearing the flag stops the next slot from taking the same item. With flags 0, 1, 0,
            // 1, 1 the slots get items 1, 3 and 4, and the last slot gets 400.
            ControllVariables::CanActiveChanceItems[static_cast<size_t>(item)] = 0;
            placed = item;
            break;
        }
        if (placed >= 0) {
            IconIndex[static_cast<size_t>(slot)] = placed;
            eng::Object* icon = Icons[static_cast<size_t>(placed)];
            if (icon != nullptr && anchor != nullptr) PlaceAt(*icon, *anchor);
            if (icon != nullptr) icon->SetActive(true);
            continue;
        }
        // Recorded before the checks below, so the slot still counts as 400 coins when no image
        // can be made.
        IconIndex[static_cast<size_t>(slot)] = CoinSlotValue;
        if (!Coin || CicleImage == nullptr) continue;
        eng::Object& image =
            Owner().GetWorld().Instantiate(Coin, {0, 0, 0}, eng::CopyRotation::None, CicleImage);
        if (anchor != nullptr) PlaceAt(image, *anchor);
        image.SetLocalScale({CoinScale, CoinScale, CoinScale});
        image.SetActive(true);
        coin.push_back(&image);
    }
}

void SetChanceItems::PlaceAt(eng::Object& image, const eng::Object& anchor) {
    // UI elements are placed by their rectangles: the image takes the anchor's place and turn.
    if (image.Parent() != anchor.Parent()) image.SetParent(anchor.Parent(), false);
    image.SetLocalPosition(anchor.LocalPosition());
    image.SetLocalEulerAngles(anchor.LocalEulerAngles());
    auto* rect = image.Get<eng::UiRect>();
    const auto* anchorRect = anchor.Get<eng::UiRect>();
    if (rect != nullptr && anchorRect != nullptr) {
        rect->AnchorMin = anchorRect->AnchorMin;
        rect->AnchorMax = anchorRect->AnchorMax;
        rect->AnchoredPosition = anchorRect->AnchoredPosition;
    }
}

}  // namespace swapline
