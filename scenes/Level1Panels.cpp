// The single run's panels; see Level1Panels.h.
#include "scenes/Level1Panels.h"

#include <iterator>
#include <string>

#include "platform/Animator.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/HelpPages.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"

namespace swapline::level1 {

namespace {

using kit::At;

// The same pages as the menu's help, in the same words.
constexpr auto& HelpPages = kit::HelpPageWords;

// Opaque panels: the continue button of the layer lies under them.
constexpr eng::Color OpaquePanel{kit::PanelColor.r, kit::PanelColor.g, kit::PanelColor.b, 1};
// While a video loads, what lies below hardly shows.
constexpr eng::Color WaitDim{0, 0, 0, 0.85f};

// The end-of-run layer covers the HUD; pause and help lie over both, since a pause or a help page
// stops time and its way on must never lie under a panel that waits for the game to go on.
constexpr int EndLayerOrder = 10;
constexpr int RunPanelsOrder = 20;

// A panel that waits for an answer: while it is drawn, no button but its own takes a press.
eng::Object& Modal(eng::Object& panel) {
    if (auto* rect = panel.Get<eng::UiRect>()) rect->Modal = true;
    return panel;
}

// Pause lies over the run, on a dimmed backdrop.
void BuildPausePanel(eng::World& world, eng::Object& canvas, RunPanels& panels) {
    panels.BGPanel = &Modal(kit::Panel(world, canvas, "BGPanel", kit::Dim));
    eng::Object& pausePanel =
        Modal(kit::Panel(world, canvas, "PausePanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {760, 820})));
    panels.PausePanel = &pausePanel;
    kit::Label(world, pausePanel, "PauseTitle", "Paused", At({0.5f, 0}, {0, 130}, {700, 140}), 110, kit::White, true);
    panels.Resume = &kit::Button(world, pausePanel, "ResumeButton", "Resume", At({0.5f, 0}, {0, 330}, {520, 150}));
    panels.Restart = &kit::Button(world, pausePanel, "PauseRestartButton", "Restart",
                                  At({0.5f, 0}, {0, 510}, {520, 150}), kit::SoftButtonColor);
    panels.Menu = &kit::Button(world, pausePanel, "PauseMenuButton", "Menu", At({0.5f, 0}, {0, 690}, {520, 150}),
                               kit::SoftButtonColor);
}

// The help pages, on the same backdrop; the first page offers no way back: closing it would leave
// time stopped.
void BuildHelpPages(eng::World& world, eng::Object& canvas, RunPanels& panels) {
    const int helpCount = static_cast<int>(std::size(HelpPages));
    for (int i = 0; i < helpCount; ++i) {
        const std::string name = "HelpPanel " + std::to_string(i + 1);
        eng::Object& page =
            Modal(kit::Panel(world, canvas, name, kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1200})));
        kit::Label(world, page, name + " Title", HelpPages[i].Title, At({0.5f, 0}, {0, 140}, {840, 140}),
                   kit::FittingFontSize(HelpPages[i].Title, 800, 96), kit::White, true);
        if (kit::Cosmetics::Drawn) kit::HelpPicture(world, page, i, At({0.5f, 0}, {0, 370}, {760, 240}));
        kit::Label(world, page, name + " Text", HelpPages[i].Text, At({0.5f, 0}, {0, 700}, {820, 440}), 54);
        kit::Label(world, page, name + " Page", std::to_string(i + 1) + " / " + std::to_string(helpCount),
                   At({0.5f, 1}, {0, -260}, {300, 80}), 48);
        HelpButtons buttons;
        buttons.Next = &kit::Button(world, page, name + " Next", i + 1 < helpCount ? "Next" : "Play",
                                    At({1, 1}, {-230, -120}, {340, 140}));
        if (i > 0)
            buttons.Back = &kit::Button(world, page, name + " Back", "Back", At({0, 1}, {230, -120}, {340, 140}),
                                        kit::SoftButtonColor);
        panels.HelpPanels.push_back(&page);
        panels.HelpPageButtons.push_back(buttons);
    }
}

// What the fight's help shows: a fire from each end meeting over a cube, the lightning striking it.
void BuildFightPicture(eng::World& world, eng::Object& panel) {
    eng::Object& picture = kit::Group(world, panel, "_FightPicture", At({0.5f, 0}, {0, 440}, {760, 360}));
    for (float side : {-1.0f, 1.0f}) {
        kit::Picture(world, picture, "_Fire", "dot", FireColor, At({0.5f, 0.35f}, {side * 300, 0}, {90, 90}));
        eng::Object& arrow = kit::Picture(world, picture, "_Way", "Arrow", kit::White,
                                          At({0.5f, 0.35f}, {side * 170, 0}, {120, 70}));
        if (side < 0) arrow.SetLocalEulerAngles({0, 0, 180});
    }
    kit::Picture(world, picture, "_Strike", "bolt", {0.75f, 0.85f, 1},
                 At({0.5f, 0.35f}, {0, -20}, {110, 150}));
    kit::Picture(world, picture, "_Cube", "Round", {0.98f, 0.72f, 0.2f},
                 At({0.5f, 0.35f}, {0, 150}, {150, 110}));
}

// The fight's help, over everything else of the run, until two fires have once met.
void BuildFightHelp(eng::World& world, eng::Object& canvas, RunPanels& panels) {
    panels.FightBGPanel = &Modal(kit::Panel(world, canvas, "FightBGPanel", kit::Dim));
    eng::Object& fightHelpPanel = Modal(
        kit::Panel(world, canvas, "FightHelpPanel", kit::PanelColor, At({0.5f, 0.5f}, {}, {900, 1150})));
    panels.FightHelpPanel = &fightHelpPanel;
    kit::Label(world, fightHelpPanel, "FightHelpTitle", "Orange fight", At({0.5f, 0}, {0, 140}, {840, 140}), 96,
               kit::White, true);
    kit::Label(world, fightHelpPanel, "FightHelpText",
               "Fire from both ends.\nWhere two fires meet, lightning breaks the cube below: its reward is "
               "yours.\nA fire that meets none hits the other runner.",
               At({0.5f, 0}, {0, 720}, {820, 420}), 54);
    panels.FightHelpClose =
        &kit::Button(world, fightHelpPanel, "FightHelpClose", "Got it", At({0.5f, 1}, {0, -130}, {440, 150}));
    if (kit::Cosmetics::Drawn) BuildFightPicture(world, fightHelpPanel);
}

// The results: the stars, the best score, the run's score and diamonds, and the ways on.
void BuildGameoverPanel(eng::World& world, EndLayer& end) {
    eng::Object& gameoverPanel = Modal(kit::Panel(world, *end.Layer, "GameoverPanel", OpaquePanel));
    end.GameoverPanel = &gameoverPanel;
    eng::Object& title = kit::Label(world, gameoverPanel, "GameoverTitle", "Run Over",
                                    At({0.5f, 0}, {0, 220}, {900, 160}), 120, kit::White, true);
    end.Title = TextOf(title);
    title.Add<eng::Animator>().AddState("New Best Animation", kit::ScalePop(0.8f, 0.5f, 1.25f));
    for (int i = 0; i < 3; ++i) {
        eng::Object& star = kit::Picture(world, gameoverPanel, "Star " + std::to_string(i + 1), "star", GoldColor,
                                         At({0.5f, 0}, {-250.0f + 250.0f * static_cast<float>(i), 450}, {200, 200}));
        star.SetActive(false);
        end.Stars.push_back(&star);
    }
    // What each number is: the best before this run, this run's score (it counts down as it turns
    // into diamonds), and the balance counting up (its caption gains the diamonds earned).
    struct ResultRow {
        const char* Caption;
        const char* Name;
        float Y;
        eng::Text** Text;
    };
    const ResultRow rows[] = {{"Best before", "BestScore", 720, &end.BestScore},
                              {"This run", "TheScore", 860, &end.TheScore},
                              {"Balance", "TheCoin", 1000, &end.TheCoin}};
    for (const ResultRow& row : rows) {
        eng::Object& caption = kit::Label(world, gameoverPanel, std::string(row.Name) + " Caption",
                                          row.Caption, At({0.5f, 0}, {-170, row.Y}, {560, 110}), 58);
        TextOf(caption)->Align = eng::TextAlign::Right;
        if (row.Text == &end.TheCoin) end.BalanceCaption = TextOf(caption);
        eng::Object& result = kit::Label(world, gameoverPanel, row.Name, "0",
                                         At({0.5f, 0}, {270, row.Y}, {300, 110}), 80, GoldColor, true);
        TextOf(result)->Align = eng::TextAlign::Left;
        result.SetActive(false);
        *row.Text = TextOf(result);
    }
    end.Restart =
        &kit::Button(world, gameoverPanel, "RestartButton", "Play again", At({0.5f, 1}, {0, -420}, {600, 170}));
    end.Menu = &kit::Button(world, gameoverPanel, "MenuButton", "Menu", At({0.5f, 1}, {0, -220}, {600, 150}),
                            kit::SoftButtonColor);
}

// The offers to continue, for diamonds or a video, and what a paid or refused offer shows.
void BuildOfferPanels(eng::World& world, EndLayer& end, int continuePrice) {
    const std::string price = std::to_string(continuePrice);
    eng::Object& layer = *end.Layer;
    eng::Object& payCoinPanel =
        Modal(kit::Panel(world, layer, "PayCoinPanel", OpaquePanel, At({0.5f, 0.5f}, {}, {860, 1000})));
    end.PayCoinPanel = &payCoinPanel;
    kit::Label(world, payCoinPanel, "PayCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    end.PayCoinText = TextOf(kit::Label(world, payCoinPanel, "PayCoinText",
                                        "One more heart for " + price + " diamonds, or for a video.",
                                        At({0.5f, 0}, {0, 300}, {800, 170}), 44));
    end.Pay = &kit::Button(world, payCoinPanel, "PayButton", "Pay " + price, At({0.5f, 0}, {0, 480}, {600, 150}));
    end.PayWatch =
        &kit::Button(world, payCoinPanel, "PayCoinWatchButton", "Watch a video", At({0.5f, 0}, {0, 660}, {600, 150}));
    end.PayCancel = &kit::Button(world, payCoinPanel, "PayCoinCancelButton", "No thanks",
                                 At({0.5f, 0}, {0, 840}, {600, 130}), kit::SoftButtonColor);

    eng::Object& haveNotCoin =
        Modal(kit::Panel(world, layer, "HaveNotCoin", OpaquePanel, At({0.5f, 0.5f}, {}, {860, 900})));
    end.HaveNotCoin = &haveNotCoin;
    kit::Label(world, haveNotCoin, "HaveNotCoinTitle", "Keep running?", At({0.5f, 0}, {0, 140}, {800, 140}), 96,
               kit::White, true);
    end.HaveNotCoinText = TextOf(kit::Label(world, haveNotCoin, "HaveNotCoinText",
                                            "Not enough diamonds (" + price + "). Watch a video instead?",
                                            At({0.5f, 0}, {0, 310}, {800, 190}), 44));
    end.HaveNotCoinWatch = &kit::Button(world, haveNotCoin, "HaveNotCoinWatchButton", "Watch a video",
                                        At({0.5f, 0}, {0, 540}, {600, 150}));
    end.HaveNotCoinCancel = &kit::Button(world, haveNotCoin, "HaveNotCoinCancelButton", "No thanks",
                                         At({0.5f, 0}, {0, 730}, {600, 130}), kit::SoftButtonColor);

    // Above the offer's card, clear of its title.
    end.PayedCoin = &kit::Label(world, layer, "PayedCoin", "-" + price,
                                At({0.5f, 0.5f}, {0, -620}, {600, 200}), 150, GoldColor, true);
    end.PayedCoin->SetActive(false);

    // Over an offer, its card covers the offer's whole card, so the two never show at once.
    eng::Object& noAdsPanel =
        Modal(kit::Panel(world, layer, "NoAdsPanel", OpaquePanel, At({0.5f, 0.5f}, {}, {900, 1040})));
    end.NoAdsPanel = &noAdsPanel;
    kit::Label(world, noAdsPanel, "NoAdsText", "No video right now.", At({0.5f, 0}, {0, 380}, {800, 160}),
               64);
    end.NoAdsClose =
        &kit::Button(world, noAdsPanel, "CloseButton", "OK", At({0.5f, 1}, {0, -200}, {400, 140}));

    end.WaitPanel = &Modal(kit::Panel(world, layer, "WaitPanel", WaitDim));
    kit::Label(world, *end.WaitPanel, "WaitText", "Loading a video...", At({0.5f, 0.5f}, {}, {900, 160}), 70);
}

// After a won fight: run on, with the second set of milestones, or take the results now.
void BuildTheEndPanel(eng::World& world, EndLayer& end) {
    eng::Object& theEndPanel = Modal(kit::Panel(world, *end.Layer, "TheEndPanel", OpaquePanel));
    end.TheEndPanel = &theEndPanel;
    kit::Label(world, theEndPanel, "TheEndTitle", "Fight won!", At({0.5f, 0.3f}, {}, {900, 200}), 140, kit::White,
               true);
    kit::Label(world, theEndPanel, "TheEndText", "Run on for higher milestones, or take your results now.",
               At({0.5f, 0.42f}, {}, {860, 200}), 56);
    end.KeepRunning =
        &kit::Button(world, theEndPanel, "KeepRunningButton", "Keep running", At({0.5f, 1}, {0, -520}, {600, 170}));
    end.SeeResults = &kit::Button(world, theEndPanel, "EndButton", "See results", At({0.5f, 1}, {0, -300}, {600, 170}),
                                  kit::SoftButtonColor);
}

}  // namespace

RunPanels BuildRunPanels(eng::World& world) {
    RunPanels panels;
    panels.Layer = &kit::Canvas(world, "PanelCanvas", RunPanelsOrder);
    eng::Object& canvas = *panels.Layer;
    BuildPausePanel(world, canvas, panels);
    BuildHelpPages(world, canvas, panels);
    BuildFightHelp(world, canvas, panels);
    return panels;
}

EndLayer BuildEndLayer(eng::World& world, int continuePrice) {
    EndLayer end;
    end.Layer = &kit::Canvas(world, "GameoverCanvas", EndLayerOrder, false);
    end.Canvas = end.Layer->Get<eng::Canvas>();
    // Whenever the layer is drawn (the run is over), the run lies dimmed under it.
    end.Layer->Add<eng::Image>().Tint = kit::Dim;
    end.Continue = &kit::Button(world, *end.Layer, "ContinueButton", "Continue?", At({0.5f, 0.55f}, {}, {560, 170}));
    BuildGameoverPanel(world, end);
    BuildOfferPanels(world, end, continuePrice);
    BuildTheEndPanel(world, end);
    return end;
}

}  // namespace swapline::level1
