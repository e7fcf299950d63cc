#pragma once
// A fire of the orange fight: it flies along the track axis from the end that fired it, one Speed
// per fixed step (+0.1 from the near end, -0.1 from the far end), until it meets the other end's
// fire or reaches the orange runner there (whose handler removes it and ends the run; the fight then
// holds its fire until a continue).
//
// When two fires meet, both receive the contact: each removes the other and hands its own speed to
// OrangeFight.DestroyFire, which strikes only for the positive one, so exactly one lightning falls.
// The first meeting also ends the fight's help for good ("NeedPowerHelp" 0).

#include "platform/Component.h"

namespace swapline {

class OrangeFight;

class FireMovement : public eng::Component {
    ENG_COMPONENT(FireMovement)
public:
    static constexpr const char* Tag = "Fire";

    float Speed = 0;
    OrangeFight* orangeFight = nullptr;

    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
