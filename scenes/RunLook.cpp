// The single run's looks that answer its events; see RunLook.h.
#include "scenes/RunLook.h"

#include <algorithm>
#include <string>

#include "platform/Animator.h"
#include "platform/Effect.h"
#include "platform/Haptics.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "run/Activations.h"
#include "run/SceneManager.h"
#include "scenes/Level1Look.h"
#include "scenes/SceneKit.h"

namespace swapline {

namespace {

// Backing behind a light-coloured score; LightBacking goes behind a dark one.
constexpr eng::Color DarkBacking{0.04f, 0.06f, 0.12f, 0.78f};
constexpr eng::Color LightBacking{1, 1, 1, 0.8f};
// The alpha here is the flash's peak, which FlashAlpha scales down as the flash fades.
constexpr eng::Color FlashColor{0.95f, 0.12f, 0.12f, 0.75f};
constexpr eng::Color NewBestColor{1.0f, 0.82f, 0.25f};

// Returns the text of the first direct child that has one, or null when the button is null or has
// no caption, so callers must check the result.
eng::Text* CaptionOf(const eng::Button* button) {
    if (!button) return nullptr;
    for (eng::Object* child : button->Owner().Children())
        if (auto* text = child->Get<eng::Text>()) return text;
    return nullptr;
}

// The colour of the runner shown in a slot, by its model's name.
eng::Color RunnerColour(const eng::Object& slot) {
    // Inactive models are skipped, so a slot holding several models takes its colour from the one
    // on show. An active model with neither colour in its name doesn't end the search.
    for (const eng::Object* model : slot.Children()) {
        if (!model->ActiveInHierarchy()) continue;
        const std::string_view name = model->Name();
        if (name.find("Red") != std::string_view::npos) return kit::RedColor;
        if (name.find("Blue") != std::string_view::npos) return kit::BlueColor;
    }
    return level1::GoldColor;
}

}  // namespace

// Records the authored positions and colours before Update changes them. They are what the labels
// rise from and what the buttons return to when they are no longer greyed.
void RunLook::Start() {
    for (size_t lane = 0; lane < PlusTexts.size(); ++lane)
        if (PlusTexts[lane])
            if (auto* rect = PlusTexts[lane]->Owner().Get<eng::UiRect>())
                labelHome_[lane] = rect->AnchoredPosition;
    if (SpeedButton) {
        if (auto* face = SpeedButton->Owner().Get<eng::Image>()) speedFace_ = face->Tint;
        if (eng::Text* caption = CaptionOf(SpeedButton)) speedInk_ = caption->TextColor;
    }
    for (size_t i = 0; i < FireButtons.size(); ++i) {
        if (!FireButtons[i].Button) continue;
        if (auto* face = FireButtons[i].Button->Owner().Get<eng::Image>()) fireFaces_[i] = face->Tint;
        if (eng::Text* caption = CaptionOf(FireButtons[i].Button)) fireInks_[i] = caption->TextColor;
    }
    // Pointers set before Start are kept; the single run's fields only fill the gaps. This has to
    // come before the first read of SideLifes below, and Update dereferences all three without a
    // check.
    if (!SideLifes) SideLifes = &SceneManager::Lifes;
    if (!SideFastRun) SideFastRun = &Activations::IsInFastRun;
    if (!SideOrangeWave) SideOrangeWave = &SceneManager::IsOrangeWave;
    // Starting from the current count keeps the first Update from taking the initial value for a
    // loss.
    lastLifes_ = *SideLifes;
    // The flash stretches over the canvas for good and is invisible at alpha 0. It ignores
    // raycasts so that it can't swallow presses meant for the buttons.
    if (kit::Cosmetics::Drawn && Canvas) {
        eng::Object& flash = Owner().GetWorld().Create("_EdgeFlash", Canvas);
        eng::UiRect& rect = flash.Add<eng::UiRect>();
        rect.Stretch();
        rect.RaycastTarget = false;
        eng::Image& image = flash.Add<eng::Image>();
        image.Sprite = "Edge Frame";
        image.Tint = {FlashColor.r, FlashColor.g, FlashColor.b, 0};
        flash_ = &flash;
    }
}

// TallyRewards runs before SayRoundWinnings because the offer's line needs this frame's inFight_
// and roundWon_.
void RunLook::Update() {
    FollowScoreColour();
    RaiseRatioLabels();
    FlashOnHeartLoss();
    GreySpeedButton();
    GreyEmptyFireButtons();
    TallyRewards();
    SayRoundWinnings();
    LabelResults();
}

void RunLook::TallyRewards() {
    const bool fight = *SideOrangeWave;
    // The tally is cleared as a fight begins, not as it ends, so RoundWinnings still gives the
    // same words when the offer's line is put back after the fight.
    if (fight && !inFight_) roundWon_ = {};
    inFight_ = fight;
    for (size_t kind = 0; kind < RewardItems.size(); ++kind) {
        eng::Object* icon = RewardItems[kind];
        if (!icon) continue;
        const bool shown = icon->ActiveSelf();
        const auto* rect = icon->Get<eng::UiRect>();
        const eng::Vec2 place = rect ? rect->AnchoredPosition : eng::Vec2{};
        RewardSeen& seen = rewardsSeen_[kind];
        // A show is the icon appearing, or moving to another broken cube while it shows.
        if (shown && (!seen.Shown || !(place == seen.Place))) {
            const auto* amount = icon->GetInChildren<eng::Text>(true);
            // Reads the amount from the digits alone: "x60" gives 6, then 6 * 10 + 0 = 60. An icon
            // without a text, or a text without digits, adds 0.
            const std::string_view text = amount ? std::string_view(amount->Content) : std::string_view();
            int n = 0;
            for (char c : text)
                if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
            roundWon_[kind] += n;
        }
        // Stored for hidden icons too, so an icon that hides and comes back at the same place
        // counts as a new show.
        seen = {shown, place};
    }
}

// The names follow the order of RewardItems. Counts {2, 0, 0, 0, 0, 1} give "This round: +2 extra
// hearts, +1 diamond."
std::string RunLook::RoundWinnings() const {
    static constexpr const char* One[] = {"extra heart", "shield",    "extra chance",
                                          "speed-up",    "lightning", "diamond"};
    static constexpr const char* Many[] = {"extra hearts", "shields",    "extra chances",
                                           "speed-ups",    "lightnings", "diamonds"};
    std::string said;
    for (size_t kind = 0; kind < roundWon_.size(); ++kind) {
        const int n = roundWon_[kind];
        if (n <= 0) continue;
        said += (said.empty() ? "" : ", ") + std::string("+") + std::to_string(n) + " " +
                (n == 1 ? One[kind] : Many[kind]);
    }
    return said.empty() ? "This round won nothing." : "This round: " + said + ".";
}

// Puts the winnings above the offer's own words once per showing and takes them off when the offer
// hides or the fight ends. If the line is still showing but no longer starts with the winnings, it
// is left as it is.
void RunLook::SayRoundWinnings() {
    for (size_t i = 0; i < OfferTexts.size(); ++i) {
        eng::Text* line = OfferTexts[i];
        if (!line) continue;
        const bool showing = line->Owner().ActiveInHierarchy();
        // offerSaid_ keeps the prefix from being added again each frame, and keeps offerWords_
        // from saving a line that already has it.
        if (showing && inFight_ && !offerSaid_[i]) {
            offerWords_[i] = line->Content;
            line->Content = RoundWinnings() + "\n" + offerWords_[i];
            offerSaid_[i] = true;
        } else if (offerSaid_[i] && (!showing || !inFight_)) {
            // Back to the offer's own words for the next time it shows.
            if (line->Content.rfind(RoundWinnings(), 0) == 0 || !showing) line->Content = offerWords_[i];
            offerSaid_[i] = false;
        }
    }
}

void RunLook::GreyEmptyFireButtons() {
    for (size_t i = 0; i < FireButtons.size(); ++i) {
        const FireLook& fire = FireButtons[i];
        // A hidden button keeps its last greyed state and is compared again once it shows.
        if (!fire.Button || !fire.Energy || !fire.Button->Owner().ActiveInHierarchy()) continue;
        const bool greyed = !(fire.Energy->FillAmount() > 0);
        // Colours are written only when the state changes.
        if (greyed == fireGreyed_[i]) continue;
        fireGreyed_[i] = greyed;
        if (auto* face = fire.Button->Owner().Get<eng::Image>())
            face->Tint = greyed ? IdleSpeedFace : fireFaces_[i];
        if (eng::Text* caption = CaptionOf(fire.Button))
            caption->TextColor = greyed ? kit::InkOn(IdleSpeedFace) : fireInks_[i];
    }
}

// An empty score clears only the alpha; the next number assigns a whole colour and so brings the
// backing back.
void RunLook::FollowScoreColour() {
    if (!ScoreText) return;
    auto* backing = ScoreText->Owner().Get<eng::Image>();
    if (!backing) return;
    // No number (the fight hides it): no backing either.
    if (ScoreText->Content.empty())
        backing->Tint.a = 0;
    else
        backing->Tint = kit::Luminance(ScoreText->TextColor) > 0.18f ? DarkBacking : LightBacking;
}

void RunLook::RaiseRatioLabels() {
    for (size_t lane = 0; lane < PlusTexts.size(); ++lane) {
        eng::Text* label = PlusTexts[lane];
        if (!label) continue;
        auto* animator = label->Owner().Get<eng::Animator>();
        auto* rect = label->Owner().Get<eng::UiRect>();
        // Outside the pop state the last time is kept, so the next pop, starting from a lower
        // time, is seen as new.
        if (!animator || !rect || animator->CurrentState() != RatioLabelState) continue;
        const float t = animator->StateTime();
        // A pop that starts again (its time went back) is a cube just taken in that lane.
        if (t < lastLabelTime_[lane] || lastLabelTime_[lane] < 0) BurstAt(static_cast<int>(lane));
        lastLabelTime_[lane] = t;
        // The rise is capped at 1, so the label stops LabelRise above its home. Halfway through
        // the pop it is 70 units up; a smaller y is higher.
        const float rise = std::min(t / level1::RatioLabelSeconds, 1.0f);
        rect->AnchoredPosition = {labelHome_[lane].x, labelHome_[lane].y - LabelRise * rise};
    }
}

void RunLook::BurstAt(int lane) {
    if (!kit::Cosmetics::Drawn || !Sparks) return;
    // The lane's runner: the slot on that side of the track's middle.
    for (eng::Object* slot : RunnerSlots) {
        // Lane 0 takes a slot left of the middle, lane 1 one at or right of it. Positions decide
        // because RunnerSlots may hold the pair in either order.
        if (!slot || (slot->Position().x < TrackMiddleX) != (lane == 0)) continue;
        eng::Object& sparks =
            Owner().GetWorld().Instantiate(Sparks, slot->Position() + eng::Vec3{0, 1, 0.6f});
        if (auto* effect = sparks.Get<eng::Effect>()) effect->Tint = RunnerColour(*slot);
        return;
    }
}

// With half of the 0.45 seconds left this gives 0.75 * 0.5 = 0.375.
float RunLook::FlashAlpha() const { return FlashColor.a * std::clamp(flashLeft_ / FlashSeconds, 0.0f, 1.0f); }

void RunLook::FlashOnHeartLoss() {
    const int lifes = *SideLifes;
    // Another loss during a fade restarts it at full length. A gained heart only moves the
    // baseline.
    if (lifes < lastLifes_) {
        flashLeft_ = FlashSeconds;
        eng::Haptics::Pulse(PulseSeconds);
    }
    lastLifes_ = lifes;
    // Unscaled time lets the flash fade out even while the game's time is slowed or stopped.
    flashLeft_ = std::max(flashLeft_ - eng::Time::UnscaledDeltaTime(), 0.0f);
    if (eng::Object* flash = flash_.Get())
        if (auto* image = flash->Get<eng::Image>()) image->Tint.a = FlashAlpha();
}

void RunLook::GreySpeedButton() {
    if (!SpeedButton) return;
    // The fast run sets the pace itself: holding the button neither speeds up nor fills the gauge.
    const bool greyed = *SideFastRun;
    if (greyed == speedGreyed_) return;
    speedGreyed_ = greyed;
    if (auto* face = SpeedButton->Owner().Get<eng::Image>()) face->Tint = greyed ? IdleSpeedFace : speedFace_;
    if (eng::Text* caption = CaptionOf(SpeedButton))
        caption->TextColor = greyed ? kit::InkOn(IdleSpeedFace) : speedInk_;
}

void RunLook::LabelResults() {
    if (!sceneManager) return;
    // titled_ makes this check run once, on the first frame the best score is visible. Equalling
    // the old best leaves the title alone.
    if (ResultsTitle && !titled_ && sceneManager->BestScore &&
        sceneManager->BestScore->Owner().ActiveInHierarchy()) {
        titled_ = true;
        // A best that was not kept is no new best, and the title already says the results were
        // not saved.
        if (SceneManager::MaxScore > sceneManager->LastBestScore && !sceneManager->ResultsRefused()) {
            ResultsTitle->Content = "New best!";
            ResultsTitle->TextColor = NewBestColor;
            if (auto* animator = ResultsTitle->Owner().Get<eng::Animator>())
                animator->Play("New Best Animation");
        }
    }
    if (BalanceCaption && sceneManager->TheCoin && sceneManager->TheCoin->Owner().ActiveInHierarchy()) {
        const int earned = sceneManager->NewCoinNum - sceneManager->LastCoinNum;
        // Going from 100 to 120 coins shows "Balance +20". The caption is rewritten only when the
        // difference changes, and stays as it was when nothing was earned.
        if (earned > 0 && coinsAtResults_ != earned) {
            coinsAtResults_ = earned;
            BalanceCaption->Content = "Balance +" + std::to_string(earned);
        }
    }
}

}  // namespace swapline
