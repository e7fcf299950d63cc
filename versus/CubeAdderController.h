#pragma once
// Lays the extra cubes of a versus track: every further tenth point of the side that feeds it adds
// one cube (the slots' CheckForCreateExtraCube calls CreateCube). It stands over the track and
// remembers the last line that passed through it; the cube goes a fixed distance beyond that line
// (further in a double group, tagged "6Line"), so that it lands inside the group the line opened.
//
// What it must guarantee:
// - A cube is made only beside a line that still exists; the line is then forgotten, so one line
//   carries at most one extra cube.
// - A cube asked for while no line is known is not lost: it waits (NeedCreate) and is made in the
//   first frame in which a line is known again.
// - A colour changer that replaces the remembered line hands over the new one (CheckChangedLine).

#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Template.h"
#include "platform/Wiring.h"

namespace swapline {

class CubeAdderController final : public eng::Component {
    ENG_COMPONENT(CubeAdderController)
public:
    // Beyond a line of a single group and of a double one.
    static constexpr float SingleGroupOffset = 8.785f;
    static constexpr float DoubleGroupOffset = 26.285f;

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* ExtraCubeAudio = nullptr;
    eng::Object* EnvironmentGP = nullptr;  // the track that carries the added cubes
    std::vector<eng::Template> Cubes;      // one is drawn for each cube
    float XOffset = 0;                     // from a template's own x to the lane it is laid in

    // Own state.
    eng::Handle<eng::Object> LineToAddCube;
    float ZOffset = 0;
    bool NeedCreate = false;

    void Start() override;
    // The added cubes ride on the track.
    void RequireWiring(eng::WiringCheck& check) const override { check.Require("EnvironmentGP", EnvironmentGP); }
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // Whether a line is known, the distance beyond it and whether a cube waits.
    void WriteState(eng::StateWriter& out) const override;

    void CreateCube();
    void CheckChangedLine(eng::Object* old_line, eng::Object* new_line);
};

}  // namespace swapline
