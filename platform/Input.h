#pragma once
// Touch input. Backends report fingers as they go down, move and lift; at the
// start of each frame the engine turns those reports into the frame's touch
// list, indexed in order of touch-down. A finger that lifted is still listed in
// that frame with phase Ended and is gone in the next. A finger that went down
// and lifted between two frames is seen as Began first and Ended a frame later.
// An id that lifts and comes down again between two frames (a backend that hands
// a freed id to the next touch) is seen as Ended, then as a new touch that
// begins in the next frame: no touch-down is lost.

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int FingerId = 0;
    Vec2 Position;  // canvas units, origin top left
    TouchPhase Phase = TouchPhase::Began;
};

class InputState {
public:
    InputState();
    // Reports from a backend, in canvas units.
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId);
    // Takes back a lift that no frame has seen yet (the finger's last report), as if the finger had
    // stayed down; false when there is none to take back.
    bool TakeBackLift(int fingerId);
    void Clear();

    // Frame step 1.
    void BeginFrame();
    const std::vector<Touch>& Touches() const { return touches_; }
    bool IsFingerDown(int fingerId) const;
    // Down, or with a report not yet seen by a frame: a new touch should take another id.
    bool IsFingerInUse(int fingerId) const;

private:
    struct Report {
        enum Kind { Down, Move, Up } What;
        int FingerId;
        Vec2 Position;
    };
    bool IsDeferred(int fingerId) const;

    std::vector<Report> reports_;
    std::vector<Report> deferred_;
    std::vector<Report> scratch_;
    std::vector<Touch> touches_;
};

// Facade over the running application's touches.
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);  // a default touch when out of range
};

}  // namespace eng
