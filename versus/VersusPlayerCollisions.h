#pragma once
// A slot of either versus pair: every side's slot rules (PlayerCollisionsOf) with what both versus
// sides add, the extra cubes and the lane markers. PlayerCollisions2 and PlayerCollisions3 derive
// from it.
//
// What it must guarantee:
// - Every further tenth point of the side's score brings one extra cube on its track
//   (CubeAdderController.CreateCube), at most one per right cube, with the score's pop; a score
//   that jumps past several tens is caught up one cube at a time, on later cubes. The count starts
//   again from 0 with the run and with the score after a hit.
// - A right cube's score shows without the pop, and its collect sound plays at half volume; after a
//   hit the 0 comes without the pop too.
// - A lane marker's arrangement ("R B", "B N", ...; left slot first) swaps the pair through the
//   side's PlayerMovement when the present order (PlayerMovement.State) does not fit it; the fit
//   test's answer stays in NeedChange.

#include <string_view>

#include "run/PlayerCollisions.h"
#include "versus/Side.h"

namespace swapline {

template <class Side>
class VersusPlayerCollisionsOf : public PlayerCollisionsOf<Side> {
public:
    // Owned here (SideFields): the extra cubes laid so far in the run.
    static constexpr eng::ClassField<int>& ExtraCubeCounter =
        SideFields<Side>::Instance.PlayerCollisions.ExtraCubeCounter;

    // The adder that lays the extra cubes on this side's track; set in the scene.
    typename Side::CubeAdderController* cubeAdderController = nullptr;
    // The side's PlayerMovement, which swaps the pair; looked up on Controller when the slot wakes,
    // unless the scene set it.
    typename Side::PlayerMovement* playerMovement = nullptr;
    // The result of the last fit test of a lane marker.
    bool NeedChange = false;

    void Awake() override;
    void Start() override;
    // The other slot, the extra cubes' adder and the side's PlayerMovement.
    void RequireWiring(eng::WiringCheck& check) const override {
        PlayerCollisionsOf<Side>::RequireWiring(check);
        check.Require("cubeAdderController", cubeAdderController);
        check.Require("playerMovement", playerMovement);
    }

    // A lane marker asks for the arrangement `state`: the pair swaps when the present one does not
    // fit.
    void CheckForChange(std::string_view state);

    // Hooks of the slot rules.
    void ShowRightCube(int score);
    void ScoreStartsAgain();

protected:
    // The fit test of a lane marker; it keeps its answer in NeedChange.
    bool CheckState(std::string_view state);
    // Every further tenth point brings one extra cube, at most one per right cube.
    void CheckForCreateExtraCube();
};

// ---- the rules ---------------------------------------------------------------------------------

template <class Side>
void VersusPlayerCollisionsOf<Side>::Awake() {
    PlayerCollisionsOf<Side>::Awake();
    if (this->Controller && !playerMovement)
        playerMovement = this->Controller->template Get<typename Side::PlayerMovement>();
}

template <class Side>
void VersusPlayerCollisionsOf<Side>::Start() {
    ExtraCubeCounter = 0;
    PlayerCollisionsOf<Side>::Start();
}

template <class Side>
void VersusPlayerCollisionsOf<Side>::ShowRightCube(int score) {
    // The score pops only when it brings an extra cube.
    this->SetText(this->ScoreText, score);
    this->PlayOnce(this->CollectClip, 0.5f);
    CheckForCreateExtraCube();
}

template <class Side>
void VersusPlayerCollisionsOf<Side>::CheckForCreateExtraCube() {
    // A score that jumps past several tens is caught up one cube at a time, on later cubes.
    if (ExtraCubeCounter < Side::SceneManager::Score / 10) {
        ExtraCubeCounter += 1;
        if (cubeAdderController) cubeAdderController->CreateCube();
        this->PlayState(this->ScoreRextAnim, "Increase Animation");
    }
}

template <class Side>
void VersusPlayerCollisionsOf<Side>::ScoreStartsAgain() {
    Side::SceneManager::Score = 0;
    // The extra cubes count again from the new score, and the 0 comes without the pop.
    ExtraCubeCounter = 0;
    this->SetText(this->ScoreText, 0);
    this->SetColor(0, this->ScoreColor(1));
}

template <class Side>
void VersusPlayerCollisionsOf<Side>::CheckForChange(std::string_view state) {
    if (CheckState(state) && playerMovement) playerMovement->Change();
}

template <class Side>
bool VersusPlayerCollisionsOf<Side>::CheckState(std::string_view state) {
    NeedChange = false;
    NeedChange = Side::RobotController::NeedsChange(Side::PlayerMovement::State.Get(), state);
    return NeedChange;
}

}  // namespace swapline
