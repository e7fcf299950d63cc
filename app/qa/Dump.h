#pragma once
// The state dump: the game's observable state as one JSON object, the contract between the game
// and everything that checks it from outside (the QA runner's `dump` and `expect`, tests, bots).
//
// Fields, in this order:
//   frame, time (game seconds), realTime (real seconds since the start; both rounded to the
//   microsecond), timeScale, scene, clock (the game's clock as a date stamp),
//   prefs     every key of the store with its value,
//   state     {"Class": {"Field": value}} for every class-wide field of the classes that have a
//             component in the present scene (lists as arrays); and, after them, the single run's
//             own fields: Activations FillStep, ScoreRatio_Max, SpeedSlider (the gauge's drawn
//             fill), ExtraHearts and Shields (whether each icon made at start shows) and
//             ScoreColorBar (the alpha of each segment, purple to orange); OrangeFight
//             EnergyStep, Once, EnergyBar (the two ends' fills) and Fires (whether each end's fire
//             is in flight);
//             OrangeRewards RewardIndexes, RewardNumberText and shuffled_indexes while the fight
//             bar stands,
//   texts     object name -> content, for every drawn Text,
//   shown     names of the shown objects that matter to a player, each once:
//             - drawn UI elements (objects with a UiRect under a canvas that draws),
//             - objects carrying an Animator, or a Shape of kind Runner (the runner models),
//             - an object named "Pair" (the runner pair) and every object under it, unless its
//               name starts with "_" (a scene marks helpers of the pair that way),
//   buttons   {name, binding, argument, interactable} for each drawn button (its first binding),
//   anims     object name -> current state, for shown objects whose Animator plays one,
//   audio     {source, event, clip, volume} for what was played or stopped since the last dump,
//   log       log lines since the last dump,
//   objects   the number of live objects,
//   ads       the ad service's state: {initialized, readyAd (an answered ad waits to be shown),
//             videoOnScreen, requests, shows (calls so far)}; null when the game has no such service.
// Objects without a name are left out of texts, shown and anims; where names repeat, the first in
// hierarchy order (roots in creation order, then children depth first) stands for them all.

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "app/core/GameSession.h"

namespace eng {
class Object;
}

namespace swapline::qa {

using Json = nlohmann::ordered_json;

class Dump {
public:
    // The top-level fields, in the order they are written.
    static constexpr std::array<std::string_view, 16> Fields = {
        "frame", "time",  "realTime", "timeScale", "scene", "clock", "prefs",   "state",
        "texts", "shown", "buttons",  "anims",     "audio", "log",   "objects", "ads"};

    explicit Dump(GameSession& session);

    // The state now; audio and log hold what came since the last Take, and stay for the next one.
    Json Peek();
    // The state now, after which audio and log start again from empty: what `dump` prints.
    Json Take();
    // Take() as one line of JSON (texts that are not valid UTF-8 are shown with replacement marks).
    std::string TakeLine();

    static std::string ToLine(const Json& json);

private:
    struct Walk {
        Json* Texts;
        Json* Shown;
        Json* Buttons;
        Json* Anims;
    };
    Json Build();
    void Visit(const eng::Object& object, bool drawn, bool inPair, Walk& out);

    GameSession& session_;
    std::vector<std::string> log_;
    // Scratch of one build, kept for its capacity.
    std::unordered_set<std::string_view> seenTexts_, seenShown_, seenAnims_;
};

}  // namespace swapline::qa
