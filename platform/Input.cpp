#include "platform/Input.h"

#include <algorithm>

#include "platform/Application.h"

namespace eng {

InputState::InputState() {
    reports_.reserve(16);
    deferred_.reserve(16);
    scratch_.reserve(16);
    touches_.reserve(10);
}

void InputState::FingerDown(int fingerId, Vec2 position) { reports_.push_back({Report::Down, fingerId, position}); }
void InputState::FingerMove(int fingerId, Vec2 position) { reports_.push_back({Report::Move, fingerId, position}); }
void InputState::FingerUp(int fingerId) { reports_.push_back({Report::Up, fingerId, {}}); }

void InputState::Clear() {
    reports_.clear();
    deferred_.clear();
    touches_.clear();
}

bool InputState::IsFingerDown(int fingerId) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [&](const Touch& t) { return t.FingerId == fingerId && t.Phase != TouchPhase::Ended; });
}

void InputState::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& t : touches_) t.Phase = TouchPhase::Stationary;

    // Reports deferred from the last frame come first; the buffers keep their capacity.
    std::vector<Report>& pending = scratch_;
    pending.assign(deferred_.begin(), deferred_.end());
    deferred_.clear();
    pending.insert(pending.end(), reports_.begin(), reports_.end());
    reports_.clear();

    for (const Report& r : pending) {
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.FingerId == r.FingerId; });
        switch (r.What) {
            case Report::Down:
                if (it == touches_.end()) touches_.push_back({r.FingerId, r.Position, TouchPhase::Began});
                break;
            case Report::Move:
                if (it != touches_.end() && it->Phase != TouchPhase::Ended) {
                    it->Position = r.Position;
                    if (it->Phase != TouchPhase::Began) it->Phase = TouchPhase::Moved;
                }
                break;
            case Report::Up:
                if (it == touches_.end()) break;
                if (it->Phase == TouchPhase::Began)
                    deferred_.push_back(r);  // let the touch-down be seen for one frame
                else
                    it->Phase = TouchPhase::Ended;
                break;
        }
    }
    pending.clear();
}

int Input::TouchCount() { return static_cast<int>(Application::Current().GetInput().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = Application::Current().GetInput().Touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<size_t>(index)];
}

}  // namespace eng
