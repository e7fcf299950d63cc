/*
 * Plays a make-believe video as a canvas of UI objects, driven by the base class calling PlayVideo
 * from each pump. The first call builds the overlay and reports opened; later calls update the
 * countdown, reach the end, and close once a button or a lost overlay asks for it. Buttons never
 * act themselves: they set the shared flag closeAsked_, which the next PlayVideo reads. The
 * overlay is held through handles, so its disappearance with a scene is noticed rather than
 * assumed away.
 */
#include "platform/ads/LocalRewardedVideoService.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/ads/AdIdentifiers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace eng {

namespace {

constexpr Color Backdrop{0.04f, 0.04f, 0.07f, 1};
constexpr Color ButtonColor{0.2f, 0.2f, 0.26f, 1};
constexpr const char* WatchedText = "Reward earned";

Object& Element(World& world, const char* name, Object& parent, Vec2 centre, Vec2 size) {
    Object& object = world.Create(name, &parent);
    object.Add<UiRect>().Place({0, 0}, centre, size);
    return object;
}

Text& Label(World& world, const char* name, Object& parent, Vec2 centre, Vec2 size, std::string content,
            float fontSize) {
    Object& object = Element(world, name, parent, centre, size);
    object.Get<UiRect>()->RaycastTarget = false;
    Text& text = object.Add<Text>();
    text.Content = std::move(content);
    text.FontSize = fontSize;
    return text;
}

Object& CloseButton(World& world, const char* name, const char* binding, Object& parent, Vec2 centre,
                    Vec2 size, const char* caption, const std::shared_ptr<bool>& closeAsked) {
    Object& object = Element(world, name, parent, centre, size);
    object.Add<Image>().Tint = ButtonColor;
    // The click only raises the flag, so the overlay is removed and the closed callback runs
    // inside a pump, not in the middle of the button's own handling. Capturing the shared_ptr by
    // value keeps the flag alive as long as the button.
    object.Add<Button>().OnClick(binding, [closeAsked] { *closeAsked = true; });
    Object& label = world.Create(std::string(name) + "Label", &object);
    // The caption covers the whole button; as a raycast target it could take the touch meant for
    // the button beneath.
    label.Add<UiRect>().Stretch().RaycastTarget = false;
    label.Add<Text>().Content = caption;
    return object;
}

}  // namespace

LocalRewardedVideoService::LocalRewardedVideoService(Options options)
    : RewardedVideoServiceBase("Local Stand-in", "local"), options_(std::move(options)) {}

LocalRewardedVideoService::~LocalRewardedVideoService() {
    // overlayWorld_ is null while no overlay is up, so the comparison fails and nothing is
    // removed. It also fails when the application now runs another world, where this overlay does
    // not live.
    if (Application::HasCurrent() && &Application::Current().GetWorld() == overlayWorld_) RemoveOverlay();
}

bool LocalRewardedVideoService::Chance(double rate) {
    if (rate <= 0) return false;
    if (rate >= 1) return true;
    return Random::Value01() < rate;
}

std::string LocalRewardedVideoService::InitializeProblem(const std::string& applicationKey) {
    // Every faulty value is gathered into one message, joined by "; ", so a wrong key does not
    // hide a wrong zone id.
    std::string problems = ApplicationKeyProblem(applicationKey);
    for (const Zone& zone : options_.Zones) {
        const std::string problem = ZoneIdProblem(zone.Name, zone.Id);
        if (problem.empty()) continue;
        if (!problems.empty()) problems += "; ";
        problems += problem;
    }
    return problems;
}

std::string LocalRewardedVideoService::RequestProblem(const std::string& zoneId) {
    const bool known = std::any_of(options_.Zones.begin(), options_.Zones.end(),
                                   [&](const Zone& zone) { return zone.Id == zoneId; });
    // An unknown zone is refused before Chance is asked, so it uses up no random draw.
    if (!known) return "unknown zone id \"" + zoneId + "\"";
    if (!Chance(options_.FillRate)) return "no fill: no video is available for this zone now";
    return {};
}

std::string LocalRewardedVideoService::ShowProblem() {
    if (Chance(options_.ShowFailureRate)) return "the video could not be played";
    return {};
}

void LocalRewardedVideoService::PlayVideo(double realTimeSeconds) {
    switch (Phase()) {
        case VideoPhase::None:
            return;
        case VideoPhase::Opening:
            *closeAsked_ = false;
            // With VideoSeconds 5 and a first call at 100.0, the end is at 105.0. BuildOverlay
            // must come before ShowCountdown, which needs the new text and the reset
            // shownSeconds_. Open comes last, so the opened handler runs with the overlay already
            // up.
            endsAt_ = realTimeSeconds + options_.VideoSeconds;
            BuildOverlay();
            ShowCountdown(realTimeSeconds);
            Open();
            return;
        case VideoPhase::Playing:
            // Gone with a scene load: the player has left the video, which closes it.
            if (!overlay_ || *closeAsked_) {
                // This test stands before the end-time test, so a close asked for before the pump
                // that would end the video still forgoes the reward. Close without ReachEnd
                // delivers closed alone.
                RemoveOverlay();
                Close();
                return;
            }
            if (realTimeSeconds < endsAt_) {
                ShowCountdown(realTimeSeconds);
                return;
            }
            // The two buttons swap places but raise the same flag; what a click means depends on
            // the phase in which it is read.
            if (auto* early = closeEarly_.Get()) early->SetActive(false);
            if (auto* close = close_.Get()) close->SetActive(true);
            if (auto* text = countdown_.Get()) text->Content = WatchedText;
            // Moves the phase to Ended, so this swap and the reward happen once per video.
            ReachEnd();
            return;
        case VideoPhase::Ended:
            if (!overlay_ || *closeAsked_) {
                RemoveOverlay();
                Close();
            }
            return;
    }
}

void LocalRewardedVideoService::ShowCountdown(double realTimeSeconds) {
    // Rounds up, so the last second shows 1 until the end: with the end at 105.0, a call at 102.3
    // leaves 2.7 and shows 3.
    const int seconds = std::max(0, static_cast<int>(std::ceil(endsAt_ - realTimeSeconds)));
    // The text is rewritten only when the whole second changes. BuildOverlay sets shownSeconds_ to
    // -1, which no clamped count equals, so a new overlay gets its first number.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (auto* text = countdown_.Get()) text->Content = std::to_string(seconds);
}

void LocalRewardedVideoService::BuildOverlay() {
    RemoveOverlay();
    // With no application there is nothing to draw on; overlay_ stays empty, and the next
    // PlayVideo closes the video without a reward.
    if (!Application::HasCurrent()) return;
    World& world = Application::Current().GetWorld();
    overlayWorld_ = &world;
    shownSeconds_ = -1;

    Object& root = world.Create(OverlayName);
    root.Add<Canvas>().SortOrder = OverlaySortOrder;
    // A raycast target over the whole screen: the game below takes no touch while the video plays.
    root.Add<UiRect>().Stretch();
    root.Add<Image>().Tint = Backdrop;

    Label(world, "LocalAdTitle", root, {540, 700}, {1000, 120}, "Rewarded video", 72);
    Label(world, "LocalAdNote", root, {540, 800}, {1000, 80}, "a stand-in of the local ad service", 40);
    countdown_ = &Label(world, CountdownName, root, {540, 1000}, {600, 240}, "", 160);
    closeEarly_ = &CloseButton(world, CloseEarlyName, "LocalRewardedVideoService.CloseEarly", root, {990, 90},
                               {120, 120}, "X", closeAsked_);
    Object& close = CloseButton(world, CloseName, "LocalRewardedVideoService.Close", root, {540, 1500},
                                {520, 160}, "Close", closeAsked_);
    // Stays hidden until the end of the video, when PlayVideo shows it through close_.
    close.SetActive(false);
    close_ = &close;
    overlay_ = &root;
}

void LocalRewardedVideoService::RemoveOverlay() {
    // Removing the root takes its children along. The objects last until the end of the frame, but
    // resetting the handles makes the overlay count as gone at once.
    if (auto* root = overlay_.Get()) World::Remove(root);
    overlay_.Reset();
    countdown_.Reset();
    closeEarly_.Reset();
    close_.Reset();
    overlayWorld_ = nullptr;
}

}  // namespace eng
