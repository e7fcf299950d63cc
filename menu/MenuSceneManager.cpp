/*
 * Turns the menu's button presses into panels shown or hidden, scenes loaded and pages opened,
 * with one backdrop, BG2, shared by the panels. Start fills in missing sound switches before it
 * applies them. The settings panel runs a cycle: Setting loads the stored values through
 * GetSettings, the toggles change only the members, icons and volumes, and SetSettings either
 * commits the members or reloads them from the store.
 */
#include "menu/MenuSceneManager.h"

#include "menu/NoticesLink.h"
#include "menu/SetChanceItems.h"
#include "menu/ShopPanelController.h"
#include "menu/StoreLink.h"
#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "save/BuildSettings.h"
#include "save/HardshipChoice.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"

namespace swapline {

namespace {

// Null covers both a field left unset in the scene and a page number HelpPage rejects, so callers
// pass either straight in.
void Show(eng::Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// The switch value is the volume itself: 1 gives 1.0, 0 gives silence.
void SetVolume(eng::AudioSource* source, int value) {
    if (source != nullptr) source->SetVolume(static_cast<float>(value));
}

}  // namespace

void MenuSceneManager::Start() {
    PrefsStore& prefs = Prefs();
    // Both defaults must be in place before ApplyStoredVolumes, which reads the keys without a
    // fallback of its own.
    if (!prefs.HasKey(keys::Music)) prefs.SetInt(keys::Music, 1);
    if (!prefs.HasKey(keys::Sound)) prefs.SetInt(keys::Sound, 1);
    ApplyStoredVolumes();
    ShopPanelController::ReportGiftCodeKey();
    // A run may have been left while paused; the menu's intro and the wheel's timers need time to run.
    eng::Time::SetTimeScale(1);
    // Comes after the volumes are applied, so music switched off is not heard at the start; music
    // already playing is not restarted.
    if (MusicAudio != nullptr && MusicAudio->Clip != nullptr && !MusicAudio->IsPlaying()) MusicAudio->Play();
}

void MenuSceneManager::PlayClick() {
    if (SoundAudio != nullptr && ClickClip != nullptr) SoundAudio->PlayOneShot(ClickClip);
}

void MenuSceneManager::ApplyStoredVolumes() {
    const PrefsStore& prefs = Prefs();
    SetVolume(MusicAudio, prefs.GetInt(keys::Music));
    SetVolume(SoundAudio, prefs.GetInt(keys::Sound));
}

void MenuSceneManager::ChooseGame() {
    PlayClick();
    Show(ChoosePanel, true);
    Show(BG2, true);
}

void MenuSceneManager::HardshipLevel() {
    PlayClick();
    Show(HardshipLevelPanel, true);
}

void MenuSceneManager::StartSingleGame() {
    PlayClick();
    eng::Application::Current().LoadScene("Level 1");
}

void MenuSceneManager::StartMultipleGame(const std::string& mode) {
    PlayClick();
    // Handed over in memory too: on a full disk the race still plays at the level chosen.
    HardshipChoice::Choose(mode);
    eng::Application::Current().LoadScene("Level 2");
}

void MenuSceneManager::Setting() {
    PlayClick();
    Show(BG2, true);
    Show(SettingPanel, true);
    SaySettingsNotSaved(false);
    GetSettings();
}

void MenuSceneManager::ShowSwitch(const std::vector<eng::Object*>& icons, int value) {
    // Both positions are read below, so a shorter list is left untouched.
    if (icons.size() < 2) return;
    Show(icons[0], value == 1);
    Show(icons[1], value != 1);
}

// Overwrites the working copies, so toggles not yet saved are lost. Volumes are not touched here:
// after a refused save the caller must also run ApplyStoredVolumes.
void MenuSceneManager::GetSettings() {
    const PrefsStore& prefs = Prefs();
    MusicOn = prefs.GetInt(keys::Music);
    SoundsOn = prefs.GetInt(keys::Sound);
    ShowSwitch(MusicButtons, MusicOn);
    ShowSwitch(SoundButtons, SoundsOn);
}

// The range is checked while the index is still signed; -1 cast to size_t would become a huge
// position.
eng::Object* MenuSceneManager::HelpPage(int index) const {
    if (index < 0 || index >= static_cast<int>(HelpPanels.size())) return nullptr;
    return HelpPanels[static_cast<size_t>(index)];
}

void MenuSceneManager::HelpGame() {
    PlayClick();
    Show(BG2, true);
    Show(HelpPage(0), true);
}

void MenuSceneManager::Next(int index) {
    PlayClick();
    // Looked up before anything is hidden: with three pages, Next(2) finds no page 3 and leaves
    // the last page open.
    eng::Object* following = HelpPage(index + 1);
    if (following == nullptr) return;
    Show(following, true);
    Show(HelpPage(index), false);
}

void MenuSceneManager::Back(int index) {
    PlayClick();
    Show(HelpPage(index), false);
    // Back(2) returns to page 1, while Back(0) has no earlier page and so closes the help,
    // backdrop included.
    if (index > 0)
        Show(HelpPage(index - 1), true);
    else
        Show(BG2, false);
}

void MenuSceneManager::ClosePanel() {
    PlayClick();
    Show(BG2, false);
    // Hides the last page only, so this handler belongs to a button on that page.
    if (!HelpPanels.empty()) Show(HelpPanels.back(), false);
}

void MenuSceneManager::ContactUs() {
    PlayClick();
    Show(BG2, true);
    Show(ContactUsPanel, true);
}

void MenuSceneManager::DoCantact() {
    PlayClick();
    StoreLink::OpenStorePage(ActiveSettings().Store);
}

void MenuSceneManager::ShareGame() {
    PlayClick();
    StoreLink::OpenSharePage(ActiveSettings().Store);
}

void MenuSceneManager::ShowNotices() {
    PlayClick();
    NoticesLink::Open();
}

// One handler closes three panels, whichever of them is open.
void MenuSceneManager::CloceContactPanel() {
    PlayClick();
    Show(BG2, false);
    Show(ContactUsPanel, false);
    Show(ChoosePanel, false);
    Show(HardshipLevelPanel, false);
}

void MenuSceneManager::ExitGame() {
    PlayClick();
    eng::Application::Current().Quit();
}

void MenuSceneManager::Chance() {
    PlayClick();
    Show(BG2, true);
    Show(ChancePanel, true);
    if (ChancePanel == nullptr) return;
    // Runs at every opening, once the panel is shown, so the special items are set anew each time.
    if (auto* items = ChancePanel->GetInChildren<SetChanceItems>(true)) items->SetSpecialItems();
}

void MenuSceneManager::Shop() {
    PlayClick();
    Show(BG2, true);
    Show(ShopPanel, true);
}

void MenuSceneManager::OnClick_BackBtn() {
    PlayClick();
    Show(BG2, false);
    Show(ChancePanel, false);
    Show(ShopPanel, false);
}

void MenuSceneManager::ChangeMusicSetting() {
    PlayClick();
    MusicOn = MusicOn == 1 ? 0 : 1;
    ShowSwitch(MusicButtons, MusicOn);
    SetVolume(MusicAudio, MusicOn);
}

void MenuSceneManager::ChangeSoundSetting() {
    PlayClick();
    SoundsOn = SoundsOn == 1 ? 0 : 1;
    ShowSwitch(SoundButtons, SoundsOn);
    SetVolume(SoundAudio, SoundsOn);
}

void MenuSceneManager::SaySettingsNotSaved(bool shown) {
    if (SettingSaveFailedText == nullptr) return;
    if (shown) SettingSaveFailedText->Content = "Progress could not be saved.";
    SettingSaveFailedText->Owner().SetActive(shown);
}

void MenuSceneManager::SetSettings() {
    PlayClick();
    PrefsStore& prefs = Prefs();
    // A missing key counts as a change whatever GetInt returns for it. With 1 and 1 stored,
    // toggling music twice ends at 1 again, so Commit is never reached.
    const bool changed = !prefs.HasKey(keys::Music) || !prefs.HasKey(keys::Sound) ||
                         prefs.GetInt(keys::Music) != MusicOn || prefs.GetInt(keys::Sound) != SoundsOn;
    // Both switches are one write: kept together or not at all.
    if (changed && !prefs.Begin().SetInt(keys::Music, MusicOn).SetInt(keys::Sound, SoundsOn).Commit()) {
        // The switches show again what is kept, and sound as it will at the next start.
        GetSettings();
        ApplyStoredVolumes();
        SaySettingsNotSaved(true);
        return;
    }
    SaySettingsNotSaved(false);
    ApplyStoredVolumes();
    Show(BG2, false);
    Show(SettingPanel, false);
}

}  // namespace swapline
