#pragma once
// On every group of cubes and lines that a side's spawner lays: hands the magnet's target and the
// side's number to the group's cubes, and, in the single run, removes the group once it is far
// behind or when the orange fight begins. LineGroupsOf<Side> is the rule of every side; LineGroups
// is the single run's.
//
// What it must guarantee:
// - Every cube of the group follows the same object with the same GPNum as the group, from the
//   group's start on.
// - A group of the single run (IsSingleGame) is gone in the first frame in which the side's orange
//   wave is on, or in which it stands BehindDistance or more behind the main camera; the versus
//   tracks clear IsSingleGame and leave their groups to their collector, which takes a double
//   group's lines one by one and the group with its last line (the runners take the cubes): such a
//   group also goes once it carries nothing more.

#include <vector>

#include "platform/BlockPool.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/Side.h"

namespace swapline {

template <class Side>
class LineGroupsOf : public eng::Component {
public:
    static constexpr float BehindDistance = 50;  // behind the main camera, the group goes

    eng::Object* FollowedGO = nullptr;  // the main camera's object when left empty
    int GPNum = Side::GroupNumber;      // 1 single run, 2 versus player, 3 versus bot
    // Groups come and go: pooled.
    std::vector<typename Side::MagneticField*, eng::PoolAllocator<typename Side::MagneticField*>> Cubes;
    bool IsSingleGame = true;

    void Start() override;
    void Update() override;
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void LineGroupsOf<Side>::Start() {
    if (!FollowedGO)
        if (eng::Camera* camera = eng::Camera::Main()) FollowedGO = &camera->Owner();
    for (typename Side::MagneticField* cube : Cubes) {
        if (!cube) continue;
        cube->FollowedGO = FollowedGO;
        cube->GPNum = GPNum;
    }
}

template <class Side>
void LineGroupsOf<Side>::Update() {
    if (!IsSingleGame) {
        if (Owner().Children().empty()) eng::World::Remove(&Owner());
        return;
    }
    if (Side::SceneManager::IsOrangeWave) {
        eng::World::Remove(&Owner());
        return;
    }
    eng::Camera* camera = eng::Camera::Main();
    if (camera && Owner().Position().z <= camera->Owner().Position().z - BehindDistance)
        eng::World::Remove(&Owner());
}

extern template class LineGroupsOf<SingleRunSide>;

// The single run's groups (scene "Level 1").
class LineGroups final : public LineGroupsOf<SingleRunSide> {
    ENG_COMPONENT(LineGroups)
};

}  // namespace swapline
