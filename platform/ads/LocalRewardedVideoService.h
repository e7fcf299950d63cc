#pragma once
// The rewarded-video service of the desktop game: no network, a stand-in video over the game.
//
// - Initialize checks the application key (70 lowercase letters) and every configured zone id (24
//   lowercase hexadecimal digits); a value out of form fails it with the reason.
// - A request for a configured zone is answered after RequestDelaySeconds; it finds an ad with the
//   chance FillRate, else it gets a request error. A request for any other zone id is an error.
// - A show fails with the chance ShowFailureRate. Otherwise a full-screen canvas goes up over the
//   game (SortOrder 10000, so it draws above every scene canvas and takes every touch) with a
//   countdown of VideoSeconds; at its end the video is watched (rewarded) and a close button
//   appears. A small button closes the video early; that still ends the show with closed, but with
//   no rewarded. A scene load that takes the stand-in away closes the video the same way.
// - Chance is drawn from the application's generator (eng::Random), so runs repeat by seed; a rate
//   of 0 or 1 draws nothing and leaves the game's draws as they were.
// - The countdown runs in real time, like a video: a stopped game clock does not stop it.

#include <memory>
#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/ads/RewardedVideoServiceBase.h"

namespace eng {

class Object;
class Text;
class World;

class LocalRewardedVideoService : public RewardedVideoServiceBase {
public:
    struct Zone {
        std::string Name;  // the setting it comes from, for messages
        std::string Id;
    };
    struct Options {
        std::vector<Zone> Zones;
        double FillRate = 1.0;
        double ShowFailureRate = 0.0;
        double RequestDelaySeconds = 1.0;
        double VideoSeconds = 5.0;
    };

    // Names of the stand-in's objects, for tests and the QA runner.
    static constexpr const char* OverlayName = "LocalAdVideo";
    static constexpr const char* CountdownName = "LocalAdCountdown";
    static constexpr const char* CloseEarlyName = "LocalAdCloseEarly";
    static constexpr const char* CloseName = "LocalAdClose";
    static constexpr int OverlaySortOrder = 10000;

    explicit LocalRewardedVideoService(Options options);
    ~LocalRewardedVideoService() override;

    const Options& Settings() const { return options_; }

protected:
    std::string InitializeProblem(const std::string& applicationKey) override;
    std::string RequestProblem(const std::string& zoneId) override;
    double AnswerDelaySeconds() const override { return options_.RequestDelaySeconds; }
    std::string ShowProblem() override;
    void PlayVideo(double realTimeSeconds) override;

private:
    static bool Chance(double rate);
    void BuildOverlay();
    void RemoveOverlay();
    void ShowCountdown(double realTimeSeconds);

    Options options_;
    Handle<Object> overlay_;
    Handle<Text> countdown_;
    Handle<Object> closeEarly_;
    Handle<Object> close_;
    World* overlayWorld_ = nullptr;
    double endsAt_ = 0;
    int shownSeconds_ = -1;
    // Set by the stand-in's buttons; shared so that a button outliving the service writes nowhere harmful.
    std::shared_ptr<bool> closeAsked_ = std::make_shared<bool>(false);
};

}  // namespace eng
