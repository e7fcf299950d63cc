#pragma once
// On every group of cubes and lines that the spawner lays: hands the magnet's target to the
// group's cubes, and removes the group once it is far behind (or when the orange fight begins).

#include <vector>

#include "platform/BlockPool.h"
#include "platform/Component.h"

namespace eng {
class Object;
}

namespace swapline {

class MagneticField;

class LineGroups : public eng::Component {
    ENG_COMPONENT(LineGroups)
public:
    static constexpr float BehindDistance = 50;  // behind the main camera, the group goes

    eng::Object* FollowedGO = nullptr;  // the main camera's object when left empty
    int GPNum = 1;                      // 1 single run, 2 versus player, 3 versus bot
    std::vector<MagneticField*, eng::PoolAllocator<MagneticField*>> Cubes;  // groups come and go: pooled
    bool IsSingleGame = true;

    void Start() override;
    void Update() override;
};

}  // namespace swapline
