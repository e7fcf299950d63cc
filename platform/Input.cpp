/*
 * Queues finger reports as they arrive and turns them into the touch list once per frame. The
 * report calls only append to reports_, so the list the game reads stays fixed between calls of
 * BeginFrame, unless Clear empties it. BeginFrame replays the queue against touches_ and puts what
 * must wait into deferred_, which it replays first the next time. The static Input calls read the
 * current application's list.
 */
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

// Searches from the newest report, since only the finger's last one counts: a Move or Down found
// first means there is no lift to undo.
bool InputState::TakeBackLift(int fingerId) {
    for (auto it = reports_.rbegin(); it != reports_.rend(); ++it) {
        if (it->FingerId != fingerId) continue;
        if (it->What != Report::Up) return false;
        // A reverse iterator's base() is one past its element, so the next one's base() is this
        // very report.
        reports_.erase(std::next(it).base());
        return true;
    }
    return false;
}

// A finger held across this call is unknown afterwards: its moves and lift are ignored until it
// goes down again.
void InputState::Clear() {
    reports_.clear();
    deferred_.clear();
    touches_.clear();
}

bool InputState::IsDeferred(int fingerId) const {
    return std::any_of(deferred_.begin(), deferred_.end(),
                       [&](const Report& r) { return r.FingerId == fingerId; });
}

bool InputState::IsFingerInUse(int fingerId) const {
    auto reported = [&](const std::vector<Report>& list) {
        return std::any_of(list.begin(), list.end(), [&](const Report& r) { return r.FingerId == fingerId; });
    };
    return IsFingerDown(fingerId) || reported(reports_) || reported(deferred_);
}

bool InputState::IsFingerDown(int fingerId) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [&](const Touch& t) { return t.FingerId == fingerId && t.Phase != TouchPhase::Ended; });
}

void InputState::BeginFrame() {
    // These had their one frame as Ended; erasing keeps the others in touch-down order.
    std::erase_if(touches_, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& t : touches_) t.Phase = TouchPhase::Stationary;

    // Reports deferred from the last frame come first; the buffers keep their capacity.
    std::vector<Report>& pending = scratch_;
    // The loop below appends to deferred_, so it must walk a copy.
    pending.assign(deferred_.begin(), deferred_.end());
    deferred_.clear();
    pending.insert(pending.end(), reports_.begin(), reports_.end());
    reports_.clear();

    for (const Report& r : pending) {
        // Once a finger's report waits for the next frame, its later ones wait behind it, in order.
        if (IsDeferred(r.FingerId)) {
            deferred_.push_back(r);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.FingerId == r.FingerId; });
        // Down, Up, Down of one id between two frames takes three frames: Began with the last two
        // reports deferred, then Ended with the second Down deferred again, then Began.
        switch (r.What) {
            case Report::Down:
                if (it == touches_.end())
                    touches_.push_back({r.FingerId, r.Position, TouchPhase::Began});
                else if (it->Phase == TouchPhase::Ended)
                    deferred_.push_back(r);  // the id came free this frame: a new touch, seen from the next
                break;
            case Report::Move:
                if (it != touches_.end() && it->Phase != TouchPhase::Ended) {
                    it->Position = r.Position;
                    // A touch that began in this frame takes the new position but stays Began, or
                    // its start would be missed.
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
