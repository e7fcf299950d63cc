/*
 * Feeds hand-built SDL events to an InputRouter and checks which touches and button callbacks come
 * out of the Application behind it. The helpers fill in an event and hand it over through Send,
 * while Frame runs one application step and then the router's own follow-up. Touches and button
 * callbacks are therefore checked after a Frame, but edits to a focused text field show as soon as
 * the event is sent. Window points count in pixels of the 540x960 window and touches in canvas
 * units, twice as many: window (270, 480) is canvas (540, 960). The last test checks the key table
 * by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/sdl/InputRouter.h"
#include "platform/sdl/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiRect.h"

namespace eng::sdl {
namespace {

// A 540x960 window: half the canvas's size, no bars.
class InputRouterTest : public ::testing::Test {
protected:
    // The root rect stretches over the whole canvas, so it is taken out of raycasting; otherwise
    // it could itself be what a touch on free ground hits.
    InputRouterTest() : app_(Application::Services{}), box_(540, 960) {
        canvas_ = &app_.GetWorld().Create("Canvas");
        canvas_->Add<Canvas>();
        canvas_->Add<UiRect>().Stretch().RaycastTarget = false;
    }

    // Makes a 200x200 button around a centre given in canvas units, so {540, 1700} covers x 440 to
    // 640 and y 1600 to 1800. Press, release and click all append to the one log, which lets a
    // test compare their order across several buttons. The callbacks keep the log's pointer, so
    // the log must live as long as the button can still fire. The argument tells apart buttons
    // that share a binding.
    Button& AddButton(std::string_view name, Vec2 centre, std::string binding, std::vector<std::string>* log,
                      std::string arg = "") {
        Object& o = app_.GetWorld().Create(name, canvas_);
        o.Add<UiRect>().Place({0, 0}, centre, {200, 200});
        o.Add<Image>();
        Button& button = o.Add<Button>();
        // An owned copy, because the callbacks outlive this call and the view's characters may
        // not.
        std::string label(name);
        button.OnClick(
            binding, [log, label] { log->push_back(label + " click"); }, arg);
        button.OnPress(
            binding, [log, label] { log->push_back(label + " press"); }, arg);
        button.OnRelease(
            binding, [log, label] { log->push_back(label + " release"); }, arg);
        return button;
    }

    void Send(const SDL_Event& e) { router_.Handle(e, app_, box_); }
    // The application goes first so that it sees this frame's touches before the router does its
    // follow-up. A lifted finger is still listed as Ended after this returns and is gone after the
    // next call.
    void Frame() {
        app_.Frame(1.0 / 60);
        router_.AfterFrame(app_);
    }
    // Only the scancode is filled in, so the router has to go by the key's position and not by its
    // character.
    void Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat ? 1 : 0;
        Send(e);
    }
    // Motion and button events are different members of the SDL_Event union, so the type decides
    // which one to fill. The last argument is the mouse's id; SDL_TOUCH_MOUSEID there marks an
    // event that SDL made up from a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
        }
        Send(e);
    }
    // SDL gives finger positions as fractions of the window, not in pixels: x 0.25 is pixel 135 of
    // 540 and canvas x 270.
    void FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Send(e);
    }
    const std::vector<Touch>& Touches() { return app_.GetInput().Touches(); }

    Application app_;
    // Passed along with each event, so a test can swap in another window size halfway.
    Letterbox box_;
    Object* canvas_ = nullptr;
    InputRouter router_;
    std::vector<std::string> log_;
};

TEST_F(InputRouterTest, TheMouseIsFingerZeroInCanvasUnits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].FingerId, InputRouter::MouseFinger);
    EXPECT_EQ(Touches()[0].Position, (Vec2{540, 960}));
    EXPECT_EQ(Touches()[0].Phase, TouchPhase::Began);
    // 300 window pixels are 600 canvas units. The finger keeps its entry while its phase goes from
    // Began to Moved to Ended, and the entry is gone one frame after Ended.
    Mouse(SDL_MOUSEMOTION, 300, 480);
    Frame();
    EXPECT_EQ(Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(Touches()[0].Position.x, 600);
    Mouse(SDL_MOUSEBUTTONUP, 300, 480);
    Frame();
    EXPECT_EQ(Touches()[0].Phase, TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(Touches().empty());
}

TEST_F(InputRouterTest, MovesWithoutAPressAndClicksOnTheBarsAreNoFingers) {
    Mouse(SDL_MOUSEMOTION, 100, 100);
    Frame();
    EXPECT_TRUE(Touches().empty());
    // The canvas stays 540 pixels wide in a 1000 pixel window, which leaves (1000 - 540) / 2 = 230
    // on each side. Pixel 500 is then canvas (500 - 230) * 2 = 540.
    box_ = Letterbox(1000, 960);  // bars at x < 230 and x >= 770
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 480);
    Frame();
    EXPECT_TRUE(Touches().empty());
    // The release of a press that never became a finger must not stop the next press from
    // counting.
    Mouse(SDL_MOUSEBUTTONUP, 100, 480);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 480);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].Position, (Vec2{540, 960}));
}

TEST_F(InputRouterTest, TouchesAreFingersOfTheirOwnAndTheirMouseEchoIsIgnored) {
    FingerEvent(SDL_FINGERDOWN, 777, 0.25f, 0.5f);
    // The same touch told again as a mouse press, at pixel 135 = 0.25 * 540. If it counted, the
    // list would hold three fingers instead of two.
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 480, SDL_TOUCH_MOUSEID);
    FingerEvent(SDL_FINGERDOWN, 888, 0.75f, 0.5f);
    Frame();
    ASSERT_EQ(Touches().size(), 2u);
    // SDL's own ids, 777 and 888, are replaced by small slot numbers given out from 1, which keeps
    // them apart from the mouse's finger.
    EXPECT_EQ(Touches()[0].FingerId, 1);
    EXPECT_EQ(Touches()[0].Position, (Vec2{270, 960}));
    EXPECT_EQ(Touches()[1].FingerId, 2);
    FingerEvent(SDL_FINGERUP, 777, 0.25f, 0.5f);
    Frame();
    EXPECT_EQ(Touches()[0].Phase, TouchPhase::Ended);
    EXPECT_EQ(Touches()[1].Phase, TouchPhase::Stationary);
    Frame();
    // The freed slot serves the next touch.
    FingerEvent(SDL_FINGERDOWN, 999, 0.5f, 0.5f);
    Frame();
    // The new touch stands last in the list, behind 888 which is still down, although its slot
    // number is the lower one.
    EXPECT_EQ(Touches().back().FingerId, 1);
}

// The finger on the speed button lifts and, before the next frame, another touches the pause button:
// the touch slot just freed serves the new touch, and its tap is not lost.
TEST_F(InputRouterTest, ATapThatTakesTheSlotOfAFingerLiftingInTheSameFrameIsNotLost) {
    AddButton("SpeedButton", {540, 1700}, "CameraController.SpeedUp", &log_);
    AddButton("PauseButton", {980, 100}, "SceneManager.Pause", &log_);
    // Dividing by the canvas size turns canvas units into SDL's fractions, so the finger lands on
    // the button's centre.
    FingerEvent(SDL_FINGERDOWN, 5, 0.5f, 1700.0f / 1920);
    Frame();
    Frame();
    // No Frame between the two events: slot 1 is freed and wanted again before the application has
    // seen the lift.
    FingerEvent(SDL_FINGERUP, 5, 0.5f, 1700.0f / 1920);
    FingerEvent(SDL_FINGERDOWN, 6, 980.0f / 1080, 100.0f / 1920);
    Frame();
    FingerEvent(SDL_FINGERUP, 6, 980.0f / 1080, 100.0f / 1920);
    // One finger cannot end and begin in the same frame, so the second tap needs further frames to
    // play out its press, release and click.
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(log_,
              (std::vector<std::string>{"SpeedButton press", "SpeedButton release", "SpeedButton click",
                                        "PauseButton press", "PauseButton release", "PauseButton click"}));
}

// The key acts through an ordinary touch placed at the button's centre, so the button goes through
// the same press, release and click as under a real finger.
TEST_F(InputRouterTest, SpaceRestsAFingerOnTheSpeedButtonWhileHeld) {
    AddButton("SpeedButton", {540, 1700}, "CameraController.SpeedUp", &log_);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"SpeedButton press"}));
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].Position, (Vec2{540, 1700}));
    Key(SDL_SCANCODE_SPACE, true, /*repeat=*/true);  // auto-repeat adds no finger
    // A click while Space is held is a second finger, as on a phone.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 300);
    Frame();
    ASSERT_EQ(Touches().size(), 2u);
    EXPECT_EQ(Touches()[1].FingerId, InputRouter::MouseFinger);
    Key(SDL_SCANCODE_SPACE, false);
    Frame();
    EXPECT_EQ(log_.back(), "SpeedButton click");
}

// Tries three ways for a button to be out of reach: inactive, not interactable and covered. Each
// try ends with a key-up, so that the next key-down is a fresh press and not a key still held.
TEST_F(InputRouterTest, AKeyWithoutItsButtonOnScreenDoesNothing) {
    Button& speed = AddButton("SpeedButton", {540, 1700}, "CameraController.SpeedUp", &log_);
    speed.Owner().SetActive(false);
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(Touches().empty());
    Key(SDL_SCANCODE_SPACE, false);

    speed.Owner().SetActive(true);
    speed.Interactable = false;
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(Touches().empty());
    Key(SDL_SCANCODE_SPACE, false);

    // Covered by a panel: out of reach for a key as for a finger.
    speed.Interactable = true;
    // Created after the button on the same canvas and stretched over all of it, so it lies on top
    // and takes the hit.
    Object& panel = app_.GetWorld().Create("Panel", canvas_);
    panel.Add<UiRect>().Stretch();
    panel.Add<Image>();
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(Touches().empty());
    EXPECT_TRUE(log_.empty());
}

// One key serves two bindings: it finds the pause button while that is on screen and the resume
// button once the pause button is inactive. The click comes with the key's release, hence a frame
// for each half of the keystroke.
TEST_F(InputRouterTest, EscapePausesAndOnThePausePanelResumes) {
    Button& pause = AddButton("PauseButton", {980, 100}, "SceneManager.Pause", &log_);
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_EQ(log_.back(), "PauseButton click");

    pause.Owner().SetActive(false);
    AddButton("ResumeButton", {540, 900}, "SceneManager.Resume", &log_);
    Key(SDL_SCANCODE_ESCAPE, true);
    Frame();
    Key(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_EQ(log_.back(), "ResumeButton click");
}

// Both buttons have the same binding, so only the argument can lead a key to the right one: Down
// to "1", Up to "0".
TEST_F(InputRouterTest, TheFightKeysPressTheFightButtonOfTheirEnd) {
    AddButton("FireFar", {300, 1700}, "OrangeFight.PlayerFire", &log_, "0");
    AddButton("FireNear", {780, 1700}, "OrangeFight.PlayerFire", &log_, "1");
    Key(SDL_SCANCODE_DOWN, true);
    Frame();
    // One key's release and the other's press fall into the same frame. The log must still show
    // the first button's whole tap before the second one's press.
    Key(SDL_SCANCODE_DOWN, false);
    Key(SDL_SCANCODE_UP, true);
    Frame();
    Key(SDL_SCANCODE_UP, false);
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"FireNear press", "FireNear release", "FireNear click",
                                              "FireFar press", "FireFar release", "FireFar click"}));
}

TEST_F(InputRouterTest, TheSwapKeyTapsFreeGround) {
    AddButton("Big", {540, 1150}, "X.Y", &log_);  // over the first place a free tap would try
    Key(SDL_SCANCODE_LEFT, true);
    Frame();
    ASSERT_EQ(Touches().size(), 1u);
    // Asks the UI what lies at the chosen point instead of expecting fixed coordinates, so the
    // router may try its places in another order without breaking this test.
    EXPECT_EQ(app_.Ui().ButtonAt(app_.GetWorld(), Touches()[0].Position), nullptr);
    EXPECT_TRUE(log_.empty());
    Key(SDL_SCANCODE_LEFT, false);
    Frame();
    EXPECT_EQ(Touches()[0].Phase, TouchPhase::Ended);
}

// Two fingers are down, one from a key and one from the mouse, when the focus goes. The log's
// order matters: the speed button has to be let go before the pause button is pressed.
TEST_F(InputRouterTest, LosingFocusLiftsEveryFingerAndPressesPauseWithoutATouch) {
    AddButton("PauseButton", {980, 100}, "SceneManager.Pause", &log_);
    AddButton("SpeedButton", {540, 1700}, "CameraController.SpeedUp", &log_);
    Key(SDL_SCANCODE_SPACE, true);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 300);
    Frame();
    ASSERT_EQ(Touches().size(), 2u);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();  // the held fingers lift; then the pause button acts, as a tap on it would
    EXPECT_EQ(log_,
              (std::vector<std::string>{"SpeedButton press", "SpeedButton release", "SpeedButton click",
                                        "PauseButton press", "PauseButton release", "PauseButton click"}));
    for (const Touch& t : Touches()) EXPECT_EQ(t.Phase, TouchPhase::Ended);
    Frame();
    // No finger came down for it: a touch at index 0 would swap the runners.
    EXPECT_TRUE(Touches().empty());
    // The key's release, when the window hears it after all, changes nothing.
    Key(SDL_SCANCODE_SPACE, false);
    Mouse(SDL_MOUSEBUTTONUP, 270, 300);
    Frame();
    EXPECT_TRUE(Touches().empty());
}

TEST_F(InputRouterTest, LosingFocusOutsideARunPressesNothing) {
    // The button is on screen but cannot be used, so the focus loss has nothing to press. The
    // second frame would show a press that was only put off.
    AddButton("PauseButton", {980, 100}, "SceneManager.Pause", &log_).Interactable = false;
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Send(focus);
    Frame();
    Frame();
    EXPECT_TRUE(log_.empty());
    EXPECT_TRUE(Touches().empty());
}

TEST_F(InputRouterTest, TypingGoesToTheFocusedFieldAndKeysStayLetters) {
    AddButton("SpeedButton", {540, 1700}, "CameraController.SpeedUp", &log_);
    Object& o = app_.GetWorld().Create("CodeInput", canvas_);
    // The field spans canvas x 140 to 940 and y 740 to 860; the click at window (270, 400) is
    // canvas (540, 800), its centre.
    o.Add<UiRect>().Place({0, 0}, {540, 800}, {800, 120});
    InputField& field = o.Add<InputField>();
    field.CharacterLimit = 10;
    field.IntegerOnly = true;
    int changes = 0;
    field.OnChange("Shop.OnInputChanged", [&changes] { ++changes; });

    Mouse(SDL_MOUSEBUTTONDOWN, 270, 400);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, 270, 400);
    Frame();
    ASSERT_TRUE(field.Focused);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL keeps the typed text in a fixed array inside the event, so it is copied in with a bound
    // and a terminating zero.
    std::snprintf(text.text.text, sizeof(text.text.text), "12a3");
    Send(text);
    // The letter is dropped and the digits around it stay. No Frame is needed, since the text goes
    // straight to the field.
    EXPECT_EQ(field.Text(), "123");
    Key(SDL_SCANCODE_BACKSPACE, true);
    EXPECT_EQ(field.Text(), "12");
    Key(SDL_SCANCODE_BACKSPACE, true, true);  // held down, it goes on deleting
    EXPECT_EQ(field.Text(), "1");
    Key(SDL_SCANCODE_BACKSPACE, false);
    // The typed piece counts as one change although it brought three digits; the two backspaces
    // make the other two.
    EXPECT_EQ(changes, 3);
    Key(SDL_SCANCODE_SPACE, true);  // a letter while typing, not the speed button
    Frame();
    EXPECT_TRUE(log_.empty());
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_RETURN, true);
    EXPECT_FALSE(field.Focused);

    // A finger elsewhere takes the focus away.
    field.Focused = true;
    // Window (100, 900) is canvas (200, 1800), which is below the field and left of the speed
    // button.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 900);
    Frame();
    EXPECT_FALSE(field.Focused);
}

TEST(KeyBindings, EveryKeyIsListedOnceAndEachButtonKeyNamesABinding) {
    auto table = KeyBindings::Table();
    ASSERT_FALSE(table.empty());
    for (size_t i = 0; i < table.size(); ++i) {
        // Compares addresses, not contents: if a key stood in two rows, the lookup could return
        // only one of them and the other row would fail here.
        EXPECT_EQ(KeyBindings::ForKey(table[i].Key), &table[i]) << table[i].Purpose;
        EXPECT_FALSE(table[i].Purpose.empty());
        for (const KeyTarget& target : table[i].Targets)
            EXPECT_NE(target.Binding.find('.'), std::string_view::npos);
    }
    EXPECT_LE(table.size(), 32u);  // the router's held-key flags
    EXPECT_EQ(KeyBindings::ForKey(SDL_SCANCODE_Z), nullptr);
    ASSERT_EQ(KeyBindings::FocusLossTargets().size(), 1u);
    EXPECT_EQ(KeyBindings::FocusLossTargets()[0].Binding, "SceneManager.Pause");
}

}  // namespace
}  // namespace eng::sdl
