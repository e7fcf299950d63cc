#pragma once
// The orange fight of the single run: the duel of fires over a bar of reward cubes that the orange
// milestone starts. Its class-wide counters are read by the run flow (the continue offer of zone 2)
// and by the roadsides (ActiveTrees).
//
// What is in so far: the counters set at scene start, the opening steps that stop the run (the
// continue zone turns to 2 at once, the track stops 0.5 s later and the pair idles), and the two
// extra fires of a continue. The walk, the fires, the bar and its rewards are not in yet.

#include <array>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace eng {
class Image;
}

namespace swapline {

class Activations;
class PlayerAnimations;
class SceneManager;

class OrangeFight : public eng::Component {
    ENG_COMPONENT(OrangeFight)
public:
    static inline eng::ClassField<int> FightCubeNum{"OrangeFight", "FightCubeNum", 13};
    static inline eng::ClassField<int> FireNum{"OrangeFight", "FireNum", 6};
    static inline eng::ClassField<int> OrangeVideoAddsNum{"OrangeFight", "OrangeVideoAddsNum", 1};
    static inline eng::ClassField<bool> ActiveTrees{"OrangeFight", "ActiveTrees", true};

    // Set in the scene: one fill image per end (0 far, 1 near).
    std::array<eng::Image*, 2> EnergyBar{};

    // Found on the own object when the scene loads.
    SceneManager* sceneManager = nullptr;
    Activations* activations = nullptr;
    PlayerAnimations* playerAnimations = nullptr;

    float EnergyStep = 1.0f / 3;
    bool Once = true;

    void Awake() override;
    void Start() override;

    // The opening sequence; started on this component by the orange milestone.
    eng::Sequence Wait();
    // A continue while the orange wave is on: two more fires.
    void IncreaseFireAfterDie();
};

}  // namespace swapline
