// User interface: placement of rectangles, hit testing, buttons and input fields.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::CallLog;
using test::Frame60;
using test::Scripted;

// Drives the touch path end to end: a finger event goes into the application's input, a frame
// handles it, and the buttons' callbacks append lines to a log that is compared in full, so a
// missing, extra or misplaced event fails. Placement, hit testing and text filtering are asked
// directly, without a frame. Each case gets a fresh application with an empty scene and one
// canvas, and the helpers build elements in the current world. Expected numbers are in canvas
// units on a 1080 x 1920 canvas, with the origin at the top left and y growing downwards.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene has to be loaded before the canvas is made, because MakeCanvas builds in
        // World::Current().
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
        canvas = &MakeCanvas("Canvas");
    }
    // Canvases with equal sort orders stack by the order they are made in, so the order of calls
    // matters to the hit tests.
    Object& MakeCanvas(std::string_view name, int sortOrder = 0) {
        Object& o = World::Current().Create(name);
        o.Add<Canvas>().SortOrder = sortOrder;
        return o;
    }
    // The position is where the element's centre lands, measured from the anchor point in the
    // parent's rect. With anchor (0, 0), position (350, 350) and size (100, 100) it covers
    // 300..400 both ways.
    UiRect& Element(std::string_view name, Object& parent, Vec2 anchor, Vec2 position, Vec2 size) {
        Object& o = World::Current().Create(name, &parent);
        return o.Add<UiRect>().Place(anchor, position, size);
    }
    // A 200x200 button centred at the point, logging its events under its name.
    Button& MakeButton(std::string_view name, Vec2 centre, Object* parent = nullptr) {
        // The centre counts from the parent's top left corner, so for a button on a panel it is
        // not a canvas position.
        UiRect& rect = Element(name, parent ? *parent : *canvas, {0, 0}, centre, {200, 200});
        Button& button = rect.Owner().Add<Button>();
        // The callbacks run in later frames, when the characters behind the view may be gone, so
        // each one captures its own copy of the name.
        const std::string n(name);
        button.OnPress("Test.Press", [this, n] { log.push_back(n + ".Press"); })
            .OnRelease("Test.Release", [this, n] { log.push_back(n + ".Release"); })
            .OnClick(
                "Test.Click", [this, n] { log.push_back(n + ".Click"); }, n);
        return button;
    }
    // The press and the lift go into separate frames, so the button is held across a frame
    // boundary. Both events are in the log when this returns.
    void Tap(Vec2 point) {
        app.GetInput().FingerDown(1, point);
        app.Frame(Frame60);
        app.GetInput().FingerUp(1);
        app.Frame(Frame60);
    }
    // Declared before the application and so destroyed after it: the button callbacks that the
    // application's world holds write here.
    CallLog log;
    Application app{{}};
    // Null until SetUp has run. It belongs to the loaded scene's world, so it must not be used
    // after another scene load.
    Object* canvas = nullptr;
};

// The cases are filled in by position, so a change in the order of these fields silently changes
// their meaning wherever the types still fit.
struct RectCase {
    const char* Name;
    Vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
    Rect Expected;
};
// GoogleTest prints the parameter of a failing case through this operator; without it the message
// would show raw bytes. It must stay in the type's own namespace to be found.
std::ostream& operator<<(std::ostream& out, const RectCase& c) { return out << c.Name; }

class RectPlacement : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(RectPlacement, FollowsAnchorsPivotAndSize) {
    const RectCase& c = GetParam();
    // The element lies directly on the canvas object, so its anchors are fractions of the full
    // 1080 x 1920 area.
    UiRect& rect = World::Current().Create("Element", canvas).Add<UiRect>();
    // The fields are set one by one because Place takes a single anchor, while the stretched cases
    // need the two anchors to differ.
    rect.AnchorMin = c.AnchorMin;
    rect.AnchorMax = c.AnchorMax;
    rect.Pivot = c.Pivot;
    rect.AnchoredPosition = c.Position;
    rect.SizeDelta = c.SizeDelta;
    const Rect r = rect.CanvasRect();
    EXPECT_FLOAT_EQ(r.X, c.Expected.X);
    EXPECT_FLOAT_EQ(r.Y, c.Expected.Y);
    EXPECT_FLOAT_EQ(r.Width, c.Expected.Width);
    EXPECT_FLOAT_EQ(r.Height, c.Expected.Height);
}

// The size is the anchor span times the parent's size, plus SizeDelta; the pivot then says which
// point of the box sits at the anchor plus the position. Stretched with inset: 1080 - 20 = 1060
// wide, centred on 540, so X is 540 - 530 = 10. Pivot offsets the box: the right edge lies at 540
// + 10 = 550, so X is 550 - 100 = 450, and with the pivot at the top Y stays 960.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        RectCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 200}, {490, 860, 100, 200}},
        RectCase{"top left corner", {0, 0}, {0, 0}, {0, 0}, {20, 30}, {100, 50}, {20, 30, 100, 50}},
        RectCase{"bottom right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50}},
        RectCase{
            "stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 1060, 1880}},
        RectCase{
            "bar across the middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, 80}, {0, 960, 1080, 80}},
        RectCase{"pivot offsets the box",
                 {0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {1, 0},
                 {10, 0},
                 {100, 100},
                 {450, 960, 100, 100}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so the spaces
        // are replaced: "top left corner" becomes "top_left_corner". The results must also differ
        // from each other.
        std::string name = info.param.Name;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

// The filler shrinks the panel by 10 on each side, giving 110, 210 and 380 x 280, though an object
// without a rect stands between them. The corner's anchor is the panel's top right (500, 200); its
// centre is then (475, 225), and half its size less gives (450, 200).
TEST_F(UiTest, ChildRectsArePlacedInTheirParentsRect) {
    UiRect& panel = Element("Panel", *canvas, {0, 0}, {300, 350}, {400, 300});  // 100..500 x 200..500
    Object& group = World::Current().Create("Group", &panel.Owner());  // no rect: passes its parent's on
    UiRect& filler = World::Current().Create("Filler", &group).Add<UiRect>().Stretch(10);
    UiRect& corner = Element("Corner", panel.Owner(), {1, 0}, {-25, 25}, {50, 50});
    const Rect f = filler.CanvasRect();
    EXPECT_FLOAT_EQ(f.X, 110);
    EXPECT_FLOAT_EQ(f.Y, 210);
    EXPECT_FLOAT_EQ(f.Width, 380);
    EXPECT_FLOAT_EQ(f.Height, 280);
    const Rect c = corner.CanvasRect();
    EXPECT_FLOAT_EQ(c.X, 450);
    EXPECT_FLOAT_EQ(c.Y, 200);
}

TEST_F(UiTest, HitTestPicksTheTopmostDrawnTarget) {
    // The fixture's canvas was made first; sorted higher, it is still on top of the later one.
    canvas->Get<Canvas>()->SortOrder = 5;
    UiRect& popup = Element("Popup", *canvas, {0, 0}, {350, 350}, {100, 100});  // 300..400
    Object& hud = MakeCanvas("Hud", 0);
    UiRect& back = Element("Back", hud, {0, 0}, {500, 500}, {400, 400});    // 300..700
    UiRect& front = Element("Front", hud, {0, 0}, {600, 600}, {200, 200});  // 500..700, later: on top
    UiRect& label = Element("Label", front.Owner(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    label.RaycastTarget = false;  // a text on top lets touches through

    UiSystem& ui = app.Ui();
    World& world = World::Current();
    // The label covers this point too and is drawn over the front element, but it is no raycast
    // target, so the hit falls through to the front.
    EXPECT_EQ(ui.HitTest(world, {600, 600}), &front);
    EXPECT_EQ(ui.HitTest(world, {400, 600}), &back);
    // The popup and the back element both cover this point; the canvas's sort order decides before
    // the order of creation does.
    EXPECT_EQ(ui.HitTest(world, {350, 350}), &popup);
    EXPECT_EQ(ui.HitTest(world, {100, 100}), nullptr);

    // Of two canvases sorted alike, the later one is on top.
    Object& toast = MakeCanvas("Toast", 0);
    // Covers 640..660 both ways, inside the front element, so the two canvases compete for the
    // point.
    UiRect& message = Element("Message", toast, {0, 0}, {650, 650}, {20, 20});
    EXPECT_EQ(ui.HitTest(world, {650, 650}), &message);
    // Hidden again so that the checks below see the front and back elements without it.
    toast.SetActive(false);

    front.Owner().SetActive(false);
    EXPECT_EQ(ui.HitTest(world, {600, 600}), &back);
    // Switching off the canvas's drawing takes its elements out of the hit test while their
    // objects stay active, so the point goes to the canvas below.
    canvas->Get<Canvas>()->DrawEnabled = false;
    EXPECT_EQ(ui.HitTest(world, {350, 350}), &back);
}

TEST_F(UiTest, PressReleaseAndClickFollowTheFinger) {
    MakeButton("Play", {540, 960});
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Play.Press"}));
    // A frame with the finger resting: the full log below shows that holding does not repeat the
    // press.
    app.Frame(Frame60);
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Play.Press", "Play.Release", "Play.Click"}));
}

struct FingerPath {
    const char* Name;
    // Each point gets its own frame, so the button sees the finger at every stop and not just at
    // the last one.
    std::vector<Vec2> MovesBeforeLifting;
    bool Clicks;
};
std::ostream& operator<<(std::ostream& out, const FingerPath& c) { return out << c.Name; }

class ClickWhenLifted : public UiTest, public ::testing::WithParamInterface<FingerPath> {};

TEST_P(ClickWhenLifted, OnlyWhenTheFingerLiftsOverTheButton) {
    MakeButton("Play", {540, 960});
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    for (Vec2 p : GetParam().MovesBeforeLifting) {
        app.GetInput().FingerMove(1, p);
        app.Frame(Frame60);
    }
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    // The release comes wherever the finger lifts; the click is added only when it lifts over the
    // button.
    const CallLog expected = GetParam().Clicks ? CallLog{"Play.Press", "Play.Release", "Play.Click"}
                                               : CallLog{"Play.Press", "Play.Release"};
    EXPECT_EQ(log, expected);
}

// The button covers 440..640 by 860..1060, so (600, 1000) is still on it and (540, 1300) is below
// it. OutAndBack shows that leaving does not cancel the click: only the place of the lift counts.
INSTANTIATE_TEST_SUITE_P(Paths, ClickWhenLifted,
                         ::testing::Values(FingerPath{"Still", {}, true},
                                           FingerPath{"WithinTheButton", {{600, 1000}}, true},
                                           FingerPath{"Outside", {{540, 1300}}, false},
                                           FingerPath{"OutAndBack", {{540, 1300}, {540, 960}}, true},
                                           FingerPath{"OverAnotherSpot", {{10, 10}}, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UiTest, PanelShieldsTheButtonBelow) {
    MakeButton("Play", {540, 960});
    // Made after the button and so drawn over it, covering 240..840 by 660..1260. It has no
    // callbacks of its own; being a raycast target is enough to stop the touch.
    UiRect& panel = Element("Panel", *canvas, {0, 0}, {540, 960}, {600, 600});
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
    panel.Owner().SetActive(false);
    Tap({540, 960});
    EXPECT_EQ(log, (CallLog{"Play.Press", "Play.Release", "Play.Click"}));
}

// A modal panel waits for an answer: only its own buttons take presses, wherever the finger lands,
// and of two modal panels the one drawn on top rules, on whichever canvas it lies.
TEST_F(UiTest, AModalPanelLetsOnlyItsOwnButtonsBePressed) {
    MakeButton("Beside", {150, 150});  // off the panels
    UiRect& offer = Element("Offer", *canvas, {0, 0}, {540, 960}, {600, 600});
    offer.Modal = true;
    MakeButton("Pay", {300, 200}, &offer.Owner());
    // The panel's top left is (240, 660), so this comes to (540, 860). It is kept as a canvas
    // point because the later taps reuse it while other panels come and go.
    const Vec2 pay = offer.Owner().FindChild("Pay")->Get<UiRect>()->CanvasRect().Center();
    UiSystem& ui = app.Ui();
    World& world = World::Current();

    Tap({150, 150});
    EXPECT_TRUE(log.empty()) << "a button the panel does not cover";
    EXPECT_EQ(ui.HitTest(world, {150, 150}), &offer);
    EXPECT_EQ(ui.HitTest(world, {1000, 1800}), &offer) << "nothing there: the panel takes it";
    Tap(pay);
    EXPECT_EQ(log, (CallLog{"Pay.Press", "Pay.Release", "Pay.Click"}));

    // A modal panel on a canvas drawn above takes over, even where it covers nothing of the first.
    log.clear();
    // Sort order 5 puts this canvas above the fixture's, which has 0.
    Object& top = MakeCanvas("Top", 5);
    // Covers 340..740 by 200..400, well clear of the pay button at (540, 860), so a refused tap
    // there can only come from the panel being modal.
    UiRect& pause = Element("Pause", top, {0, 0}, {540, 300}, {400, 200});
    pause.Modal = true;
    MakeButton("Resume", {200, 100}, &pause.Owner());
    Tap(pay);
    EXPECT_TRUE(log.empty());
    Tap(pause.Owner().FindChild("Resume")->Get<UiRect>()->CanvasRect().Center());
    EXPECT_EQ(log, (CallLog{"Resume.Press", "Resume.Release", "Resume.Click"}));

    // A modal panel no longer drawn gives the screen back.
    log.clear();
    // With the upper panel gone, the first one rules again, so its button answers. Only after that
    // one is hidden too does the button beside it take a press.
    top.Get<Canvas>()->DrawEnabled = false;
    Tap(pay);
    offer.Owner().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(log, (CallLog{"Pay.Press", "Pay.Release", "Pay.Click", "Beside.Press", "Beside.Release",
                            "Beside.Click"}));
    EXPECT_EQ(ui.HitTest(world, {1000, 1800}), nullptr);
}

// A finger already down when a modal panel comes up lifts as ever: the panel only takes new presses.
TEST_F(UiTest, AButtonHeldWhenAModalPanelComesUpStillReleases) {
    // Covers 1600..1800 in height while the offer ends at 1260, so the panel could interfere only
    // through being modal, not by covering the button.
    MakeButton("Speed", {540, 1700});
    UiRect& offer = Element("Offer", *canvas, {0, 0}, {540, 960}, {600, 600});
    offer.Modal = true;
    offer.Owner().SetActive(false);
    app.GetInput().FingerDown(1, {540, 1700});
    app.Frame(Frame60);
    // Shown between the press and the lift with no frame in between, so the same frame meets the
    // new panel and the lifted finger. The lift goes to the button that took the press, not to
    // what a new press would hit.
    offer.Owner().SetActive(true);
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Speed.Press", "Speed.Release", "Speed.Click"}));
}

TEST_F(UiTest, ButtonsOnAPanelAreTouchedThroughIt) {
    UiRect& panel = Element("Panel", *canvas, {0, 0}, {540, 960}, {600, 600});
    MakeButton("Close", {300, 300}, &panel.Owner());  // at the panel's top left + (300, 300)
    const Rect r = panel.Owner().FindChild("Close")->Get<UiRect>()->CanvasRect();
    Tap(r.Center());
    EXPECT_EQ(log, (CallLog{"Close.Press", "Close.Release", "Close.Click"}));
    // A child element of the button (its label, its icon) presses the button too.
    log.clear();
    // The icon lies on top of the button and takes the hit itself; the press then goes to the
    // button it is a child of.
    Element("Icon", *panel.Owner().FindChild("Close"), {0.5f, 0.5f}, {0, 0}, {50, 50});
    Tap(r.Center());
    EXPECT_EQ(log, (CallLog{"Close.Press", "Close.Release", "Close.Click"}));
}

TEST_F(UiTest, NonInteractableButtonTakesNoPressAndStillShields) {
    MakeButton("Below", {540, 960});
    // Same place as the other button but made later, so it is the one on top.
    Button& locked = MakeButton("Locked", {540, 960});
    locked.Interactable = false;
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
    // Null, not the button below: the search stops at the topmost target even when that one cannot
    // be pressed.
    EXPECT_EQ(app.Ui().ButtonAt(World::Current(), {540, 960}), nullptr);
}

TEST_F(UiTest, ButtonMadeNonInteractableWhileHeldReleasesWithoutClick) {
    Button& play = MakeButton("Play", {540, 960});
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    // Whether the button may click is decided at the lift, not at the press. The release still
    // comes, so whatever began on the press can end, and the hold is cleared.
    play.Interactable = false;
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Play.Press", "Play.Release"}));
    EXPECT_FALSE(play.IsHeld());
}

TEST_F(UiTest, CanvasWithDrawingOffIsNotTouchable) {
    MakeButton("Play", {540, 960});
    canvas->Get<Canvas>()->DrawEnabled = false;
    Tap({540, 960});
    EXPECT_TRUE(log.empty());
    canvas->Get<Canvas>()->DrawEnabled = true;
    Tap({540, 960});
    EXPECT_EQ(log, (CallLog{"Play.Press", "Play.Release", "Play.Click"}));
}

TEST_F(UiTest, CanvasSwitchedOffWhileHeldGivesNoClick) {
    MakeButton("Play", {540, 960});
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    // Switched off with no frame before the lift, so the button must be found undrawn when the
    // lift itself is handled.
    canvas->Get<Canvas>()->DrawEnabled = false;
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Play.Press"})) << "nor a release: the button is off the screen";
}

// A button taken off the screen while a finger rests on it does nothing when that finger lifts: the
// game has moved on from what it was pressed for. Shown again before the lift, it releases as ever.
// Either way it lets go of the finger and takes the next press.
TEST_F(UiTest, AButtonNoLongerDrawnWhenItsFingerLiftsNeitherReleasesNorClicks) {
    struct Case {
        const char* Name;
        bool HideObject;  // else the canvas's drawing is switched off
        bool ShownAgainBeforeTheLift;
        // The log up to and including the lift; the tap that follows is checked separately.
        CallLog Expected;
    };
    const Case cases[] = {
        {"hidden", true, false, {"Speed.Press"}},
        {"canvas off", false, false, {"Speed.Press"}},
        {"hidden and shown again", true, true, {"Speed.Press", "Speed.Release", "Speed.Click"}},
        {"canvas off and on again", false, true, {"Speed.Press", "Speed.Release", "Speed.Click"}},
    };
    for (const Case& c : cases) {
        log.clear();
        // The cases share one fixture, so each starts from an empty log and a drawn canvas.
        canvas->Get<Canvas>()->DrawEnabled = true;
        Button& speed = MakeButton("Speed", {540, 1700});
        app.GetInput().FingerDown(1, {540, 1700});
        app.Frame(Frame60);
        auto show = [&](bool shown) {
            if (c.HideObject)
                speed.Owner().SetActive(shown);
            else
                canvas->Get<Canvas>()->DrawEnabled = shown;
        };
        show(false);
        // A whole frame passes while the button is off the screen. The cases that show it again
        // therefore prove that such a frame does not drop the hold.
        app.Frame(Frame60);
        if (c.ShownAgainBeforeTheLift) show(true);
        app.GetInput().FingerUp(1);
        app.Frame(Frame60);
        EXPECT_EQ(log, c.Expected) << c.Name;
        // Checked for the silent cases too: a button that skips its release must still let go of
        // the finger.
        EXPECT_FALSE(speed.IsHeld()) << c.Name;

        // Cases that stayed hidden need this, or the tap below would miss the button. For the
        // others it changes nothing.
        show(true);
        log.clear();
        Tap({540, 1700});
        EXPECT_EQ(log, (CallLog{"Speed.Press", "Speed.Release", "Speed.Click"}))
            << "pressed again: " << c.Name;
        World::Remove(&speed.Owner());
        // The removal takes effect within this frame, so the next case's button is alone at this
        // point.
        app.Frame(Frame60);
    }
}

TEST_F(UiTest, FingerOnAButtonIsStillATouch) {
    MakeButton("Speed", {540, 960});
    // Starts at -1 so that a reader that never ran cannot be mistaken for one that saw no touches.
    int touchesSeen = -1;
    World::Current().Create("Reader").Add<Scripted>().OnUpdate = [&] { touchesSeen = Input::TouchCount(); };
    app.Frame(Frame60);
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    EXPECT_EQ(touchesSeen, 1);
    EXPECT_EQ(log, (CallLog{"Speed.Press"}));
}

TEST_F(UiTest, ButtonRemovedWhileHeldIsForgotten) {
    Button& play = MakeButton("Play", {540, 960});
    app.GetInput().FingerDown(1, {540, 960});
    app.Frame(Frame60);
    World::Remove(&play.Owner());
    // The button is freed during this frame, so the reference to it must not be used from here on.
    app.Frame(Frame60);
    // Put under the resting finger before it lifts: a button that did not take the press must get
    // neither a release nor a click from it.
    MakeButton("Other", {540, 960});
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Play.Press"}));
}

TEST_F(UiTest, TwoFingersOnTwoButtons) {
    MakeButton("Left", {200, 1700});
    MakeButton("Right", {880, 1700});
    app.GetInput().FingerDown(1, {200, 1700});
    app.GetInput().FingerDown(2, {880, 1700});
    app.Frame(Frame60);
    // The second finger lifts first, which shows that each finger is matched to its button by its
    // id and not by the order of the presses.
    app.GetInput().FingerUp(2);
    app.Frame(Frame60);
    app.GetInput().FingerUp(1);
    app.Frame(Frame60);
    EXPECT_EQ(log, (CallLog{"Left.Press", "Right.Press", "Right.Release", "Right.Click", "Left.Release",
                            "Left.Click"}));
}

struct FieldCase {
    const char* Name;
    // Zero means no limit. The limit counts characters of the kept text, not bytes.
    int Limit;
    bool IntegerOnly;
    const char* Typed;
    const char* Kept;
};
std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.Name; }

class FieldFilter : public UiTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldFilter, KeepsWhatTheFieldAccepts) {
    const FieldCase& c = GetParam();
    InputField& field = World::Current().Create("Field", canvas).Add<InputField>();
    field.CharacterLimit = c.Limit;
    field.IntegerOnly = c.IntegerOnly;
    field.SetTextFromUser(c.Typed);
    EXPECT_EQ(field.Text(), c.Kept);
}

// Filtering comes before the limit: "a1b2c3d4" with limit 3 gives "123", where cutting first would
// leave only "1". In the UTF-8 cases the limit of 3 keeps five bytes and the limit of 2 keeps
// four, since the accented letter takes two bytes and the last sign three. The "b" stands in a
// string of its own because it is a hex digit and would otherwise be read as part of the escape
// before it.
INSTANTIATE_TEST_SUITE_P(Cases, FieldFilter,
                         ::testing::Values(FieldCase{"NoLimit", 0, false, "any text at all",
                                                     "any text at all"},
                                           FieldCase{"CutAtTheLimit", 3, false, "12345", "123"},
                                           FieldCase{"DigitsOnly", 0, true, "1a2b3", "123"},
                                           FieldCase{"LeadingMinus", 0, true, "-12", "-12"},
                                           FieldCase{"MinusOnlyInFront", 0, true, "1-2-", "12"},
                                           FieldCase{"OneMinus", 0, true, "--5", "-5"},
                                           FieldCase{"NothingNumeric", 0, true, "abc", ""},
                                           FieldCase{"LimitCountsKeptCharacters", 3, true, "a1b2c3d4", "123"},
                                           FieldCase{"NoControlCharacters", 0, false, "ab\tc\n\x7f", "abc"},
                                           FieldCase{"LimitCountsCharactersNotBytes", 3, false,
                                                     "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},
                                           FieldCase{"NeverCutsACharacter", 2, false,
                                                     "a\xE2\x82\xAC"
                                                     "b",
                                                     "a\xE2\x82\xAC"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UiTest, InputFieldChangeEventFiresOnlyOnAChange) {
    InputField& field = World::Current().Create("Field", canvas).Add<InputField>();
    field.IntegerOnly = true;
    std::vector<std::string> seen;
    // The callback reads the field itself, so the new text must already be stored when the event
    // fires.
    field.OnChange("Test.Changed", [&] { seen.push_back(field.Text()); });
    field.SetTextFromUser("12");
    field.SetTextFromUser("12");
    field.SetTextFromUser("12x");  // filtered to what it already holds
    // Changes the text without an event, so "99" is missing from the list. The "7" after it
    // differs from what is held and is reported.
    field.SetTextWithoutNotify("99");
    field.SetTextFromUser("7");
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "7"}));
}

}  // namespace
}  // namespace eng
