#pragma once
// A visual effect drawn by the renderer from its kind and colour: particle
// bursts, bubbles, spotlights, lightning and the like. It starts when the object
// wakes; the renderer animates it by Age().

#include "platform/Component.h"
#include "platform/Math.h"

namespace eng {

enum class EffectKind { Burst, Bubble, Spotlight, Lightning, Smoke, Sparkle, Warp, Clouds, Glow, Skull };

class Effect : public Component {
    ENG_COMPONENT(Effect)
public:
    EffectKind Kind = EffectKind::Burst;
    Color Tint{1, 1, 1, 1};
    float Radius = 1;
    float Duration = 1;  // seconds of one cycle
    bool Loop = false;

    void Awake() override { age_ = 0; }
    void Update() override;
    float Age() const { return age_; }

private:
    float age_ = 0;
};

}  // namespace eng
