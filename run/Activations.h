#pragma once
// What the single run switches on and off around the runners: the heart and shield icons, the
// speed-up gauge's flags and the score ratio, the ratio labels, the score colour bar, the fast run,
// the magnet effect, the darkened scene of the orange fight and its way back, and the return to
// play after a continue. Other controllers call it; it has no work of its own per frame.
//
// What it must guarantee:
// - The icons are made once at start from the saved counts of that moment; SetHearts and SetShields
//   show as many of them as the run's hearts and the saved counts say, never more than exist.
// - A speed press during the countdown is only noted (Spawner.HaveToIncrease) and carried out at
//   "GO"; a release during the countdown cancels it; a release after the run is lost leaves the
//   ratio as it was.
// - Effects are removed only while they exist; a second magnet effect is never made.
// - The gauge fills in 32-bit float ticks of 0.1 s, FillStep per tick, and each full gauge raises the
//   ratio by one while FillStep is above 0.001 and the ratio below "SpeedUpMaxNum". FillStep starts
//   at 0.005 and loses 0.001 per rise, so a held press rises at most four times, after 201, 250, 334
//   and 501 ticks; past that the fill grows beyond 1 without rising until the release. At the
//   maximum the gauge stays full and stops. One gauge runs at a time.

#include <array>
#include <vector>

#include "platform/Audio.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Sequence.h"
#include "platform/Template.h"
#include "run/SideFields.h"

namespace eng {
class Image;
class Light;
class Object;
class Text;
}  // namespace eng

namespace swapline {

class OrangeFight;
class PlayerAnimations;
class PlayerCollisions;
class Spawner;

class Activations : public eng::Component {
    ENG_COMPONENT(Activations)
public:
    static constexpr eng::ClassField<int>& ScoreRatio =
        SideFields<SingleRunSide>::Instance.Activations.ScoreRatio;
    static constexpr eng::ClassField<float>& SpeedSliderAmount =
        SideFields<SingleRunSide>::Instance.Activations.SpeedSliderAmount;
    static constexpr eng::ClassField<bool>& IsSpeedingUp =
        SideFields<SingleRunSide>::Instance.Activations.IsSpeedingUp;
    static constexpr eng::ClassField<bool>& IsInFastRun =
        SideFields<SingleRunSide>::Instance.Activations.IsInFastRun;

    // Set in the scene.
    eng::AudioSource* SoundAudio = nullptr;
    eng::AudioSource* MusicAudio = nullptr;
    const eng::AudioClip* IncreaseScoreRatio = nullptr;
    const eng::AudioClip* SpeedUpClickClip = nullptr;
    eng::Object* SpeedUpSliderGP = nullptr;
    eng::Object* SpeedButton = nullptr;
    eng::Object* MoveableObject = nullptr;
    eng::Object* ParticlePos = nullptr;
    eng::Object* HandImage = nullptr;
    eng::Object* ScoreColorBarGP = nullptr;
    eng::Object* HeartGp = nullptr;
    eng::Object* ShieldGp = nullptr;
    std::array<eng::Object*, 3> Hearts{};
    std::array<eng::Object*, 4> ScoreParticlePos{};
    std::vector<eng::Object*> FightBtns;
    eng::Template ApearEreaParticle;
    eng::Template WarpSpeedEffectParticle;
    eng::Template RatioUpParticlePrefab;
    eng::Template ScoreUpParticlePrefab;
    eng::Template MagnetParticlePrefab;
    eng::Template CloudsPlarticlePrefab;
    eng::Template FightBarGPPrefab;
    eng::Template ExtraHeart;
    eng::Template Shield;
    eng::Text* PlusTextLeft = nullptr;
    eng::Text* PlusTextRight = nullptr;
    eng::Text* IncreasePlusRatioText = nullptr;
    eng::Image* SpeedSlider = nullptr;
    std::vector<eng::Image*> PurpleBar;
    std::vector<eng::Image*> GreenBar;
    std::vector<eng::Image*> BlackBar;
    std::vector<eng::Image*> OrangeBar;
    std::vector<eng::Color> SpeedUpColors;  // entry r-1 belongs to ratio r
    eng::Light* LinearLight = nullptr;
    PlayerCollisions* RightPlayerCollisions = nullptr;
    PlayerCollisions* LeftPlayerCollisions = nullptr;

    // Found on the own object when the scene loads.
    PlayerAnimations* playerAnimations = nullptr;
    Spawner* spawner = nullptr;
    OrangeFight* orangeFight = nullptr;

    std::vector<eng::Object*> ExtraHearts;
    std::vector<eng::Object*> Shields;
    eng::Handle<eng::Object> WarpSpeedEffect;
    eng::Handle<eng::Object> RatioUpParticle;
    eng::Handle<eng::Object> RatioUpParticle2;
    eng::Handle<eng::Object> RatioUpParticle3;
    eng::Handle<eng::Object> ScoreUpParticle;
    eng::Handle<eng::Object> MagnetParticle;
    eng::Handle<eng::Object> CloudsPlarticle;
    eng::Handle<eng::Object> FightBarGP;
    std::array<int, 4> ScoreLimitations{};
    int ScoreRatio_Max = 2;
    float FillStep = 0.005f;

    void Awake() override;
    void Start() override;
    // The gauge's step, highest ratio and drawn fill, which extra-heart and shield icons show (those
    // made at start share their template's name, so the dump's shown list cannot count them) and the
    // opacity of each segment of the score colour bar, purple to orange.
    void WriteState(eng::StateWriter& out) const override;

    void IncreaseSpeedSlider();
    void ResetSpeedSlider();
    void SetHearts();
    void SetShields();
    void ReadyToStart();
    void SetPlayersPoses();
    void SetApearEreaParticle(bool IsLeft);
    void SetColorBar(int score, eng::Color col);
    void ResetColorBar();
    void DisableScoreColorBar();
    void AbleFightUI();
    void DisableFightUI();
    void FastRunSet();
    void FastRunReset();
    void ActiveMagnetParticle();
    void DisactiveMagnetParticle();
    void SetEnvironmentForFight();
    void SetBackEnvironmenAfterFight();

private:
    void InstantiateExtraHearts();
    void InstantiateShields();
    void SetPlusColors();
    void SetPlusTexts();
    void IncreaseRatioOfPlusScore();
    eng::Color GaugeColor() const;
    eng::Sequence FillSpeedSlider();
    eng::Sequence EndIncreaseRatioOfPlusScore();
    eng::Sequence WaitToEndFight();

    eng::SequenceHandle fillSpeedSlider_;
};

}  // namespace swapline
