// The buttons, input and cues of scene "Menu"; see MenuBindings.h.
#include "scenes/MenuBindings.h"

#include <string>

#include "menu/ActivationBtnsInAnim.h"
#include "menu/AnimationCues.h"
#include "menu/ChanceCircle.h"
#include "menu/MenuActivations.h"
#include "menu/MenuSceneManager.h"
#include "menu/ShopItem.h"
#include "menu/ShopPanelController.h"
#include "platform/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "scenes/MenuKit.h"
#include "scenes/WheelLook.h"

namespace swapline::menuscene {

namespace {

// The menu panel, its entry cues, and the corner buttons.
void BindMenuPanel(MenuSceneManager& menu, const MenuPanel& panel, const CornerButtons& corners) {
    // The handlers here hold references to the components themselves, not to the MenuParts they
    // came from. The struct may therefore go away after binding, but the scene manager must live
    // as long as its buttons can be pressed.
    panel.Play->OnClick("MenuSceneManager.ChooseGame", [&menu] { menu.ChooseGame(); });
    panel.Settings->OnClick("MenuSceneManager.Setting", [&menu] { menu.Setting(); });
    panel.Help->OnClick("MenuSceneManager.HelpGame", [&menu] { menu.HelpGame(); });
    panel.Exit->OnClick("MenuSceneManager.ExitGame", [&menu] { menu.ExitGame(); });
    ActivationBtnsInAnim& menuButtons = *panel.menuButtons;
    // Both cues hang on the state name that BuildMenuPanel gives the panel's animator, so the
    // strings must match exactly. PanelEntrySeconds is also that clip's length: the buttons go off
    // at 0 and come on at 0.35 s, just as the panel reaches full size.
    panel.Cues
        ->At("Menu Panel Animation", 0, "ActivationBtnsInAnim.InactiveBtns",
             [&menuButtons] { menuButtons.InactiveBtns(); })
        .At("Menu Panel Animation", PanelEntrySeconds, "ActivationBtnsInAnim.ActiveBtns",
            [&menuButtons] { menuButtons.ActiveBtns(); });

    corners.Shop->OnClick("MenuSceneManager.Shop", [&menu] { menu.Shop(); });
    corners.Chance->OnClick("MenuSceneManager.Chance", [&menu] { menu.Chance(); });
    corners.Friend->OnClick("MenuSceneManager.ShareGame", [&menu] { menu.ShareGame(); });
    corners.Chat->OnClick("MenuSceneManager.ContactUs", [&menu] { menu.ContactUs(); });
}

// The play and rival panels, the settings, the help pages and the contact panel.
void BindSmallPanels(MenuSceneManager& menu, const MenuParts& parts) {
    const PlayPanels& play = parts.Play;
    play.SingleGame->OnClick("MenuSceneManager.StartSingleGame", [&menu] { menu.StartSingleGame(); });
    play.MultipleGame->OnClick("MenuSceneManager.HardshipLevel", [&menu] { menu.HardshipLevel(); });
    play.ChooseClose->OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });
    for (const LevelButton& level : play.Levels) {
        // A copy, because the handler runs long after the list of levels may have been destroyed.
        // The mode is also passed as the binding's argument, which tells the three equally named
        // bindings apart.
        const std::string mode = level.Mode;
        level.Button->OnClick(
            "MenuSceneManager.StartMultipleGame", [&menu, mode] { menu.StartMultipleGame(mode); }, mode);
    }
    play.HardshipClose->OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });

    const SettingPanel& settings = parts.Settings;
    settings.Music->OnClick("MenuSceneManager.ChangeMusicSetting", [&menu] { menu.ChangeMusicSetting(); });
    settings.Sound->OnClick("MenuSceneManager.ChangeSoundSetting", [&menu] { menu.ChangeSoundSetting(); });
    settings.Notices->OnClick("MenuSceneManager.ShowNotices", [&menu] { menu.ShowNotices(); });
    settings.Ok->OnClick("MenuSceneManager.SetSettings", [&menu] { menu.SetSettings(); });

    const HelpPages& help = parts.Help;
    // Back must hold one button for each page, as it is indexed without a check.
    for (size_t i = 0; i < help.Pages.size(); ++i) {
        // Captured by value, since the handler needs this page's number after the loop has ended.
        const int index = static_cast<int>(i);
        help.Back[i]->OnClick(
            "MenuSceneManager.Back", [&menu, index] { menu.Back(index); }, std::to_string(index));
        // Next is one entry shorter than Pages. With three pages it has entries 0 and 1, so the
        // page at index 2 gets only its Back binding here.
        if (i < help.Next.size())
            help.Next[i]->OnClick(
                "MenuSceneManager.Next", [&menu, index] { menu.Next(index); }, std::to_string(index));
    }
    // Close is set while the last page is built, so this line relies on there being at least one
    // page.
    help.Close->OnClick("MenuSceneManager.ClosePanel", [&menu] { menu.ClosePanel(); });

    parts.Contact.Rate->OnClick("MenuSceneManager.DoCantact", [&menu] { menu.DoCantact(); });
    parts.Contact.Close->OnClick("MenuSceneManager.CloceContactPanel", [&menu] { menu.CloceContactPanel(); });
}

// The shop's rows, its back button and the gift-code entry.
void BindShop(MenuSceneManager& menu, const ShopPanel& shop) {
    for (ShopItem* row : shop.Rows) {
        // The handler captures the item behind the pointer. Capturing the loop variable by
        // reference instead would leave it dangling after this pass. The owner's name as argument
        // distinguishes one row's binding from another's.
        ShopItem& item = *row;
        item.AddBtn->OnClick(
            "ShopItem.OnClick_BuyAnItem", [&item] { item.OnClick_BuyAnItem(); }, std::string(item.Owner().Name()));
    }
    ShopPanelController& controller = *shop.shopPanelController;
    shop.Back->OnClick("MenuSceneManager.OnClick_BackBtn", [&menu] { menu.OnClick_BackBtn(); });
    shop.Plus->OnClick("ShopPanelController.OnPlusBtnClick", [&controller] { controller.OnPlusBtnClick(); });
    shop.Input->OnChange("ShopPanelController.OnInputChanged", [&controller] { controller.OnInputChanged(); });
    shop.Ok->OnClick("ShopPanelController.OnOkClicked", [&controller] { controller.OnOkClicked(); });
    shop.CodeClose->OnClick("ShopPanelController.OnCloseBtnClick", [&controller] { controller.OnCloseBtnClick(); });
}

// The wheel's buttons and its panels'.
void BindChance(MenuSceneManager& menu, ChanceCircle& chance, const ChancePanel& panel) {
    panel.Turn->OnClick("ChanceCircle.TurnTheCicle", [&chance] { chance.TurnTheCicle(); });
    // This button can end up with two handlers, the second only when the panel has a wheelLook.
    // Without one, this binding stands alone.
    panel.Watch->OnClick("ChanceCircle.OnClick_WhatchAddsBtn", [&chance] { chance.OnClick_WhatchAddsBtn(); });
    // After the rule's own binding, so that the button is still listed by what it does.
    if (WheelLook* look = panel.wheelLook)
        panel.Watch->OnClick("WheelLook.ShowWaiting", [look] { look->ShowWaiting(); });
    panel.Back->OnClick("MenuSceneManager.OnClick_BackBtn", [&menu] { menu.OnClick_BackBtn(); });
    panel.NoAdsCancel->OnClick("ChanceCircle.OnClick_CancelBtn", [&chance] { chance.OnClick_CancelBtn(); });
    panel.WinClose->OnClick("ChanceCircle.OnClick_CloseBtn", [&chance] { chance.OnClick_CloseBtn(); });
}

}  // namespace

// Call this once the whole menu is built: apart from the wheelLook, the pointers in parts are
// dereferenced without a check, so a part left null fails here.
void BindMenu(const MenuParts& parts) {
    MenuSceneManager& menu = *parts.menuSceneManager;
    BindMenuPanel(menu, parts.Menu, parts.Corners);
    BindSmallPanels(menu, parts);
    BindShop(menu, parts.Shop);
    BindChance(menu, *parts.chanceCircle, parts.Chance);
    // The cue sits at the very end of the intro clip, 1.6 s in, so the card has finished its
    // animation before the menu is revealed. The state name has to match the one set in
    // BuildIntro.
    MenuActivations& reveal = *parts.Intro.Reveal;
    parts.Intro.Cues->At("Menu Intro Animation", IntroSeconds, "MenuActivations.RevealMenu",
                         [&reveal] { reveal.RevealMenu(); });
}

}  // namespace swapline::menuscene
