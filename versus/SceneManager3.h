#pragma once
// The flow of the computer's side of the versus run (scene "Level 2"); see VersusSceneManager.h. A
// win of the computer shows "Bot Win!" and its circle; it pays nothing.

#include "versus/VersusFields.h"
#include "versus/VersusSceneManager.h"

namespace swapline {

class SceneManager2;

extern template class SceneManagerOf<BotSide>;
extern template class VersusSceneManagerOf<BotSide>;

class SceneManager3 final : public VersusSceneManagerOf<BotSide> {
    ENG_COMPONENT(SceneManager3)
public:
    static constexpr std::string_view WinTitle = "Bot Win!";

    // Set in the scene.
    SceneManager2* sceneManager2 = nullptr;

    // Steps of the ending (VersusSceneManagerOf).
    VersusSceneManagerOf<PlayerSide>* Rival();
    void DeclareWin();
    void AfterEnding() {}
};

}  // namespace swapline
