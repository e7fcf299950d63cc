// The menu's settings panel; see MenuSettings.h.
#include "scenes/MenuSettings.h"

#include <array>
#include <string>

#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/MenuKit.h"

namespace swapline::menuscene {

SettingPanel BuildSettingPanel(eng::World& world, eng::Object& canvas) {
    SettingPanel settings;
    eng::Object& settingPanel = Panel(world, canvas, "SettingPanel", {860, 940}, "Settings");
    settings.Panel = &settingPanel;
    struct SwitchRow {
        const char* Name;
        const char* Caption;
        eng::Button** Toggle;
        std::vector<eng::Object*>* Icons;
    };
    const std::array<SwitchRow, 2> switches{{
        {"Music", "Music", &settings.Music, &settings.MusicIcons},
        {"Sound", "Sound", &settings.Sound, &settings.SoundIcons},
    }};
    for (size_t i = 0; i < switches.size(); ++i) {
        const SwitchRow& row = switches[i];
        const float y = 280 + 190 * static_cast<float>(i);
        Label(world, settingPanel, std::string(row.Name) + " Caption", row.Caption, Top, {-150, y}, {320, 90},
              60);
        eng::Button& toggle = MakeButton(world, settingPanel, std::string(row.Name) + "Btn", "",
                                         "Round Button", QuietButton, Top, {190, y}, {220, 130});
        *row.Toggle = &toggle;
        // Icon 0 shows the switch on, icon 1 off.
        Label(world, toggle.Owner(), std::string(row.Name) + "OnIcon", "ON", Centre, {0, 0}, {220, 130}, 56,
              Green, true);
        Label(world, toggle.Owner(), std::string(row.Name) + "OffIcon", "OFF", Centre, {0, 0}, {220, 130}, 56,
              Red, true);
        row.Icons->push_back(toggle.Owner().FindChild(std::string(row.Name) + "OnIcon"));
        row.Icons->push_back(toggle.Owner().FindChild(std::string(row.Name) + "OffIcon"));
    }
    settings.Ok = &MakeButton(world, settingPanel, "SettingOkBtn", "OK", "Start Button", ButtonColour, Top,
                              {0, 680}, {360, 130}, 64);
    // Said when OK could not keep the switches; the next opening of the panel hides it.
    settings.SaveFailed =
        &Label(world, settingPanel, "SettingSaveFailedText", "", Top, {0, 780}, {800, 50}, 38, Red, true);
    settings.SaveFailed->Owner().SetActive(false);
    // A small link at the foot of the panel; the panel stays open behind what it opens.
    settings.Notices = &MakeButton(world, settingPanel, "SettingNoticesBtn", "Licences", "Round Button",
                                   QuietButton, Top, {0, 860}, {380, 70}, 40);
    return settings;
}

}  // namespace swapline::menuscene
