#include "scenes/Scenes.h"

#include "platform/Application.h"

namespace swapline {

void RegisterScenes(eng::Application& app) {
    app.RegisterScene("Menu", BuildMenuScene);
    // The runs' scenes register here, one line each (their builders are declared in Scenes.h).
    app.RegisterScene("Level 1", BuildLevel1Scene);
    app.RegisterScene("Level 2", BuildLevel2Scene);
}

}  // namespace swapline
