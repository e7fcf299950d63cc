/*
 * Turns a tester's commands into input and frames for the game: it finds a button or a free point
 * on the drawn screen, reports a finger there and steps the app by a fixed slice of time. Touches,
 * presses, holds, typing and frame runs see to it that a scene is loaded before they act, and
 * whatever passes time ends up in OneFrame. Fingers that are down are kept in three records
 * (script touches, the begun tap, holds), which FreeDriverFinger consults before it picks an id. A
 * released hold leaves its entry behind, so that a Hold before the next frame can take the same
 * finger back.
 */
#include "app/qa/GameDriver.h"

#include <algorithm>
#include <cmath>

#include "platform/ClassField.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace swapline::qa {

namespace {

constexpr float CanvasWidth = eng::UiRect::CanvasWidth;
constexpr float CanvasHeight = eng::UiRect::CanvasHeight;
// Spacing of the grid that Tap() searches for a point without a button.
constexpr float FreePointStep = 40;

// The edges count as on the canvas, so both 0 and the full width or height pass.
bool OnCanvas(eng::Vec2 p) { return p.x >= 0 && p.x <= CanvasWidth && p.y >= 0 && p.y <= CanvasHeight; }

std::string Quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Describe(std::string_view target, std::string_view arg) {
    std::string text = "button " + Quote(target);
    if (!arg.empty()) text += " with argument " + Quote(arg);
    return text;
}

// The three lists are searched alike, so an argument counts whether its binding fires on click,
// press or release.
bool AnyBindingHasArg(const eng::Button& button, std::string_view arg) {
    for (const auto* list : {&button.ClickBindings, &button.PressBindings, &button.ReleaseBindings})
        for (const eng::Binding& binding : *list)
            if (binding.Arg == arg) return true;
    return false;
}

// A button is named by its object's name or by one of its bindings; an argument, when given, must be
// the argument of one of its bindings (it tells apart rows that share a binding).
bool Matches(const eng::Button& button, std::string_view target, std::string_view arg) {
    // A match by object name settles the matter: the argument is then looked for among all the
    // bindings. Otherwise the name and the argument must be found through HasBinding.
    if (button.Owner().Name() == target) return arg.empty() || AnyBindingHasArg(button, arg);
    return button.HasBinding(target, arg);
}

// The hit element may be a label or picture inside a button, so the parents are walked up to the
// root. No hit at all counts as no button.
bool HasButton(const eng::UiRect* hit) {
    for (const eng::Object* o = hit ? &hit->Owner() : nullptr; o; o = o->Parent())
        if (o->Get<eng::Button>()) return true;
    return false;
}

// The cases follow the order of the alternatives in FieldValue; a change of that order needs the
// same change here, or SetField's refusals name the wrong kind.
const char* KindName(const eng::FieldValue& value) {
    switch (value.index()) {
        case 0:
            return "a bool (true or false)";
        case 1:
            return "an integer";
        case 2:
            return "a number";
        case 3:
            return "a text";
        default:
            return "a list of integers (1,2,3)";
    }
}

}  // namespace

// A rate of zero or less falls back to 60, which keeps the division in OneFrame sound.
GameDriver::GameDriver(GameSession& session, int fps, std::string firstScene)
    : session_(session), fps_(fps > 0 ? fps : 60), firstScene_(std::move(firstScene)) {}

// ---- scenes --------------------------------------------------------------------

Result GameDriver::EnsureScene() {
    if (session_.HasScene()) return Result::Done();
    return LoadScene(firstScene_);
}

Result GameDriver::LoadScene(std::string_view name) {
    // The name is checked before the time scale is touched, so a mistyped scene leaves a paused
    // game paused.
    if (!App().HasScene(name)) return Result::Fail("no scene named " + Quote(name));
    // The game starts every scene of its own with time running (a restart or a way back to the menu
    // sets the scale to 1 first); a pause before the load must not freeze the new scene. The scene's
    // start may stop time again (the first run's help).
    App().Timing().Scale = 1;
    std::string why;
    if (!session_.LoadSceneNow(name, &why)) return Result::Fail(why);
    // Fingers resting on the old scene's buttons stay down, as a player's would.
    return Result::Done();
}

// ---- time ----------------------------------------------------------------------

Result GameDriver::OneFrame() {
    // Every frame the driver runs passes through here, so this one test stops them all after a
    // quit.
    if (App().QuitRequested()) return Result::Fail("the game has quit");
    App().Frame(1.0 / fps_);
    return Result::Done();
}

// The scene is loaded even for a count of 0. A quit in the middle ends the loop with a failure,
// and the frames run up to then stay run.
Result GameDriver::Frames(int64_t count) {
    if (count < 0) return Result::Fail("a negative number of frames");
    if (Result r = EnsureScene(); !r) return r;
    for (int64_t i = 0; i < count; ++i)
        if (Result r = OneFrame(); !r) return r;
    return Result::Done();
}

Result GameDriver::Run(double seconds) {
    // NaN and infinity must be stopped here, since turning them into an integer below would be
    // undefined.
    if (!std::isfinite(seconds) || seconds < 0)
        return Result::Fail("not a duration: " + std::to_string(seconds));
    // The tolerance keeps "run 0.5" at 30 frames although 0.5 * 60 may come out a hair above 30.
    return Frames(static_cast<int64_t>(std::ceil(seconds * fps_ - 1e-6)));
}

// ---- fingers and buttons ---------------------------------------------------------

bool GameDriver::FingerIsDown(int fingerId) const {
    // The three records are looked at in turn: script touches, the tap under way, then the holds.
    // Released holds carry -1 and so match no real id.
    if (std::find(scriptFingers_.begin(), scriptFingers_.end(), fingerId) != scriptFingers_.end())
        return true;
    if (fingerId == tapFinger_) return true;
    return std::any_of(held_.begin(), held_.end(),
                       [&](const HeldFinger& h) { return h.FingerId == fingerId; });
}

int GameDriver::FreeDriverFinger() {
    // A finger that lifted since the last frame is still the game's until a frame has seen it lift:
    // a new touch under its id would share that frame with the lift and be lost.
    const eng::InputState& input = App().GetInput();
    // Starting above the script's range means that a later TouchDown cannot ask for an id picked
    // here.
    int id = FirstDriverFinger;
    while (FingerIsDown(id) || input.IsFingerInUse(id)) ++id;
    return id;
}

// The frame between the two reports lets the game see the finger down before it lifts. The lift is
// reported even if that frame was refused, so no finger is left resting on the screen; the first
// failure is still the one returned.
Result GameDriver::TapAt(eng::Vec2 point) {
    const int finger = FreeDriverFinger();
    App().GetInput().FingerDown(finger, point);
    Result down = OneFrame();
    App().GetInput().FingerUp(finger);
    if (!down) return down;
    return OneFrame();
}

Result GameDriver::BeginTapAt(eng::Vec2 point) {
    if (TapBegun()) return Result::Fail("a tap is already under way");
    // The id is kept so that LiftTap can lift this very finger, and while it is set FingerIsDown
    // keeps it from being picked for anything else.
    tapFinger_ = FreeDriverFinger();
    App().GetInput().FingerDown(tapFinger_, point);
    return OneFrame();
}

Result GameDriver::BeginTap() {
    if (Result r = EnsureScene(); !r) return r;
    std::optional<eng::Vec2> point = FreePoint();
    if (!point) return Result::Fail("no point of the screen is free of buttons");
    return BeginTapAt(*point);
}

Result GameDriver::BeginPress(std::string_view target, std::string_view arg) {
    if (Result r = EnsureScene(); !r) return r;
    std::string why;
    eng::Button* button = FindButton(target, arg, why);
    if (!button) return Result::Fail(why);
    // FindButton picks its buttons from the drawn UiRects, so the owner has a UiRect and the
    // pointer needs no test.
    return BeginTapAt(button->Owner().Get<eng::UiRect>()->CanvasRect().Center());
}

Result GameDriver::LiftTap() {
    if (!TapBegun()) return Result::Fail("no tap is under way");
    App().GetInput().FingerUp(tapFinger_);
    // TapBegun turns false at once, although the game sees the lift only in the next frame. Until
    // then the input's own record of the finger keeps FreeDriverFinger off this id.
    tapFinger_ = -1;
    return Result::Done();
}

Result GameDriver::EndTap() {
    if (Result r = LiftTap(); !r) return r;
    return OneFrame();
}

// The point is searched anew for each tap, since buttons may have come or gone since the last one.
Result GameDriver::Tap() {
    if (Result r = EnsureScene(); !r) return r;
    std::optional<eng::Vec2> point = FreePoint();
    if (!point) return Result::Fail("no point of the screen is free of buttons");
    return TapAt(*point);
}

Result GameDriver::Tap(float x, float y) {
    // The point is checked before EnsureScene, so a refused tap does not load a scene as a side
    // effect.
    if (!OnCanvas({x, y})) return Result::Fail("the point lies off the screen (1080x1920)");
    if (Result r = EnsureScene(); !r) return r;
    return TapAt({x, y});
}

Result GameDriver::TouchDown(int fingerId, float x, float y) {
    if (fingerId < 0 || fingerId > MaxScriptFinger)
        return Result::Fail("finger ids go from 0 to " + std::to_string(MaxScriptFinger));
    if (!OnCanvas({x, y})) return Result::Fail("the point lies off the screen (1080x1920)");
    // A second touch under the same id is refused, since TouchUp names a finger by its id alone
    // and could not tell the two apart.
    if (FingerIsDown(fingerId))
        return Result::Fail("finger " + std::to_string(fingerId) + " is already down");
    if (Result r = EnsureScene(); !r) return r;
    App().GetInput().FingerDown(fingerId, {x, y});
    scriptFingers_.push_back(fingerId);
    return Result::Done();
}

// Only fingers put down by TouchDown can be lifted here; the driver's own taps and holds have
// LiftTap and Release.
Result GameDriver::TouchUp(int fingerId) {
    auto it = std::find(scriptFingers_.begin(), scriptFingers_.end(), fingerId);
    if (it == scriptFingers_.end())
        return Result::Fail("finger " + std::to_string(fingerId) + " is not down");
    scriptFingers_.erase(it);
    App().GetInput().FingerUp(fingerId);
    return Result::Done();
}

// Walks the drawn elements and returns the first match that is interactable, has its centre on the
// canvas and is what a touch there would reach. A match that fails one of these does not end the
// search, as a later one of the same name may work. `why` stays empty until a match has failed,
// and that is how the end of the method tells "found but unusable" from "not found".
eng::Button* GameDriver::FindButton(std::string_view target, std::string_view arg, std::string& why) {
    eng::World& world = App().GetWorld();
    eng::UiSystem::DrawOrder(world, drawn_);
    why.clear();
    for (eng::UiRect* rect : drawn_) {
        auto* button = rect->Owner().Get<eng::Button>();
        if (!button || !Matches(*button, target, arg)) continue;
        // The first problem met is the one reported when no other match works.
        if (!button->Interactable || !button->Enabled()) {
            if (why.empty()) why = Describe(target, arg) + " is not interactable";
            continue;
        }
        const eng::Vec2 centre = rect->CanvasRect().Center();
        if (!OnCanvas(centre)) {
            if (why.empty()) why = Describe(target, arg) + " lies off the screen";
            continue;
        }
        // The centre is the very point that Press, BeginPress and Hold touch, so the test covers
        // just what the finger will meet.
        if (App().Ui().ButtonAt(world, centre) != button) {
            if (why.empty()) {
                const eng::UiRect* top = App().Ui().HitTest(world, centre);
                const std::string over = top ? std::string(top->Owner().Name()) : std::string();
                why = Describe(target, arg) + " is covered" + (over.empty() ? "" : " by " + Quote(over));
            }
            continue;
        }
        return button;
    }
    if (!why.empty()) return nullptr;
    // Nothing drawn matched. This second pass over all components only improves the message: a
    // button that exists but is not drawn gives "is not shown", otherwise the scene has none by
    // that name.
    for (eng::Component* component : world.ComponentsInOrder()) {
        auto* button = dynamic_cast<eng::Button*>(component);
        if (button && Matches(*button, target, arg)) {
            why = Describe(target, arg) + " is not shown";
            return nullptr;
        }
    }
    why = "no " + Describe(target, arg) + " in scene " + Quote(App().SceneName());
    return nullptr;
}

Result GameDriver::Press(std::string_view target, std::string_view arg) {
    if (Result r = EnsureScene(); !r) return r;
    std::string why;
    eng::Button* button = FindButton(target, arg, why);
    if (!button) return Result::Fail(why);
    return TapAt(button->Owner().Get<eng::UiRect>()->CanvasRect().Center());
}

Result GameDriver::Hold(std::string_view target, std::string_view arg) {
    if (Result r = EnsureScene(); !r) return r;
    std::string why;
    eng::Button* button = FindButton(target, arg, why);
    if (!button) return Result::Fail(why);
    // A finger released from this button since the last frame (the computer player's at `bot off`)
    // stays down: no frame has seen it lift, and a new finger would share its frame with that lift.
    for (HeldFinger& h : held_) {
        // Wanted is an entry whose finger has been released, is remembered as lifting, and lifted
        // from this same button.
        if (h.FingerId >= 0 || h.Lifting < 0 || h.LiftingFrom != button->Owner().Id()) continue;
        // When the input will not take the lift back, the search goes on, and in the end a new
        // finger is put down below.
        if (!App().GetInput().TakeBackLift(h.Lifting)) continue;
        h.FingerId = h.Lifting;
        h.Lifting = -1;
        // The entry takes the name used this time, so a Release under that name finds it directly.
        h.Target.assign(target);
        h.ButtonOwner = button->Owner().Id();
        return Result::Done();
    }
    const int finger = FreeDriverFinger();
    App().GetInput().FingerDown(finger, button->Owner().Get<eng::UiRect>()->CanvasRect().Center());
    // A released entry is taken again, its text's memory with it.
    auto free = std::find_if(held_.begin(), held_.end(), [](const HeldFinger& h) { return h.FingerId < 0; });
    if (free == held_.end()) free = held_.insert(held_.end(), HeldFinger{});
    free->FingerId = finger;
    // The old lift is forgotten with the entry's reuse; otherwise a later Hold could try to take
    // back a finger that belongs to an earlier release.
    free->Lifting = -1;
    free->Target.assign(target);
    free->ButtonOwner = button->Owner().Id();
    return Result::Done();
}

// The name given to Hold is tried first, then the other names of the held button. When several
// holds fit, one call lets go of the first entry only.
Result GameDriver::Release(std::string_view target) {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [&](const HeldFinger& h) { return h.FingerId >= 0 && h.Target == target; });
    if (it == held_.end()) {
        // Held under another of its names (its object's name or another binding).
        it = std::find_if(held_.begin(), held_.end(), [&](const HeldFinger& h) {
            if (h.FingerId < 0) return false;
            // The button may have gone with its scene while the finger still rests, so its object
            // is resolved by id and tested for null. Such a hold can still be released by the name
            // it was made under.
            eng::Object* owner = App().GetWorld().Resolve(h.ButtonOwner);
            auto* button = owner ? owner->Get<eng::Button>() : nullptr;
            return button && Matches(*button, target, {});
        });
    }
    if (it == held_.end()) return Result::Fail("no finger rests on " + Quote(target));
    App().GetInput().FingerUp(it->FingerId);
    // The lifted finger and its button are noted before the entry is marked free; Hold needs both
    // to take the lift back.
    it->Lifting = it->FingerId;
    it->LiftingFrom = it->ButtonOwner;
    it->FingerId = -1;
    it->ButtonOwner = {};
    return Result::Done();
}

// A field is known by its object's name or by a change binding. A hidden match is only remembered,
// because a drawn one of the same name may follow; if none does, the message says "is not shown".
eng::InputField* GameDriver::FindInputField(std::string_view target, std::string& why) {
    bool hidden = false;
    for (eng::Component* component : App().GetWorld().ComponentsInOrder()) {
        auto* field = dynamic_cast<eng::InputField*>(component);
        if (!field) continue;
        bool named = field->Owner().Name() == target ||
                     std::any_of(field->ChangeBindings.begin(), field->ChangeBindings.end(),
                                 [&](const eng::Binding& b) { return b.Name == target; });
        if (!named) continue;
        if (eng::IsDrawn(field->Owner())) return field;
        hidden = true;
    }
    why = "input field " + Quote(target) +
          (hidden ? " is not shown" : " is not in scene " + Quote(App().SceneName()));
    return nullptr;
}

Result GameDriver::Type(std::string_view target, std::string_view text) {
    if (Result r = EnsureScene(); !r) return r;
    std::string why;
    eng::InputField* field = FindInputField(target, why);
    if (!field) return Result::Fail(why);
    // The text goes in as user input at once, with no frame run; what the game does per frame in
    // answer needs a Frames or Run afterwards.
    field->SetTextFromUser(text);
    return Result::Done();
}

// The middle is tried first, then rings 40 units apart, so the point found lies on the nearest
// ring that has a free one. A point over nothing, or over an element outside any button, will do.
std::optional<eng::Vec2> GameDriver::FreePoint() {
    eng::World& world = App().GetWorld();
    const eng::Vec2 middle{CanvasWidth / 2, CanvasHeight / 2};
    auto free = [&](eng::Vec2 p) { return OnCanvas(p) && !HasButton(App().Ui().HitTest(world, p)); };
    if (free(middle)) return middle;
    // Square rings of grid points around the middle, each ring walked in a fixed order.
    const int rings = static_cast<int>(std::ceil(CanvasHeight / 2 / FreePointStep));
    for (int ring = 1; ring <= rings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Points inside the ring were tried by the smaller rings. Ring 1 starts at its top
                // left, (500, 920), and goes row by row; the fixed order gives the same tap for
                // the same screen.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const eng::Vec2 p{middle.x + dx * FreePointStep, middle.y + dy * FreePointStep};
                if (free(p)) return p;
            }
        }
    }
    return std::nullopt;
}

// ---- tester's shortcuts ------------------------------------------------------------

Result GameDriver::SetPref(std::string_view key, int32_t value) {
    if (key.empty()) return Result::Fail("a pref needs a key");
    // The store's answer is passed on, so a write that did not take shows up as a failed command
    // rather than as a puzzling check later.
    if (!session_.Store().SetInt(key, value))
        return Result::Fail("the store did not take the write of " + Quote(key));
    return Result::Done();
}

Result GameDriver::SetPref(std::string_view key, std::string_view value) {
    if (key.empty()) return Result::Fail("a pref needs a key");
    if (!session_.Store().SetString(key, value))
        return Result::Fail("the store did not take the write of " + Quote(key));
    return Result::Done();
}

Result GameDriver::SetField(std::string_view classDotField, std::string_view value) {
    const size_t dot = classDotField.find('.');
    if (dot == std::string_view::npos)
        return Result::Fail("a field is named Class.Field: " + Quote(classDotField));
    // The name is split at its first dot: "OrangeFight.Once" looks up the field Once of the class
    // OrangeFight.
    const eng::FieldInfo* field =
        eng::ClassFields::Find(classDotField.substr(0, dot), classDotField.substr(dot + 1));
    if (!field) return Result::Fail("no class-wide field " + Quote(classDotField));
    // When the text does not fit, the field's present value is read to tell its kind, so the
    // refusal can say what would have been accepted.
    if (!field->Write(value))
        return Result::Fail(Quote(value) + " is not " + KindName(field->Read()) + " for " +
                            Quote(classDotField));
    return Result::Done();
}

Result GameDriver::MoveClock(double hours) {
    // Negative hours are let through, so the clock can be moved back as well as forward.
    if (!std::isfinite(hours)) return Result::Fail("not a number of hours");
    session_.Clock().AddHours(hours);
    return Result::Done();
}

Result GameDriver::SetClock(const eng::DateTime& moment) {
    if (!eng::IsValid(moment)) return Result::Fail("not a moment of the calendar");
    session_.Clock().Set(moment);
    return Result::Done();
}

// ---- the scripted ad service -------------------------------------------------------

namespace {
// Runs `change` on the scripted ad service and passes on its Result. A dynamic_cast of null gives
// null, so one test catches both a missing service and one of another type; the message then tells
// them apart.
template <class Change>
Result OnScriptedAds(eng::Application& app, Change change) {
    auto* ads = dynamic_cast<eng::ScriptedRewardedVideoService*>(app.Ads());
    if (!ads)
        return Result::Fail(app.Ads() ? "the game runs with another ad service than the scripted one"
                                      : "the game runs without an ad service");
    return change(*ads);
}
}  // namespace

Result GameDriver::SetAdFill(bool fill) {
    return OnScriptedAds(App(), [&](eng::ScriptedRewardedVideoService& ads) {
        // The switch is set on the service at once and no frame is run; the same goes for the two
        // setters below.
        ads.Fill = fill;
        return Result::Done();
    });
}

Result GameDriver::SetAdShowWorks(bool works) {
    return OnScriptedAds(App(), [&](eng::ScriptedRewardedVideoService& ads) {
        ads.ShowWorks = works;
        return Result::Done();
    });
}

Result GameDriver::SetAdAutoClose(bool autoClose) {
    return OnScriptedAds(App(), [&](eng::ScriptedRewardedVideoService& ads) {
        ads.AutoClose = autoClose;
        return Result::Done();
    });
}

Result GameDriver::CloseAdVideo() {
    return OnScriptedAds(App(), [](eng::ScriptedRewardedVideoService& ads) {
        // The service's own answer decides the Result, so asking to close when nothing is showing
        // is reported as a failure.
        return ads.CloseVideo() ? Result::Done() : Result::Fail("no video is on screen");
    });
}

}  // namespace swapline::qa
