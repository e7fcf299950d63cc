#pragma once
// How a run answers what happens, beyond what its rules draw: it reads the run's state each frame and
// only changes looks, never a rule's field. The single run has all of it; the race has it for the
// player's side (the sparks, the ratio labels' rise, the flash of a lost heart, the speed button),
// reading that side's fields (SideLifes, SideFastRun, SideOrangeWave) instead of the single run's.
//
// - The score's backing turns light when the score's colour is dark (the black run) and dark
//   otherwise, so the number reads on any sky.
// - The ratio labels ("+1" beside the runners) rise from the runner while they pop and are hidden
//   between pops; a right cube bursts into sparks of the runner's colour where it was taken.
// - A lost heart flashes the screen's edge red and gives a short vibration where the device has a
//   motor (the rules shake the camera).
// - The speed button greys while holding it does nothing (the fast run sets its own pace); a fight's
//   fire button greys while its end has no energy left.
// - When the fight's fires are spent with cubes left, the offer to go on first says what the round
//   won (the rewards of the cubes broken since the fight began).
// - The results say what the numbers are: the best before the run, the run's score as it turns
//   into diamonds, and the balance with the diamonds earned; a new best takes the title.
//
// The sparks and the flash are objects of their own; like every effect that only a drawn frame
// shows, they are made only while kit::Cosmetics::Drawn says a renderer draws the game.

#include <array>
#include <string>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Template.h"

namespace eng {
class Animator;
class Button;
class Image;
class Object;
class Text;
class UiRect;
}  // namespace eng

namespace swapline {

class Activations;
class SceneManager;

class RunLook : public eng::Component {
    ENG_COMPONENT(RunLook)
public:
    // The interface it looks after.
    eng::Text* ScoreText = nullptr;
    std::array<eng::Text*, 2> PlusTexts{};      // left, right
    std::array<eng::Object*, 2> RunnerSlots{};  // the pair's two slots, either order
    eng::Button* SpeedButton = nullptr;
    struct FireLook {
        eng::Button* Button = nullptr;
        const eng::Image* Energy = nullptr;  // the energy bar of the button's end
    };
    std::array<FireLook, 2> FireButtons{};
    eng::Object* Canvas = nullptr;  // where the edge flash is made
    // The results.
    eng::Text* ResultsTitle = nullptr;
    eng::Text* BalanceCaption = nullptr;
    // The fight: the reward icons by kind (each with its "xN" below it), and the offers' lines.
    std::array<eng::Object*, 6> RewardItems{};
    std::array<eng::Text*, 2> OfferTexts{};
    // What it reads: the rule fields of the side it looks after (the single run's where not set),
    // and for the results, the single run's controllers.
    const eng::ClassField<int>* SideLifes = nullptr;
    const eng::ClassField<bool>* SideFastRun = nullptr;
    const eng::ClassField<bool>* SideOrangeWave = nullptr;
    std::string RatioLabelState = "Plus Animation";  // the state a cube plays on its lane's label
    float TrackMiddleX = 0;                          // lanes left and right of it
    Activations* activations = nullptr;
    SceneManager* sceneManager = nullptr;
    eng::Template Sparks;  // a one-shot burst; tinted by the runner that took the cube

    // How far a ratio label rises over its pop, in canvas units, and how long the edge flash lasts.
    static constexpr float LabelRise = 140;
    static constexpr float FlashSeconds = 0.45f;
    static constexpr float PulseSeconds = 0.12f;
    // The speed button's greyed face.
    static constexpr eng::Color IdleSpeedFace{0.38f, 0.38f, 0.42f};

    void Start() override;
    void Update() override;

    // What shows while the speed button cannot raise the ratio; exposed for the tests.
    bool SpeedButtonGreyed() const { return speedGreyed_; }
    float FlashAlpha() const;

private:
    void FollowScoreColour();
    void RaiseRatioLabels();
    void BurstAt(int lane);
    void FlashOnHeartLoss();
    void GreySpeedButton();
    void GreyEmptyFireButtons();
    void LabelResults();
    void TallyRewards();
    void SayRoundWinnings();
    // What the round won so far, as the offer says it ("This round: +1 shield, +60 diamonds.").
    std::string RoundWinnings() const;

    std::array<eng::Vec2, 2> labelHome_{};
    std::array<float, 2> lastLabelTime_{-1, -1};
    eng::Color speedFace_{};
    eng::Color speedInk_{};
    bool speedGreyed_ = false;
    std::array<eng::Color, 2> fireFaces_{};
    std::array<eng::Color, 2> fireInks_{};
    std::array<bool, 2> fireGreyed_{};
    int lastLifes_ = 0;
    float flashLeft_ = 0;
    eng::Handle<eng::Object> flash_;
    int coinsAtResults_ = -1;
    struct RewardSeen {
        bool Shown = false;
        eng::Vec2 Place;
    };
    std::array<RewardSeen, 6> rewardsSeen_{};
    std::array<int, 6> roundWon_{};
    bool inFight_ = false;
    std::array<std::string, 2> offerWords_{};
    std::array<bool, 2> offerSaid_{};
    bool titled_ = false;
};

}  // namespace swapline
