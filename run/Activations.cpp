/*
 * Adds to the shared side rules what the single run needs around the orange fight: a four-segment
 * score bar, the fight's widgets and the return to the run. Start copies the current milestones;
 * SetColorBar looks a score up among them to pick a segment, and ResetColorBar dims the segments.
 * AbleFightUI makes the effects that DisableFightUI removes through the same handles.
 * SetBackEnvironmenAfterFight starts a sequence that first restores play and, after a wait,
 * switches the milestones.
 */
#include "run/Activations.h"

#include "run/CameraController.h"
#include "run/ControllVariables2.h"
#include "run/OrangeFight.h"
#include "run/OrangeRewards.h"
#include "run/PlayerAnimations.h"
#include "run/PlayerCollisions.h"
#include "run/PlayerMovement.h"
#include "run/SceneManager.h"
#include "run/Spawner.h"

namespace swapline {

static_assert(Activations::StaticClassName == SingleRunSide::Names::Activations);
// The header declares this instantiation extern, so the template's members are compiled here,
// where the includes above make the controllers it calls complete types.
template class ActivationsOf<SingleRunSide>;

namespace {

constexpr float DimmedBarAlpha = 0.14f;
constexpr eng::Color RunBackground{125 / 255.0f, 139 / 255.0f, 117 / 255.0f, 1};
constexpr eng::Vec3 FightBarOffset{0, -3.88f, 25};

void SetBarColor(const std::vector<eng::Image*>& segment, eng::Color rgb, float alpha) {
    for (eng::Image* image : segment)
        if (image) image->Tint = {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace

// ---- engine hooks ---------------------------------------------------------------------------------

void Activations::Awake() {
    ActivationsOf::Awake();
    orangeFight = GetComponent<OrangeFight>();
}

void Activations::Start() {
    ActivationsOf::Start();
    ScoreLimitations = SceneManager::ScoreLimitations.Get();
}

void Activations::WriteState(eng::StateWriter& out) const {
    ActivationsOf::WriteState(out);
    const std::array<const std::vector<eng::Image*>*, 4> bar{&PurpleBar, &GreenBar, &BlackBar, &OrangeBar};
    out.List("ScoreColorBar", bar, [](eng::StateWriter& item, const std::vector<eng::Image*>* segment) {
        // SetBarColor gives all images of a segment one alpha, so the first is read for the whole
        // segment.
        if (!segment->empty() && segment->front())
            item.Item(segment->front()->Tint.a);
        else
            item.NullItem();
    });
}

// ---- score colour bar -----------------------------------------------------------------------------

void Activations::SetColorBar(int score, eng::Color col) {
    // A score that is no milestone keeps index 0, the purple segment. With milestones 10, 20, 30
    // and 40, a score of 30 gives 2: the third anchor and BlackBar. Of equal milestones the last
    // one wins.
    size_t index = 0;
    for (size_t i = 0; i < ScoreLimitations.size(); ++i)
        if (ScoreLimitations[i] == score) index = i;
    if (eng::Object* anchor = ScoreParticlePos[index]; anchor && ScoreUpParticlePrefab) {
        eng::Object& effect = eng::World::Current().Instantiate(ScoreUpParticlePrefab, anchor->Position(),
                                                                eng::CopyRotation::Template, anchor);
        ScoreUpParticle = &effect;
        eng::World::Remove(&effect, 2);
    }
    const std::array<const std::vector<eng::Image*>*, 4> segments{&PurpleBar, &GreenBar, &BlackBar,
                                                                  &OrangeBar};
    SetBarColor(*segments[index], col, 1);
}

void Activations::ResetColorBar() {
    for (const std::vector<eng::Image*>* segment : {&PurpleBar, &GreenBar, &BlackBar, &OrangeBar}) {
        if (segment->empty() || !segment->front()) continue;
        // The first image's colour goes to the whole segment. It is passed by value, so writing
        // that image does not disturb what the rest receive.
        SetBarColor(*segment, segment->front()->Tint, DimmedBarAlpha);
    }
}

void Activations::DisableScoreColorBar() { Show(ScoreColorBarGP, false); }

// ---- the fight's interface ------------------------------------------------------------------------

void Activations::AbleFightUI() {
    if (MoveableObject) {
        const eng::Vec3 place = MoveableObject->Position() + FightBarOffset;
        eng::World& world = eng::World::Current();
        if (CloudsPlarticlePrefab)
            CloudsPlarticle =
                &world.Instantiate(CloudsPlarticlePrefab, place, eng::CopyRotation::Template, MoveableObject);
        if (FightBarGPPrefab) {
            eng::Object& bar =
                world.Instantiate(FightBarGPPrefab, place, eng::CopyRotation::Template, MoveableObject);
            FightBarGP = &bar;
            // The bar lays out its rewards when it starts, after this frame's work: it has both by then.
            if (auto* rewards = bar.GetInChildren<OrangeRewards>(true)) {
                rewards->orangeFight = orangeFight;
                rewards->controllVariables2 = GetComponent<ControllVariables2>();
            }
        }
    }
    // Outside the check above: the buttons show even when there is no MoveableObject to hang the
    // effects on.
    for (eng::Object* button : FightBtns) Show(button, true);
}

void Activations::DisableFightUI() {
    // Removing also empties the handle, so a second call finds nothing to remove.
    RemoveIfAlive(FightBarGP);
    RemoveIfAlive(CloudsPlarticle);
    for (eng::Object* button : FightBtns) Show(button, false);
}

// ---- back from the orange fight -------------------------------------------------------------------

void Activations::SetBackEnvironmenAfterFight() { StartSequence(WaitToEndFight()); }

eng::Sequence Activations::WaitToEndFight() {
    // The steps up to the wait run without a pause between them, so no frame falls between
    // enabling movement and clearing IsOrangeWave.
    SceneManager::Score = PlayerCollisions::OrangeScore.Get();
    if (LinearLight) LinearLight->Intensity = 1;
    if (eng::Camera* camera = eng::Camera::Main()) camera->Background = RunBackground;
    Show(SpeedButton, true);
    Show(ScoreColorBarGP, true);
    PlayerMovement::CanMove = true;
    SceneManager::IsOrangeWave = false;
    PlayerMovement::TouchIndex = 0;
    SetHearts();
    co_await eng::Wait(1);
    if (spawner) spawner->SetFirstCollectables();
    // From here on, for the life of the application, the milestones are the second set.
    SceneManager::ScoreLimitations = SceneManager::ScoreLimitation2.Get();
    // Start made its own copy of the milestones, so it has to change along with the shared one;
    // otherwise SetColorBar would still look scores up in the first set.
    ScoreLimitations = SceneManager::ScoreLimitation2.Get();
    if (LeftPlayerCollisions) LeftPlayerCollisions->SetScoreLimitations();
    if (RightPlayerCollisions) RightPlayerCollisions->SetScoreLimitations();
    ResetColorBar();
}

}  // namespace swapline
