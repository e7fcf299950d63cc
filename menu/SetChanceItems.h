#pragma once
// Lays out the chance wheel's four prize slots.
//
// Each slot takes the first prize item (extra heart, shield, extra chance, speed-up, electricity, in
// that order) that is still below its maximum and not yet placed; a slot left without an item shows
// a coin image worth 400 coins. The slots sit on the wheel's odd sectors: slot j on sector 2j + 1.

#include <array>
#include <vector>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace eng {
class Object;
}

namespace swapline {

class ControllVariables;

class SetChanceItems : public eng::Component {
    ENG_COMPONENT(SetChanceItems)
public:
    static constexpr int NumOfSpecialIcons = 4;
    // What a slot holds when no prize item is left for it.
    static constexpr int CoinSlotValue = 400;
    static constexpr float CoinScale = 0.4f;

    // What each prize slot holds: a prize item 0 to 4, or 400 for 400 coins.
    static inline eng::ClassField<std::array<int, NumOfSpecialIcons>> IconIndex{
        "SetChanceItems", "IconIndex", {0, 0, 0, 0}};
    // The coins of the coin sectors 0, 2, 4 and 6.
    static inline eng::ClassField<std::array<int, NumOfSpecialIcons>> CoinsNum{
        "SetChanceItems", "CoinsNum", {50, 150, 30, 100}};

    // Set in the scene.
    std::array<eng::Object*, 5> Icons{};                      // by prize item
    std::array<eng::Object*, NumOfSpecialIcons> IconPoses{};  // the slots' anchors on the wheel
    eng::Object* CicleImage = nullptr;                        // the wheel image, parent of coin images
    eng::Template Coin;                                       // a coin image
    ControllVariables* controllVariables = nullptr;

    // Working.
    std::vector<eng::Object*> coin;  // the coin images of the present layout
    bool NeedChange = false;

    void SetSpecialItems();

private:
    void PlaceAt(eng::Object& image, const eng::Object& anchor);
};

}  // namespace swapline
