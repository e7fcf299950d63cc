#include "run/LineGroups.h"

#include "platform/Camera.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "run/MagneticField.h"
#include "run/SceneManager.h"

namespace swapline {

void LineGroups::Start() {
    if (!FollowedGO)
        if (eng::Camera* camera = eng::Camera::Main()) FollowedGO = &camera->Owner();
    for (MagneticField* cube : Cubes) {
        if (!cube) continue;
        cube->FollowedGO = FollowedGO;
        cube->GPNum = GPNum;
    }
}

void LineGroups::Update() {
    if (!IsSingleGame) return;
    if (SceneManager::IsOrangeWave) {
        eng::World::Remove(&Owner());
        return;
    }
    eng::Camera* camera = eng::Camera::Main();
    if (camera && Owner().Position().z <= camera->Owner().Position().z - BehindDistance)
        eng::World::Remove(&Owner());
}

}  // namespace swapline
