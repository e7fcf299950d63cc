// The wheel panel's looks; see WheelLook.h.
#include "scenes/WheelLook.h"

#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace swapline {

namespace {

constexpr eng::Color WaitingFace{0.38f, 0.38f, 0.42f, 1};

// Gives the Text of the first direct child that has one; null without a button or such a child, so
// callers test the result.
eng::Text* CaptionOf(const eng::Button* button) {
    if (!button) return nullptr;
    for (eng::Object* child : button->Owner().Children())
        if (auto* text = child->Get<eng::Text>()) return text;
    return nullptr;
}

}  // namespace

void WheelLook::Start() {
    watchCaption_ = CaptionOf(Watch);
    // Taken once, before any press, so a second press while waiting cannot save the waiting
    // caption as the words to restore.
    if (watchCaption_) watchWords_ = watchCaption_->Content;
    if (Watch)
        if (auto* face = Watch->Owner().Get<eng::Image>()) watchFace_ = face->Tint;
}

void WheelLook::Update() {
    if (TimeText) {
        const bool spinReady = Turn && Turn->Interactable;
        // Hidden by scale, which leaves the object's active flag alone.
        TimeText->Owner().SetLocalScale(spinReady ? eng::Vec3{0, 0, 1} : eng::Vec3{1, 1, 1});
    }
    if (waitLeft_ <= 0) return;
    // Unscaled time lets the wait run out even while the game's time scale is zero.
    waitLeft_ -= eng::Time::UnscaledDeltaTime();
    const bool answered = BGPanel && BGPanel->ActiveInHierarchy();
    const bool gone = !Watch || !Watch->Owner().ActiveInHierarchy();
    if (answered || gone || waitLeft_ <= 0) EndWaiting();
}

void WheelLook::ShowWaiting() {
    if (!Watch) return;
    // Pressing again during a wait starts the full three seconds afresh.
    waitLeft_ = LongestWait;
    if (watchCaption_) watchCaption_->Content = WaitingCaption;
    if (auto* face = Watch->Owner().Get<eng::Image>()) face->Tint = WaitingFace;
}

void WheelLook::EndWaiting() {
    // Zero also stops Update from ending the wait again on later frames.
    waitLeft_ = 0;
    if (watchCaption_) watchCaption_->Content = watchWords_;
    if (Watch)
        if (auto* face = Watch->Owner().Get<eng::Image>()) face->Tint = watchFace_;
}

}  // namespace swapline
