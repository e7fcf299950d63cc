#pragma once
// On what a power-up lays on the computer's track (the blocks of a zone, the used signs): it goes
// once it lies Distance behind the player's pair. The computer's collector rides with the
// computer's pair, so what is laid behind a computer far ahead of the player never reaches it.

#include "platform/Component.h"

namespace eng {
class Object;
}

namespace swapline {

class LeftBehind final : public eng::Component {
    ENG_COMPONENT(LeftBehind)
public:
    static constexpr float Distance = 24;

    eng::Object* PlayerPos = nullptr;

    void Update() override;
};

}  // namespace swapline
