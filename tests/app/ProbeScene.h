#pragma once
// A small scene that has one of every thing the driver and the dump deal with, so their tests can
// check each rule against a known layout (canvas units, origin top left):
//
//   "Canvas" (draws)
//     "Title"        text "Swap!"               at (540, 100)
//     "PlayButton"   click "Probe.Play"          at (540, 300), 300x120
//     "BuyRow0"      click "Probe.Buy" arg "0"   at (300, 500), 200x100
//     "BuyRow1"      click "Probe.Buy" arg "1"   at (780, 500), 200x100
//     "Locked"       click "Probe.Locked", not interactable, at (540, 700)
//     "Covered"      click "Probe.Covered"       at (540, 900), under "Cover" (a panel on top)
//     "Hidden"       click "Probe.Hidden", inactive
//     "SpeedButton"  press "Probe.SpeedUp", release "Probe.SpeedDown" at (540, 1500), 300x200
//     "QuitButton"   click "Probe.Quit" (asks the application to quit) at (900, 1800)
//     "CodeField"    input field, 10 characters, change "Probe.OnCodeChanged" at (540, 1200)
//     "_Unnamed?"    a text without a name
//   "Off Canvas" (drawing switched off)
//     "OffText", "OffButton"
//   "Pair"
//     "Red Runner"   Shape of kind Runner, Animator playing "Run In Place"
//     "Marker"       plain object
//     "_Helper"      plain object (left out of the dump)
//   "Probe"          the Probe component (class-wide fields), an AudioSource "Probe"
//
// Probe's class-wide fields: Count (int 3), Speed (float 0.1), Enabled (bool true),
// Mode (text "Easy"), Limits (4 ints 30,70,200,500).

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Input.h"

namespace eng {
class Application;
class World;
}  // namespace eng

namespace swapline::testing {

class Probe : public eng::Component {
    ENG_COMPONENT(Probe)
public:
    static inline eng::ClassField<int> Count{"Probe", "Count", 3};
    static inline eng::ClassField<float> Speed{"Probe", "Speed", 0.1f};
    static inline eng::ClassField<bool> Enabled{"Probe", "Enabled", true};
    static inline eng::ClassField<std::string> Mode{"Probe", "Mode", "Easy"};
    static inline eng::ClassField<std::array<int, 4>> Limits{"Probe", "Limits", {30, 70, 200, 500}};

    // What the scene's bindings and the frames did, for the tests to read.
    struct Record {
        std::vector<std::string> Calls;  // binding names in call order, with "Probe.Buy 0" style args
        std::vector<std::string> Codes;  // the field's text at each change
        std::vector<eng::Touch> Began;   // touches seen in their Began phase
        int MaxTouches = 0;              // the most touches seen in one frame
        int StartPref = -1;              // the pref "ProbeStart" as Start read it
    };
    static Record& Seen();

    void Start() override;
    void Update() override;
};

inline constexpr const char* ProbeSceneName = "Probe Scene";

// Registers ProbeSceneName with the application (the game's scenes stay as they are).
void RegisterProbeScene(eng::Application& app);
void BuildProbeScene(eng::World& world);

}  // namespace swapline::testing
