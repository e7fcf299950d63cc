#pragma once
// The single run's panels: the end-of-run layer "GameoverCanvas", drawn over the interface only
// when the run is over (the results, the offers to continue, the video panels and the panel after a
// won fight), and pause, the help pages and the orange fight's help on the canvas "PanelCanvas",
// drawn over both. Every panel is modal: while one is drawn, only the topmost one's buttons take a
// press. Nothing here is bound; Level1Bindings does that.

#include <vector>

namespace eng {
class Button;
class Canvas;
class Object;
class Text;
class World;
}  // namespace eng

namespace swapline::level1 {

// A help page's buttons; the first page has no Back.
struct HelpButtons {
    eng::Button* Next = nullptr;
    eng::Button* Back = nullptr;
};

struct RunPanels {
    eng::Object* Layer = nullptr;
    eng::Object* BGPanel = nullptr;
    eng::Object* PausePanel = nullptr;
    eng::Button* Resume = nullptr;
    eng::Button* Restart = nullptr;
    eng::Button* Menu = nullptr;
    std::vector<eng::Object*> HelpPanels;  // in order
    std::vector<HelpButtons> HelpPageButtons;
    eng::Object* FightBGPanel = nullptr;
    eng::Object* FightHelpPanel = nullptr;
    eng::Button* FightHelpClose = nullptr;
};
RunPanels BuildRunPanels(eng::World& world);

struct EndLayer {
    eng::Object* Layer = nullptr;
    eng::Canvas* Canvas = nullptr;
    eng::Button* Continue = nullptr;
    eng::Object* GameoverPanel = nullptr;
    std::vector<eng::Object*> Stars;
    eng::Text* BestScore = nullptr;
    eng::Text* TheScore = nullptr;
    eng::Text* TheCoin = nullptr;
    eng::Text* Title = nullptr;           // "Run Over", or what a new best makes of it
    eng::Text* BalanceCaption = nullptr;  // the caption of the balance's row
    eng::Button* Restart = nullptr;
    eng::Button* Menu = nullptr;
    eng::Object* PayCoinPanel = nullptr;
    eng::Text* PayCoinText = nullptr;      // the offers' own lines, which the fight's round
    eng::Text* HaveNotCoinText = nullptr;  // summary goes before
    eng::Button* Pay = nullptr;
    eng::Button* PayWatch = nullptr;
    eng::Button* PayCancel = nullptr;
    eng::Object* HaveNotCoin = nullptr;
    eng::Button* HaveNotCoinWatch = nullptr;
    eng::Button* HaveNotCoinCancel = nullptr;
    eng::Object* PayedCoin = nullptr;
    eng::Object* NoAdsPanel = nullptr;
    eng::Button* NoAdsClose = nullptr;
    eng::Object* WaitPanel = nullptr;
    eng::Object* TheEndPanel = nullptr;
    eng::Button* KeepRunning = nullptr;
    eng::Button* SeeResults = nullptr;
};
// The offers name the price of a continue in diamonds.
EndLayer BuildEndLayer(eng::World& world, int continuePrice);

}  // namespace swapline::level1
