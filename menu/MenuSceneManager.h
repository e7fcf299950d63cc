#pragma once
// The menu's controller: opens and closes its panels, starts the runs, keeps the music and sound
// switches, pages through the help, opens the store page and quits.
//
// What it must guarantee:
// - When the menu starts, "Music" and "Sound" get their first value 1 only when missing, and the two
//   sources play at the stored volumes.
// - The settings panel works on copies: a toggle changes the icons and the volume at once, and only
//   SetSettings stores them, both in one write. A stored value other than 0 or 1 shows the icon for
//   off, and the first toggle turns it into 1.
// - When the disk refuses that write, neither is kept: the panel stays open, its switches and the
//   volumes go back to the stored values, and SettingSaveFailedText says progress could not be
//   saved. OK with nothing changed writes nothing and closes the panel, so a full disk never keeps
//   the player in it.
// - StartMultipleGame saves the hardship level and hands it over in memory before it asks for
//   "Level 2" (HardshipChoice), so the versus scene plays at it even when the disk refused the write.
// Every button handler first plays ClickClip once on SoundAudio.

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Component.h"

namespace eng {
class Object;
class Text;
}

namespace swapline {

class MenuSceneManager : public eng::Component {
    ENG_COMPONENT(MenuSceneManager)
public:
    // Set in the scene.
    eng::Object* SettingPanel = nullptr;
    eng::Object* BG2 = nullptr;  // the dimming backdrop behind every panel
    eng::Object* ChancePanel = nullptr;
    eng::Object* ShopPanel = nullptr;
    eng::Object* ContactUsPanel = nullptr;
    eng::Object* ChoosePanel = nullptr;
    eng::Object* HardshipLevelPanel = nullptr;
    std::vector<eng::Object*> HelpPanels;    // in reading order
    std::vector<eng::Object*> MusicButtons;  // 0 the icon for on, 1 for off
    std::vector<eng::Object*> SoundButtons;
    eng::Text* SettingSaveFailedText = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    eng::AudioSource* SoundAudio = nullptr;
    const eng::AudioClip* ClickClip = nullptr;

    // The settings panel's working copies of "Music" and "Sound".
    int MusicOn = 1;
    int SoundsOn = 1;

    void Start() override;

    // Button handlers.
    void ChooseGame();
    void HardshipLevel();
    void StartSingleGame();
    void StartMultipleGame(const std::string& mode);
    void Setting();
    void GetSettings();
    void HelpGame();
    void Next(int index);
    void Back(int index);
    void ClosePanel();
    void ContactUs();
    void DoCantact();
    void CloceContactPanel();
    void ExitGame();
    void Chance();
    void Shop();
    void OnClick_BackBtn();
    void ChangeMusicSetting();
    void ChangeSoundSetting();
    void SetSettings();
    // The friend button: a mail that tells a friend where to find the game.
    void ShareGame();
    // The settings panel's licences link: the game's terms and the notices of what it carries.
    void ShowNotices();

private:
    void PlayClick();
    void ApplyStoredVolumes();
    static void ShowSwitch(const std::vector<eng::Object*>& icons, int value);
    void SaySettingsNotSaved(bool shown);
    eng::Object* HelpPage(int index) const;
};

}  // namespace swapline
