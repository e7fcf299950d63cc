#pragma once
// One cube of the orange fight's bar. A lightning strike breaks it: one cube fewer is left
// (OrangeFight.FightCubeNum), the bar pays the reward hidden in it, and the cube goes.
// A cube breaks once, however many strikes reach it in the frame it goes.

#include "platform/Component.h"

namespace swapline {

class OrangeRewards;

class FightCubes : public eng::Component {
    ENG_COMPONENT(FightCubes)
public:
    static constexpr const char* StrikeTag = "Lighting";

    OrangeRewards* orangeRewards = nullptr;  // the bar's
    int Index = 0;                           // 0 to 12 along the bar, set in the template

    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace swapline
