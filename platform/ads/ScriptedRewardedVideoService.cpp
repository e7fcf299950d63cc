/*
 * Answers the base class's questions from four public switches: each problem hook returns an empty
 * string while its switch is on and an error text while it is off. PlayVideo moves a show along by
 * one phase per call, and closeAsked_ carries a CloseVideo request to it.
 */
#include "platform/ads/ScriptedRewardedVideoService.h"

namespace eng {

ScriptedRewardedVideoService::ScriptedRewardedVideoService()
    : RewardedVideoServiceBase("Scripted", "scripted") {}

bool ScriptedRewardedVideoService::CloseVideo() {
    if (Phase() == VideoPhase::None) return false;
    closeAsked_ = true;
    return true;
}

std::string ScriptedRewardedVideoService::InitializeProblem(const std::string& applicationKey) {
    lastKey_ = applicationKey;
    return InitializeWorks ? std::string() : "scripted initialise failure";
}

std::string ScriptedRewardedVideoService::RequestProblem(const std::string& zoneId) {
    lastZone_ = zoneId;
    return Fill ? std::string() : "scripted no fill";
}

std::string ScriptedRewardedVideoService::ShowProblem() {
    return ShowWorks ? std::string() : "scripted show error";
}

void ScriptedRewardedVideoService::PlayVideo(double /*realTimeSeconds*/) {
    switch (Phase()) {
        case VideoPhase::None:
            return;
        case VideoPhase::Opening:
            // A close asked for before the video opened waits until it is on screen.
            Open();
            return;
        case VideoPhase::Playing:
            // Tested before AutoClose, so a requested close skips ReachEnd even with AutoClose on.
            if (closeAsked_) break;
            if (!AutoClose) return;
            ReachEnd();
            break;
        case VideoPhase::Ended:
            break;
    }
    // Cleared on closing, so that an old request cannot cut the next show short.
    closeAsked_ = false;
    Close();
}

}  // namespace eng
