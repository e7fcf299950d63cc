#include "app/qa/Bot.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/Collider.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace swapline::qa {

namespace {

// The track's contract: tags of the groups and of what they lay. The objects and buttons of the side
// it plays are its BotSide's.
constexpr std::string_view GroupTags[2] = {"LineGPs", "6Line"};
constexpr std::string_view RedCube = "Red Cube", BlueCube = "Blue Cube", RedLine = "Red Line",
                           BlueLine = "Blue Line";

// A blinking special runner shows its red or blue runner every half second; within this long of
// seeing one, the slot is read as blinking back to it.
constexpr double BlinkMemory = 0.35;
// A frame holds at most two fixed steps, which move the track before a tap's swap takes effect.
constexpr float StepsBeforeSwap = 2;
constexpr float ReachMargin = 0.02f;
// Cubes this far behind the pair's middle are past it (a magnet may hold them there a moment).
constexpr float ViewBehind = 1;
// Cubes closer together than this (a little, plus a tenth of a second of travel) count as one row.
constexpr float SameRowSeconds = 0.1f;
constexpr float SameRowBase = 0.5f;
// The density look reaches this far: two seconds at the fast speed.
constexpr float DenseLookahead = 24;
constexpr float SameRowGapForDensity = 0.5f;
// Speed button habits.
constexpr double HoldThoughtEvery = 0.5;
constexpr float HoldChance = 0.35f;
constexpr float HoldMin = 22.0f, HoldMax = 45.0f;  // a rise of the ratio takes about 20 s
// A dense stretch ahead lifts the finger only from a hold that has filled less of the gauge than
// this (about five seconds): a hold that has built the gauge up is kept for the rise.
constexpr float KeepHoldFill = 0.1f;
// A rival this far ahead of the pair is worth a chase (the attacks' zones start 12 beyond the pair).
constexpr float ChaseLead = 4.0f;
// After a tap that swapped nothing (the run is over, or the fight holds the pair) or a refused
// press, it waits this long (in real time: a panel may hold the game's time) before trying again.
constexpr double IdleAfterNothing = 0.5;
// How often it looks whether a power-up is ready, in game seconds.
constexpr double PowerUpThoughtEvery = 0.5;

bool IsGroup(const eng::Object& o) { return o.Tag() == GroupTags[0] || o.Tag() == GroupTags[1]; }

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The look measures every cube and line ahead each step: their collider is found by the role the
// engine keeps on each component, not by a cast over the object's components.
const eng::Collider* ColliderOf(const eng::Object& o) {
    for (const auto& component : o.Components())
        if (component->Role() == eng::Component::PhysicsRole::Collider)
            return static_cast<const eng::Collider*>(component.get());
    return nullptr;
}

float Depth(const eng::Object& o) {
    const eng::Collider* collider = ColliderOf(o);
    return collider ? collider->Size.z * o.LossyScale().z : 0.0f;
}

bool Alive(eng::ObjectId id) {
    if (id == eng::ObjectId{}) return false;
    const eng::Object* o = eng::World::Current().Resolve(id);
    return o && !o->IsRemoving();
}

}  // namespace

Bot::Bot(GameDriver& driver, double skill, uint64_t seed)
    : Bot(driver, skill, seed, BotSide::ForScene(driver.App().SceneName())) {
    followsScene_ = true;
}

Bot::Bot(GameDriver& driver, double skill, uint64_t seed, BotSide side)
    // Its own stream, apart from the game's generator even when both start from the same seed.
    : driver_(driver), side_(std::move(side)), skill_(0), random_(seed ^ 0xB075'EED5'0F5A'4E11ull) {
    SetSkill(skill);
    rows_.reserve(64);
    counts_.PowerUps.assign(side_.PowerUps.size(), 0);
}

Bot::~Bot() { Stop(); }

void Bot::SetSkill(double skill) { skill_ = std::isfinite(skill) ? std::clamp(skill, 0.0, 1.0) : 1.0; }

// ---- finding the scene --------------------------------------------------------------------------

bool Bot::SceneChanged() const { return !sceneMark_.Get(); }

void Bot::FindScene() {
    // Before anything below keeps a view of the side's names.
    if (followsScene_) {
        side_ = BotSide::ForScene(driver_.App().SceneName());
        counts_.PowerUps.resize(side_.PowerUps.size(), 0);
    }
    eng::World& world = driver_.App().GetWorld();
    sceneMark_ = world.Roots().empty() ? nullptr : world.Roots().front();
    track_ = world.FindIncludingHidden(side_.Track);
    looseCubes_ = side_.LooseCubes.empty() ? nullptr : world.FindIncludingHidden(side_.LooseCubes);
    speedButton_.Reset();
    gauge_.Reset();
    if (const eng::Object* gauge = world.FindIncludingHidden(side_.Gauge)) gauge_ = gauge->Get<eng::Image>();
    panelButtons_.clear();
    for (Slot& slot : slots_) slot = Slot{};
    runnerDepth_ = 0;

    if (eng::Object* pair = world.FindIncludingHidden(side_.Pair)) {
        for (int i = 0; i < 2; ++i) {
            eng::Object* slotObject = pair->FindChild(side_.Slots[static_cast<size_t>(i)]);
            if (!slotObject) continue;
            Slot& slot = slots_[i];
            slot.Object = slotObject;
            for (eng::Object* child : slotObject->Children()) {
                const auto* shape = child->Get<eng::Shape>();
                if (!shape || shape->Kind != eng::ShapeKind::Runner) continue;
                // The model's colour as its name gives it: "Left Red Runner".
                const Tint tint = EndsWith(child->Name(), "Red Runner")    ? Tint::Red
                                  : EndsWith(child->Name(), "Blue Runner") ? Tint::Blue
                                                                           : Tint::Any;
                slot.Models.push_back({child, tint});
                runnerDepth_ = std::max(runnerDepth_, Depth(*child));
            }
        }
    }

    // The scene's buttons, once: the panels', the speed button and the fight's are all among them.
    std::vector<eng::Button*> buttons;
    for (eng::Component* component : world.ComponentsInOrder())
        if (auto* button = dynamic_cast<eng::Button*>(component)) buttons.push_back(button);
    for (const std::string& binding : side_.PanelButtons) {
        for (eng::Button* button : buttons) {
            if (!button->HasBinding(binding, {})) continue;
            std::string arg;
            for (const eng::Binding& b : button->ClickBindings)
                if (b.Name == binding) arg = b.Arg;
            panelButtons_.push_back({button, binding, arg});
        }
    }
    for (eng::Button* button : buttons)
        if (button->HasBinding(side_.SpeedButton, {})) speedButton_ = &button->Owner();
    fight_.Find(buttons);

    powerUps_.clear();
    autoRunPanel_ = side_.AutoRunPanel.empty() ? nullptr : world.FindIncludingHidden(side_.AutoRunPanel);
    rivalPair_ = side_.RivalPair.empty() ? nullptr : world.FindIncludingHidden(side_.RivalPair);
    chaseDecided_ = chases_ = false;
    nextPowerUpThought_ = 0;
    for (const BotSide::PowerUp& powerUp : side_.PowerUps) {
        PowerUpButton found;
        found.Binding = powerUp.Binding;
        for (eng::Button* button : buttons) {
            if (!button->HasBinding(powerUp.Binding, {})) continue;
            found.Button = button;
            for (const eng::Binding& b : button->ClickBindings)
                if (b.Name == powerUp.Binding) found.Arg = b.Arg;
        }
        if (!powerUp.Indicator.empty()) {
            found.HasIndicator = true;
            if (const eng::Object* bar = world.FindIncludingHidden(powerUp.Indicator)) found.Indicator = bar->Get<eng::Image>();
        }
        found.OnRival = powerUp.OnRival;
        found.AtGate = powerUp.AtGate;
        if (!powerUp.Panel.empty()) {
            found.InPanel = true;
            for (eng::Button* button : buttons)
                if (button->HasBinding(powerUp.Panel, {})) found.Panel = button;
        }
        powerUps_.push_back(std::move(found));
    }

    trackSamples_ = 0;
    trackSampleHead_ = 0;
    trackSpeed_ = 0;
    lastFrameSpeed_ = 0;
    lanes_ = {};
    threat_ = {};
    lateFor_ = {};
    lateUntil_ = 0;
    lateTapDue_ = false;
    idleUntil_ = 0;
}

// ---- looking --------------------------------------------------------------------------------------

Bot::Tint Bot::SlotTint(Slot& slot, double now) {
    Tint shown = Tint::None;
    for (const Model& model : slot.Models)
        if (model.Object->ActiveSelf()) {
            shown = model.Colour;
            break;
        }
    if (shown == Tint::Red || shown == Tint::Blue) {
        slot.LastPlain = shown;
        slot.PlainSeenAt = now;
        return shown;
    }
    if (shown == Tint::Any && (slot.PlainSeenAt < 0 || now - slot.PlainSeenAt > BlinkMemory))
        return Tint::Any;
    return slot.LastPlain;
}

void Bot::MeasureTrackSpeed(double now) {
    eng::Object* track = track_.Get();
    if (!track) {
        trackSpeed_ = lastFrameSpeed_ = 0;
        return;
    }
    const float z = track->Position().z;
    if (trackSamples_ > 0) {
        const TrackSample& last = trackSampleRing_[(trackSampleHead_ + SpeedSamples - 1) % SpeedSamples];
        lastFrameSpeed_ = now > last.Time ? static_cast<float>((last.Z - z) / (now - last.Time)) : 0.0f;
    }
    trackSampleRing_[trackSampleHead_] = {now, z};
    trackSampleHead_ = (trackSampleHead_ + 1) % SpeedSamples;
    trackSamples_ = std::min(trackSamples_ + 1, SpeedSamples);
    const TrackSample& oldest =
        trackSampleRing_[(trackSampleHead_ + SpeedSamples - trackSamples_) % SpeedSamples];
    trackSpeed_ = now > oldest.Time ? static_cast<float>((oldest.Z - z) / (now - oldest.Time)) : 0.0f;
    // Stopped, or time stands still: the average of the moments before does not count.
    if (lastFrameSpeed_ <= 0) trackSpeed_ = 0;
}

void Bot::Look() {
    const double now = driver_.App().Timing().Game;
    lanes_ = {};
    rows_.clear();
    inReach_ = false;
    MeasureTrackSpeed(now);

    // The runners: which lane each slot stands in, and the colour it shows.
    float pairZ = 0;
    bool pairSeen = false;
    for (int i = 0; i < 2; ++i) {
        eng::Object* slotObject = slots_[i].Object.Get();
        if (!slotObject || !slotObject->ActiveInHierarchy()) continue;
        const eng::Vec3 at = slotObject->Position();
        const int lane = at.x < side_.LaneSplitX ? 0 : 1;
        if (lanes_[lane].SlotIndex >= 0) {  // both on one side: nothing to judge by
            lanes_ = {};
            return;
        }
        lanes_[lane].SlotIndex = i;
        lanes_[lane].Runner = SlotTint(slots_[i], now);
        pairZ = at.z;
        pairZ_ = at.z;
        pairSeen = true;
    }
    eng::Object* track = track_.Get();
    if (!pairSeen || !track) return;

    // The cubes and lines ahead.
    const float travel =
        std::max(trackSpeed_, lastFrameSpeed_) * StepsBeforeSwap * static_cast<float>(eng::Time::FixedStep) +
        ReachMargin;
    auto see = [&](const eng::Object& item) {
        const std::string_view tag = item.Tag();
        const bool cube = tag == RedCube || tag == BlueCube;
        if (!cube && tag != RedLine && tag != BlueLine) return;
        if (!item.ActiveSelf() || item.IsRemoving()) return;
        const eng::Vec3 at = item.Position();
        if (at.x < side_.TrackMinX || at.x > side_.TrackMaxX) return;  // the other side's track
        if (side_.LaneReach > 0 &&
            std::fabs(std::fabs(at.x - side_.LaneSplitX) - side_.LaneOffset) > side_.LaneReach)
            return;  // beside the lanes: it meets no runner
        const float distance = at.z - pairZ;
        if (distance > ViewDistance) return;
        // Within reach of the next frame's steps: touched before a swap now could take effect,
        // or just after it. Not a thing to swap for, and no time to swap either: a cube would
        // go to whichever runner stands there then, and a line still in touch would turn the
        // runner swapped into it as well.
        const float touch = (runnerDepth_ + Depth(item)) / 2;
        if (distance <= touch + travel) {
            if (cube) {
                if (distance > -ViewBehind) inReach_ = true;
                return;
            }
            // A line still in touch sets the colour of the runner in its lane as any line ahead.
            if (distance <= -touch - ReachMargin) return;
            inReach_ = true;
        } else if (distance <= DenseLookahead) {
            rows_.push_back(distance);
        }
        Sighting& nearest = lanes_[at.x < side_.LaneSplitX ? 0 : 1].Nearest;
        if (nearest.Seen && nearest.Distance <= distance) return;
        nearest = {true, cube, tag == RedCube || tag == RedLine ? Tint::Red : Tint::Blue, distance,
                   item.Id()};
    };
    for (const eng::Object* group : track->Children()) {
        if (!IsGroup(*group) || !group->ActiveSelf() || group->IsRemoving()) continue;
        for (const eng::Object* item : group->Children()) see(*item);
    }
    if (const eng::Object* loose = looseCubes_.Get())
        for (const eng::Object* item : loose->Children()) see(*item);
    std::sort(rows_.begin(), rows_.end());
}

bool Bot::WantsSwap(eng::ObjectId& threat) const {
    auto plain = [](Tint t) { return t == Tint::Red || t == Tint::Blue; };
    const Lane& left = lanes_[0];
    const Lane& right = lanes_[1];
    // A swap of two runners of one colour changes nothing; a special runner takes every cube.
    if (!plain(left.Runner) || !plain(right.Runner) || left.Runner == right.Runner) return false;

    auto wrongFor = [](const Lane& lane, Tint runner) {
        return lane.Nearest.Seen && lane.Nearest.Cube && lane.Nearest.Colour != runner;
    };
    const bool leftWrong = wrongFor(left, left.Runner);
    const bool rightWrong = wrongFor(right, right.Runner);
    if (!leftWrong && !rightWrong) return false;

    // The lane in danger first; the other lane must not pay for the swap.
    const int danger = leftWrong && (!rightWrong || left.Nearest.Distance <= right.Nearest.Distance) ? 0 : 1;
    const Lane& a = lanes_[danger];
    const Lane& b = lanes_[1 - danger];
    const float sameRow = SameRowBase + trackSpeed_ * SameRowSeconds;
    if (b.Nearest.Seen && b.Nearest.Cube) {
        // Its nearer cube is taken first; the swap comes after it.
        if (b.Nearest.Distance < a.Nearest.Distance - sameRow) return false;
        // Cubes side by side: swap only if fewer go wrong.
        if (b.Nearest.Distance < a.Nearest.Distance + sameRow) {
            const int asIs = int{wrongFor(a, a.Runner)} + int{wrongFor(b, b.Runner)};
            const int swapped = int{wrongFor(a, b.Runner)} + int{wrongFor(b, a.Runner)};
            if (swapped >= asIs) return false;
        }
    }
    threat = a.Nearest.Id;
    return true;
}

bool Bot::DenseAhead() const {
    for (size_t i = 1; i < rows_.size(); ++i) {
        const float gap = rows_[i] - rows_[i - 1];
        if (gap >= SameRowGapForDensity && gap < DenseRowGap) return true;
    }
    return false;
}

float Bot::GaugeFill() const {
    const eng::Image* image = gauge_.Get();
    return image && eng::IsDrawn(image->Owner()) ? image->FillAmount() : 0.0f;
}

const Bot::PanelButton* Bot::DrawnPanelButton() const {
    for (const PanelButton& panelButton : panelButtons_) {
        const eng::Button* button = panelButton.Button.Get();
        if (!button || !eng::IsDrawn(button->Owner())) continue;
        if (button->Interactable && button->Enabled()) return &panelButton;
    }
    return nullptr;
}

bool Bot::AutoRunning() const {
    const eng::Object* panel = autoRunPanel_.Get();
    return panel && eng::IsDrawn(*panel);
}

bool Bot::GateAhead() const {
    const Sighting& left = lanes_[0].Nearest;
    const Sighting& right = lanes_[1].Nearest;
    if (!left.Seen || !right.Seen || left.Cube || right.Cube) return false;
    const float sameRow = SameRowBase + trackSpeed_ * SameRowSeconds;
    const float nearest = std::min(left.Distance, right.Distance);
    return std::fabs(left.Distance - right.Distance) < sameRow && nearest >= GateNearest &&
           nearest <= GateFarthest;
}

// ---- acting ---------------------------------------------------------------------------------------

bool Bot::Chasing() {
    const eng::Object* rival = rivalPair_.Get();
    if (!rival) return false;
    const float ahead = rival->Position().z - pairZ_;
    if (ahead <= 0) chaseDecided_ = false;
    if (ahead <= ChaseLead) return chaseDecided_ && chases_;
    if (!chaseDecided_) {
        chaseDecided_ = true;
        chases_ = random_.Value01() < skill_;
    }
    return chases_;
}

bool Bot::PressReadyPowerUp(int64_t maxFrames, int64_t& framesRun, Result& result) {
    const double now = driver_.App().Timing().Game;
    for (size_t i = 0; i < powerUps_.size(); ++i) {
        PowerUpButton& powerUp = powerUps_[i];
        const eng::Button* button = powerUp.Button.Get();
        // Ready as a player sees it: its button pressable, its cool-down bar full.
        bool ready = button && button->Interactable;
        if (ready && powerUp.HasIndicator) {
            const eng::Image* bar = powerUp.Indicator.Get();
            ready = bar && bar->FillAmount() >= 1;
        }
        if (!ready) {
            powerUp.NoticedAt = -1;
            continue;
        }
        if (powerUp.NoticedAt < 0) {
            powerUp.NoticedAt = now + (1 - skill_) * random_.RangeFloat(0, NoticeDelayMax);
            powerUp.Aims = random_.Value01() < skill_;
        }
        if (now < powerUp.NoticedAt) continue;
        // An aimed attack waits for a rival that will run into its zone.
        if (powerUp.OnRival && powerUp.Aims) {
            const eng::Object* rival = rivalPair_.Get();
            if (rival && rival->Position().z >= pairZ_ + side_.ZoneStart) continue;
        }
        if (powerUp.AtGate && powerUp.Aims && !GateAhead()) continue;
        if (eng::IsDrawn(button->Owner())) {
            result = driver_.BeginPress(powerUp.Binding, powerUp.Arg);
            if (!result) return false;
            ++counts_.PowerUps[i];
            ++counts_.Presses;
            tap_ = {true, false, -1};
            result = LiftAfter(result, maxFrames, framesRun);
            return true;
        }
        // In a closed panel: open it first.
        const eng::Button* panel = powerUp.Panel.Get();
        if (!powerUp.InPanel || !panel || !eng::IsDrawn(panel->Owner()) || !panel->Interactable) continue;
        std::string_view opener;
        for (const BotSide::PowerUp& wanted : side_.PowerUps)
            if (wanted.Binding == powerUp.Binding) opener = wanted.Panel;
        result = driver_.BeginPress(opener, {});
        if (!result) return false;
        ++counts_.Presses;
        tap_ = {true, false, -1};
        result = LiftAfter(result, maxFrames, framesRun);
        return true;
    }
    return false;
}

Result Bot::Wait(int64_t& framesRun) {
    Result r = driver_.Frames(1);
    framesRun = r ? 1 : 0;
    return r;
}

Result Bot::LiftAfter(Result begun, int64_t maxFrames, int64_t& framesRun) {
    framesRun = begun ? 1 : 0;
    if (!begun || maxFrames < 2) return begun;
    Result lifted = EndTap();
    if (lifted) framesRun = 2;
    return lifted;
}

Result Bot::EndTap() {
    const OpenTap tap = tap_;
    tap_ = {};
    Result r = driver_.EndTap();
    if (!r || !tap.ForSwap) return r;
    // Did it swap? The slot that stood on the left stands on the right now.
    eng::Object* slot = tap.LeftSlot >= 0 ? slots_[static_cast<size_t>(tap.LeftSlot)].Object.Get() : nullptr;
    if (slot && slot->Position().x > side_.LaneSplitX)
        ++counts_.Swaps;
    else
        idleUntil_ = driver_.App().Timing().Real + IdleAfterNothing;
    return r;
}

Result Bot::TapToSwap(int64_t maxFrames, int64_t& framesRun) {
    const int leftSlotBefore = lanes_[0].SlotIndex;
    Result r = driver_.BeginTap();
    if (!r) {
        if (driver_.App().QuitRequested()) return r;
        idleUntil_ = driver_.App().Timing().Real + IdleAfterNothing;
        return Wait(framesRun);
    }
    tap_ = {true, true, leftSlotBefore};
    return LiftAfter(r, maxFrames, framesRun);
}

Result Bot::PressPanel(const PanelButton& button, int64_t maxFrames, int64_t& framesRun) {
    Result r = driver_.BeginPress(button.Binding, button.Arg);
    if (!r) {
        if (driver_.App().QuitRequested()) return r;
        idleUntil_ = driver_.App().Timing().Real + IdleAfterNothing;
        return Wait(framesRun);
    }
    ++counts_.Presses;
    tap_ = {true, false, -1};
    return LiftAfter(r, maxFrames, framesRun);
}

Result Bot::SetHold(bool hold) {
    if (hold == holding_) return Result::Done();
    if (!hold) {
        holding_ = false;
        holdKept_ = false;
        return driver_.Release(side_.SpeedButton);
    }
    Result r = driver_.Hold(side_.SpeedButton);
    if (r) {
        holding_ = true;
        ++counts_.Holds;
    }
    return r;
}

Result Bot::Stop() {
    // A tap begun in the last step lifts as the finger on the speed button does: the next frame sees it.
    if (tap_.Open) {
        tap_ = {};
        driver_.LiftTap();
    }
    return SetHold(false);
}

Result Bot::Play(int64_t frames) {
    while (frames > 0) {
        int64_t ran = 0;
        if (Result r = Step(frames, ran); !r) return r;
        frames -= ran;
    }
    return Result::Done();
}

Result Bot::Step(int64_t maxFrames, int64_t& framesRun) {
    framesRun = 0;
    if (maxFrames <= 0) return Result::Done();
    if (Result r = driver_.EnsureScene(); !r) return r;
    // A tap whose finger came down in the last frame of the command before lifts first.
    if (tap_.Open) {
        Result r = EndTap();
        framesRun = r ? 1 : 0;
        return r;
    }
    if (SceneChanged()) {
        // A finger left resting from the scene before comes up first.
        SetHold(false);
        FindScene();
    }
    Look();
    const double now = driver_.App().Timing().Game;
    const bool canTap = driver_.App().Timing().Real >= idleUntil_;

    // Panels: help pages, the continue offer, the notices.
    if (const PanelButton* panelButton = DrawnPanelButton()) {
        if (holding_) {
            SetHold(false);
            return Wait(framesRun);
        }
        return canTap ? PressPanel(*panelButton, maxFrames, framesRun) : Wait(framesRun);
    }

    // The orange fight: volleys of a fire from each end.
    if (fight_.ButtonsDrawn()) {
        if (holding_) {
            SetHold(false);
            return Wait(framesRun);
        }
        if (!canTap) return Wait(framesRun);
        Result r = fight_.Step(driver_, random_, skill_, maxFrames, framesRun);
        if (r && driver_.TapBegun()) tap_ = {true, false, -1};
        counts_.Fight = fight_.Done();
        return r;
    }
    fight_.Forget();

    // Power-ups, as soon as they are ready.
    if (!powerUps_.empty() && Running() && canTap && now >= nextPowerUpThought_) {
        nextPowerUpThought_ = now + PowerUpThoughtEvery;
        Result pressed;
        if (PressReadyPowerUp(maxFrames, framesRun, pressed)) return pressed;
        if (!pressed && driver_.App().QuitRequested()) return pressed;
    }

    // The speed button: one change of the finger per step, so a tap never shares its frame with it
    // (a finger lifting in the frame of a tap would stand first in the touch order and hide the tap).
    const bool dense = DenseAhead();
    const eng::Object* speedButton = speedButton_.Get();
    const bool speedButtonDrawn = speedButton && eng::IsDrawn(*speedButton);
    // Once the gauge it sees has filled to KeepHoldFill in this hold, the hold is kept for the rise
    // (a rise empties the gauge again: the hold stays kept).
    if (holding_ && GaugeFill() >= KeepHoldFill) holdKept_ = true;
    const bool chasing = Chasing();
    if (holding_ && chasing) holdKept_ = true;
    if (holding_ && (!Running() || (dense && !holdKept_) || (now >= holdUntil_ && !chasing) || !speedButtonDrawn)) {
        SetHold(false);
        return Wait(framesRun);
    }
    if (!holding_ && Running() && chasing && speedButtonDrawn) {
        holdUntil_ = now;
        if (SetHold(true)) return Wait(framesRun);
    }
    if (!holding_ && Running() && !dense && speedButtonDrawn && now >= nextHoldThought_) {
        nextHoldThought_ = now + HoldThoughtEvery;
        if (random_.Value01() < HoldChance) {
            holdUntil_ = now + random_.RangeFloat(HoldMin, HoldMax);
            if (SetHold(true)) return Wait(framesRun);
        }
    }

    // A late reaction: nothing until the cube has gone, then, a moment after, the tap that came
    // too late.
    if (lateFor_ != eng::ObjectId{} && !Alive(lateFor_)) {
        lateFor_ = {};
        lateUntil_ = now + random_.RangeFloat(LateDelayMin, LateDelayMax);
        lateTapDue_ = true;
    }
    if (Alive(lateFor_) || now < lateUntil_) return Wait(framesRun);
    if (lateTapDue_) {
        lateTapDue_ = false;
        return TapToSwap(maxFrames, framesRun);
    }

    // While the pair steers itself, a tap would swap nothing.
    if (AutoRunning()) return Wait(framesRun);

    eng::ObjectId threat;
    if (!WantsSwap(threat)) return Wait(framesRun);
    if (threat != threat_) {
        threat_ = threat;
        ++counts_.Threats;
        if (random_.Value01() >= skill_) {
            ++counts_.Late;
            lateFor_ = threat;
            return Wait(framesRun);
        }
    }
    // The swap waits for what is touching the runners now.
    return canTap && !inReach_ ? TapToSwap(maxFrames, framesRun) : Wait(framesRun);
}

}  // namespace swapline::qa
