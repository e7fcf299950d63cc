#pragma once
// The versus run's end-of-run layer "GameoverCanvas", drawn over the interface only once a side is
// out: one end panel that both sides share (the loser shows it, the winner writes its title and
// shows its circle on it), with the title, the win circle, the reward display (or in its place the
// line that says the ending's write was refused), the win count and the Menu and Restart buttons.
// Nothing here is bound; Level2Bindings does that.

namespace eng {
class Button;
class Canvas;
class Object;
class Text;
class World;
}  // namespace eng

namespace swapline::level2 {

struct EndLayer {
    eng::Object* Layer = nullptr;
    eng::Canvas* Canvas = nullptr;
    eng::Object* GameoverPanel = nullptr;
    eng::Text* EndPanelTitle = nullptr;
    eng::Object* WinCircle = nullptr;
    eng::Object* RewardedCoinGp = nullptr;
    eng::Text* RewardedCoinNumTxt = nullptr;
    eng::Text* SaveFailedText = nullptr;
    eng::Text* WinNum = nullptr;
    eng::Button* Menu = nullptr;
    eng::Button* Restart = nullptr;
};
EndLayer BuildEndLayer(eng::World& world);

}  // namespace swapline::level2
