#pragma once
// The menu's chance wheel: a full-screen panel with the wheel of eight sectors (even sectors pay
// diamonds, odd ones hold the prize slots that SetChanceItems fills), the pointer, the countdown
// text, the spin, video and back buttons, and the video and prize panels over it. Nothing here is
// bound; MenuBindings does that.

namespace eng {
class Button;
class Object;
class Text;
class World;
}  // namespace eng

namespace swapline {

class SetChanceItems;
class WheelLook;
class WinedChanceItemShow;

namespace menuscene {

struct ChancePanel {
    eng::Object* Panel = nullptr;
    SetChanceItems* setChanceItems = nullptr;
    eng::Object* Circle = nullptr;
    eng::Text* TimeText = nullptr;
    eng::Text* SaveFailedText = nullptr;
    eng::Button* Turn = nullptr;
    eng::Button* Watch = nullptr;
    eng::Object* RedPoint = nullptr;  // on the video button while a video is ready
    eng::Button* Back = nullptr;
    eng::Object* BGPanel = nullptr;
    eng::Object* WaitPanel = nullptr;
    eng::Object* NoAdsPanel = nullptr;
    eng::Button* NoAdsCancel = nullptr;
    eng::Object* WinPanel = nullptr;
    WinedChanceItemShow* winedChanceItemShow = nullptr;
    eng::Button* WinClose = nullptr;
    WheelLook* wheelLook = nullptr;
};
ChancePanel BuildWheel(eng::World& world, eng::Object& canvas);

}  // namespace menuscene
}  // namespace swapline
