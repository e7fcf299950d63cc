#pragma once
// Drives a game session the way a player would: frames of real time, fingers on the screen, presses
// of the buttons that are drawn, typing into input fields; and, as a tester's shortcuts, writes to
// the store, class-wide fields and the clock. The headless runner's script commands map one to one
// onto these operations, and game tests use them directly (tests/support/GameFixture).
//
// Rules:
// - Every operation returns a Result; a refusal carries the reason and changes nothing.
// - Positions are canvas units (1080x1920, origin top left).
// - Tap and Press take two frames: the finger comes down and is seen for one frame, then lifts and
//   the lift is seen in the next frame (so a click has fired when they return). TouchDown, TouchUp,
//   Hold and Release only report the finger; the next frame sees it.
// - The fingers the driver picks never share a frame with the lift of a finger under the same id, so
//   a press or hold right after a release (or after the computer player lets go) is not lost. A hold
//   of a button released since the last frame keeps the released finger down instead: no frame has
//   seen it lift, and the button stays held without a release and a new press.
// - A scene loaded through LoadScene starts with the time scale at 1, as the game's own loads do.
// - Press and Hold aim at the centre of a drawn, interactable button found by its object's name or
//   by a binding "Class.Operation" (with its argument when one is given), and refuse when another
//   element lies on top of that point: a player could not press it either.
// - The first operation that needs a scene loads the driver's first scene if none is loaded yet.
// - Once the game has asked to quit, no more frames run.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/GameSession.h"
#include "platform/Handle.h"
#include "platform/Math.h"

namespace eng {
class Button;
class InputField;
}  // namespace eng

namespace swapline::qa {

struct Result {
    std::string Error;  // empty when the operation was done

    bool Ok() const { return Error.empty(); }
    explicit operator bool() const { return Ok(); }
    static Result Done() { return {}; }
    static Result Fail(std::string why) { return {std::move(why)}; }
};

class GameDriver {
public:
    static constexpr int FirstDriverFinger = 100;  // ids the driver picks; scripts use 0..99
    static constexpr int MaxScriptFinger = 99;

    explicit GameDriver(GameSession& session, int fps = 60, std::string firstScene = "Menu");

    GameSession& Session() { return session_; }
    eng::Application& App() { return session_.App(); }
    int Fps() const { return fps_; }

    // Scenes
    Result EnsureScene();                     // loads the first scene when none is loaded
    Result LoadScene(std::string_view name);  // at once, ending the scene before

    // Time
    Result Frames(int64_t count);
    Result Run(double seconds);  // whole frames covering that much real time

    // Fingers and buttons
    Result Tap();  // at a point that holds no button
    Result Tap(float x, float y);
    Result TouchDown(int fingerId, float x, float y);
    Result TouchUp(int fingerId);
    Result Press(std::string_view target, std::string_view arg = {});
    Result Hold(std::string_view target, std::string_view arg = {});
    Result Release(std::string_view target);
    Result Type(std::string_view target, std::string_view text);

    // A tap in two halves, for a player whose tap may span commands (the computer player in a script
    // that runs a frame at a time): the first half puts a finger down and runs the frame that sees
    // it, EndTap lifts it and runs the frame that sees the lift; back to back they are Tap and Press.
    // LiftTap only reports the lift (the next frame sees it). One tap is under way at a time.
    Result BeginTap();  // at a point that holds no button
    Result BeginPress(std::string_view target, std::string_view arg = {});
    Result EndTap();
    Result LiftTap();
    bool TapBegun() const { return tapFinger_ >= 0; }

    // Tester's shortcuts
    Result SetPref(std::string_view key, int32_t value);
    Result SetPref(std::string_view key, std::string_view value);
    Result SetField(std::string_view classDotField, std::string_view value);
    Result MoveClock(double hours);
    Result SetClock(const eng::DateTime& moment);
    // The scripted ad service's switches; refused when the game runs with another ad service.
    Result SetAdFill(bool fill);
    Result SetAdShowWorks(bool works);
    Result SetAdAutoClose(bool autoClose);
    Result CloseAdVideo();  // the video on screen closes in the next frame

    // Lookups shared with tests.
    // The drawn button that Press would aim at, or null with the reason.
    eng::Button* FindButton(std::string_view target, std::string_view arg, std::string& why);
    eng::InputField* FindInputField(std::string_view target, std::string& why);
    // A point of the screen where a finger would touch no button, searched outward from the middle.
    std::optional<eng::Vec2> FreePoint();

private:
    // Entries are kept when released (FingerId -1) and taken again by the next hold.
    struct HeldFinger {
        int FingerId = -1;
        std::string Target;         // as the hold named it
        eng::ObjectId ButtonOwner;  // the button's object, while it lives
        int Lifting = -1;           // after a release: the finger that lifted, and from which button
        eng::ObjectId LiftingFrom;
    };

    Result OneFrame();
    Result TapAt(eng::Vec2 point);
    Result BeginTapAt(eng::Vec2 point);
    int FreeDriverFinger();
    bool FingerIsDown(int fingerId) const;

    GameSession& session_;
    int fps_;
    std::string firstScene_;
    std::vector<int> scriptFingers_;   // down through TouchDown
    int tapFinger_ = -1;               // down through BeginTap or BeginPress, until the tap ends
    std::vector<HeldFinger> held_;     // resting on buttons through Hold
    std::vector<eng::UiRect*> drawn_;  // FindButton's look at the screen, kept for the next one
};

}  // namespace swapline::qa
