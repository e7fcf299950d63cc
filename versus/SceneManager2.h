#pragma once
// The flow of the player's side of the versus run (scene "Level 2"); see VersusSceneManager.h. A
// win shows "You Win!" with the reward, pays it into the saved coins and counts it in "WinNum"; the
// win count is shown at every ending. Restart opens the single run.
//
// The ending is one write (AfterEnding): the win count's first value ("WinNum" exists from the first
// versus ending on), a win's diamonds and count, and the shields and extra hearts the race spent that
// the disk has not kept yet (HeldUpgrades). All of it is kept or none: a kill or a full disk never
// leaves the diamonds paid and the win uncounted. Refused, the title stays, no reward is shown, the
// win count shown is the saved one, and SaveFailedText says that progress could not be saved.

#include <string_view>

#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "versus/VersusFields.h"
#include "versus/VersusSceneManager.h"

namespace swapline {

class SceneManager3;

extern template class SceneManagerOf<PlayerSide>;
extern template class VersusSceneManagerOf<PlayerSide>;

class SceneManager2 final : public VersusSceneManagerOf<PlayerSide> {
    ENG_COMPONENT(SceneManager2)
public:
    static constexpr std::string_view WinTitle = "You Win!";
    static constexpr std::string_view NotSavedMessage = "Progress could not be saved.";

    // Owned here (SideFields): the diamonds a win pays, set by the hardship level.
    static constexpr auto& RewardedCoinNum = SideFields<PlayerSide>::Instance.SceneManager.RewardedCoinNum;

    // Set in the scene.
    SceneManager3* sceneManager3 = nullptr;
    eng::Object* RewardedCoinGp = nullptr;
    eng::Text* WinNum = nullptr;
    eng::Text* RewardedCoinNumTxt = nullptr;
    eng::Text* SaveFailedText = nullptr;  // hidden until the ending's write is refused

    // Steps of the ending (VersusSceneManagerOf).
    VersusSceneManagerOf<BotSide>* Rival();
    void DeclareWin();
    void AfterEnding();
};

}  // namespace swapline
