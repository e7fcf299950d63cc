/*
 * Picks the camera marked IsMain, remembering it in the world's cache.
 */
#include "platform/Camera.h"

#include "platform/Object.h"
#include "platform/World.h"

namespace eng {

Camera* Camera::Main() {
    World& world = World::Current();
    Handle<Camera>& cache = world.MainCameraCache();
    // The cached camera is tested again because its flags may have changed since it was stored.
    if (Camera* cam = cache.Get(); cam && cam->IsMain && cam->IsActiveAndEnabled()) return cam;
    for (Component* c : World::Current().ComponentsInOrder())
        if (auto* cam = dynamic_cast<Camera*>(c); cam && cam->IsMain && cam->IsActiveAndEnabled()) {
            cache = cam;
            return cam;
        }
    return nullptr;
}

}  // namespace eng
