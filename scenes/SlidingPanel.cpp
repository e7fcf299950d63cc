/*
 * Turns the Animator's state name into a slide of the panel's x. Update notices a state change,
 * takes the matching entry of Places as the new goal, and then moves the panel there over
 * SlideSeconds. Content is switched on as an opening slide starts and off on the last step of a
 * closing one.
 */
#include "scenes/SlidingPanel.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/UiRect.h"

namespace swapline {

void SlidingPanel::Awake() {
    animator_ = GetComponent<eng::Animator>();
    rect_ = GetComponent<eng::UiRect>();
    if (rect_) fromX_ = toX_ = rect_->AnchoredPosition.x;
    // Counts as a finished slide, so Update moves nothing until a state matches a place.
    elapsed_ = SlideSeconds;
}

void SlidingPanel::Update() {
    if (!animator_ || !rect_) return;
    if (animator_->CurrentState() != state_) {
        state_ = animator_->CurrentState();
        for (const Place& place : Places) {
            if (place.State != state_) continue;
            // Starting from the present x lets a change in mid-slide turn the panel round without
            // a jump.
            fromX_ = rect_->AnchoredPosition.x;
            toX_ = place.X;
            elapsed_ = 0;
            open_ = place.Open;
            if (open_ && Content) Content->SetActive(true);
            break;
        }
    }
    if (elapsed_ >= SlideSeconds) return;
    elapsed_ = std::min(SlideSeconds, elapsed_ + eng::Time::DeltaTime());
    const float t = elapsed_ / SlideSeconds;
    // Eased out: quick at first, settling into place.
    const float eased = 1 - (1 - t) * (1 - t);
    rect_->AnchoredPosition.x = fromX_ + (toX_ - fromX_) * eased;
    if (elapsed_ >= SlideSeconds && !open_ && Content) Content->SetActive(false);
}

}  // namespace swapline
