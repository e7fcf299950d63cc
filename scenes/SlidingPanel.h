#pragma once
// A panel of buttons that slides in from the edge of the screen and out again as its Animator's
// state says: each state names the place the panel goes to and whether it is open there. The game
// plays the states by name (the power-up panels); this component turns them into the panel's place,
// as the interface's rectangles are placed by their anchored position, which clips do not move.
//
// The panel's content is shown from the moment it starts to open until it has closed, so that a
// closed panel holds no button a finger could press.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {
class Animator;
class Object;
class UiRect;
}  // namespace eng

namespace swapline {

class SlidingPanel : public eng::Component {
    ENG_COMPONENT(SlidingPanel)
public:
    struct Place {
        std::string State;
        float X = 0;  // the anchored position's x there
        bool Open = false;
    };
    static constexpr float SlideSeconds = 0.25f;

    std::vector<Place> Places;
    eng::Object* Content = nullptr;

    void Awake() override;
    void Update() override;

private:
    eng::Animator* animator_ = nullptr;
    eng::UiRect* rect_ = nullptr;
    std::string state_;
    float fromX_ = 0;
    float toX_ = 0;
    float elapsed_ = 0;
    bool open_ = false;
};

}  // namespace swapline
