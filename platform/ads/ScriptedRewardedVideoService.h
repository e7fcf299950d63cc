#pragma once
// A rewarded-video service that does what a test or a QA script tells it, one pump at a time.
//
// - Initialize works unless InitializeWorks is false (then it fails with "scripted initialise failure").
// - A request is answered in the next pump: with an ad while Fill is on, else with a request error.
// - A show is refused in the next pump while ShowWorks is off, and like any service's for an unknown or
//   stale response id. An accepted show opens in the next pump; with AutoClose on it plays to its end
//   and closes in the pump after that (rewarded, then closed). With AutoClose off it stays on screen
//   until CloseVideo, which closes it in the next pump: early, so with closed but no rewarded.
// No chance is involved, so the game's random draws stay as they were.

#include <string>

#include "platform/ads/RewardedVideoServiceBase.h"

namespace eng {

class ScriptedRewardedVideoService : public RewardedVideoServiceBase {
public:
    bool InitializeWorks = true;
    bool Fill = true;
    bool ShowWorks = true;
    bool AutoClose = true;

    ScriptedRewardedVideoService();

    // Asks the video on screen (or about to open) to close; false when there is none.
    bool CloseVideo();
    // The application key that the last Initialize was given.
    const std::string& LastKey() const { return lastKey_; }
    const std::string& LastRequestedZone() const { return lastZone_; }

protected:
    std::string InitializeProblem(const std::string& applicationKey) override;
    std::string RequestProblem(const std::string& zoneId) override;
    double AnswerDelaySeconds() const override { return 0; }
    std::string ShowProblem() override;
    void PlayVideo(double realTimeSeconds) override;

private:
    std::string lastKey_;
    std::string lastZone_;
    bool closeAsked_ = false;
};

}  // namespace eng
