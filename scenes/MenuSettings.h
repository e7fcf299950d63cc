#pragma once
// The menu's settings panel: a switch each for the music and the sounds, the link to the game's
// licences and notices, and OK, under it the line that says OK's write was refused. Each switch shows
// its state by two icons, on (0) and off (1).
// Nothing here is bound; MenuBindings does that.

#include <vector>

namespace eng {
class Button;
class Object;
class Text;
class World;
}  // namespace eng

namespace swapline::menuscene {

struct SettingPanel {
    eng::Object* Panel = nullptr;
    eng::Button* Music = nullptr;
    eng::Button* Sound = nullptr;
    eng::Button* Notices = nullptr;  // opens the terms and notices (menu/NoticesLink.h)
    eng::Button* Ok = nullptr;
    std::vector<eng::Object*> MusicIcons;  // on, off
    std::vector<eng::Object*> SoundIcons;
    eng::Text* SaveFailed = nullptr;  // hidden until OK's write is refused
};
SettingPanel BuildSettingPanel(eng::World& world, eng::Object& canvas);

}  // namespace swapline::menuscene
