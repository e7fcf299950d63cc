#pragma once
// How the wheel's panel reads, beyond what its rules draw; it changes only looks.
//
// - The countdown to the next free spin hides while a spin is ready: the SPIN button says it.
// - A press of the video button shows its waiting state at once ("Loading a video...", greyed)
//   until the wait panel, the no-video panel or the video itself takes over, or the button goes.

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class WheelLook : public eng::Component {
    ENG_COMPONENT(WheelLook)
public:
    eng::Text* TimeText = nullptr;
    eng::Button* Turn = nullptr;
    eng::Button* Watch = nullptr;
    eng::Object* BGPanel = nullptr;  // shown by whatever answers the video button

    static constexpr const char* WaitingCaption = "Loading a video...";
    // The video comes 2 s after the press; past this the button looks as it was, whatever came.
    static constexpr float LongestWait = 3;

    void Start() override;
    void Update() override;
    // Bound to the video button's click, beside what the rules do with it.
    void ShowWaiting();
    bool Waiting() const { return waitLeft_ > 0; }

private:
    void EndWaiting();

    eng::Text* watchCaption_ = nullptr;
    std::string watchWords_;
    eng::Color watchFace_{};
    float waitLeft_ = 0;
};

}  // namespace swapline
