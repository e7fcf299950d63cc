/*
 * Builds a small fixed scene in code and records what happens in it. Callbacks on the buttons and
 * the input field add to one shared record behind Probe::Seen, and the Probe component adds the
 * pref it reads at its start and the touches it sees in each update. Tests drive the scene and
 * then read that record. Building the scene empties the record first, so it tells only of the
 * latest build.
 */
#include "tests/app/ProbeScene.h"

#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Shape.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "save/PrefsStore.h"

namespace swapline::testing {

namespace {

// Makes a child of parent with a rectangle around centre, measured from the canvas's top left
// corner. The object is returned so that the caller can add what it should be: a text, a button or
// nothing more.
eng::Object& Element(eng::World& world, const char* name, eng::Object& parent, eng::Vec2 centre,
                     eng::Vec2 size) {
    eng::Object& object = world.Create(name, &parent);
    object.Add<eng::UiRect>().Place({0, 0}, centre, size);
    return object;
}

// Makes a 200x100 button whose click is recorded as the binding, followed by a space and the
// argument if there is one: "Probe.Buy" with "0" is recorded as "Probe.Buy 0". It returns the
// button, and callers reach the object through Owner().
eng::Button& ClickButton(eng::World& world, const char* name, eng::Object& parent, eng::Vec2 centre,
                         const char* binding, std::string arg = "") {
    eng::Object& object = Element(world, name, parent, centre, {200, 100});
    std::string call = arg.empty() ? binding : std::string(binding) + " " + arg;
    // The lambda holds its own copy of call, because the local string is gone by the time a click
    // comes.
    return object.Add<eng::Button>().OnClick(
        binding, [call] { Probe::Seen().Calls.push_back(call); }, arg);
}

}  // namespace

Probe::Record& Probe::Seen() {
    // Made at the first call and kept until the process ends, so the record outlives the scene and
    // even the session that filled it.
    static Record record;
    return record;
}

void Probe::Start() { Seen().StartPref = Prefs().GetInt("ProbeStart"); }

void Probe::Update() {
    // MaxTouches is a high mark over all frames, while Began gains an entry for each touch found
    // in its first phase.
    Record& record = Seen();
    const int count = eng::Input::TouchCount();
    if (count > record.MaxTouches) record.MaxTouches = count;
    for (int i = 0; i < count; ++i) {
        eng::Touch touch = eng::Input::GetTouch(i);
        if (touch.Phase == eng::TouchPhase::Began) record.Began.push_back(touch);
    }
}

void RegisterProbeScene(eng::Application& app) { app.RegisterScene(ProbeSceneName, BuildProbeScene); }

void BuildProbeScene(eng::World& world) {
    // Runs before any object exists, so the pref that Start stores later is not wiped. StartPref
    // goes back to -1 here.
    Probe::Seen() = {};

    eng::Object& canvas = world.Create("Canvas");
    canvas.Add<eng::Canvas>();
    // The rectangle spans the whole canvas, so it is taken out of touch handling.
    canvas.Add<eng::UiRect>().Stretch().RaycastTarget = false;

    eng::Object& title = Element(world, "Title", canvas, {540, 100}, {600, 100});
    title.Add<eng::Text>().Content = "Swap!";
    title.Get<eng::UiRect>()->RaycastTarget = false;

    // Replaces the 200x100 that ClickButton has just set.
    ClickButton(world, "PlayButton", canvas, {540, 300}, "Probe.Play").Owner().Get<eng::UiRect>()->SizeDelta =
        {300, 120};
    ClickButton(world, "BuyRow0", canvas, {300, 500}, "Probe.Buy", "0");
    ClickButton(world, "BuyRow1", canvas, {780, 500}, "Probe.Buy", "1");
    ClickButton(world, "Locked", canvas, {540, 700}, "Probe.Locked").Interactable = false;
    ClickButton(world, "Covered", canvas, {540, 900}, "Probe.Covered");
    // Measures 400x200 around the same centre as the 200x100 button, so it hides the button
    // completely. It keeps its RaycastTarget setting, unlike the title, so that it stands in the
    // way of touches.
    Element(world, "Cover", canvas, {540, 900}, {400, 200});  // later siblings draw on top
    ClickButton(world, "Hidden", canvas, {540, 1000}, "Probe.Hidden").Owner().SetActive(false);

    eng::Object& speed = Element(world, "SpeedButton", canvas, {540, 1500}, {300, 200});
    speed.Add<eng::Button>()
        .OnPress("Probe.SpeedUp", [] { Probe::Seen().Calls.push_back("Probe.SpeedUp"); })
        .OnRelease("Probe.SpeedDown", [] { Probe::Seen().Calls.push_back("Probe.SpeedDown"); });

    eng::Object& quit = Element(world, "QuitButton", canvas, {900, 1800}, {200, 100});
    // Looks up the application at the moment of the click and adds nothing to the record.
    quit.Add<eng::Button>().OnClick("Probe.Quit", [] { eng::Application::Current().Quit(); });

    eng::Object& code = Element(world, "CodeField", canvas, {540, 1200}, {600, 100});
    auto& field = code.Add<eng::InputField>();
    field.CharacterLimit = 10;
    // Holding the field by reference works because the callback belongs to that same field. Each
    // change stores the whole text, not just the new character.
    field.OnChange("Probe.OnCodeChanged", [&field] { Probe::Seen().Codes.push_back(field.Text()); });

    eng::Object& unnamed = Element(world, "", canvas, {540, 1300}, {100, 100});
    unnamed.Add<eng::Text>().Content = "no name";
    unnamed.Get<eng::UiRect>()->RaycastTarget = false;

    eng::Object& off = world.Create("Off Canvas");
    // Only drawing is switched off; the canvas and its children stay active, unlike "Hidden"
    // above.
    off.Add<eng::Canvas>().DrawEnabled = false;
    off.Add<eng::UiRect>().Stretch().RaycastTarget = false;
    Element(world, "OffText", off, {100, 100}, {100, 100}).Add<eng::Text>().Content = "not drawn";
    Element(world, "OffButton", off, {100, 300}, {100, 100}).Add<eng::Button>().OnClick("Probe.Off", [] {});

    eng::Object& pair = world.Create("Pair");
    eng::Object& runner = world.Create("Red Runner", &pair);
    runner.Add<eng::Shape>().Kind = eng::ShapeKind::Runner;
    auto& animator = runner.Add<eng::Animator>();
    animator.AddPose("Run In Place", eng::Pose::Run);
    // Has to match the name given to AddPose in the line before.
    animator.DefaultState = "Run In Place";
    world.Create("Marker", &pair);
    world.Create("_Helper", &pair);

    eng::Object& probe = world.Create("Probe");
    probe.Add<Probe>();
    probe.Add<eng::AudioSource>();
}

}  // namespace swapline::testing
