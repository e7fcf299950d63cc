#pragma once
// Rewarded videos of the single run: fetches a video for a zone and shows it, counting the closed
// videos until the zone's number is reached (1 for zone 1, 2 for any other), then hands the
// reward to SceneManager.OnReward. Without an ad service nothing is ever ready, and a show leads
// straight to the no-ads panel.
//
// Callbacks of the service arrive on the frame loop; each one finds this component through a
// liveness-checked handle, so a callback that comes after the scene ended does nothing.

#include <string>

#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace swapline {

class SceneManager;

class RewardedVideoManager : public eng::Component {
    ENG_COMPONENT(RewardedVideoManager)
public:
    static inline eng::ClassField<bool> AdIsReady{"RewardedVideoManager", "AdIsReady", false};
    static inline eng::ClassField<std::string> _responseId{"RewardedVideoManager", "_responseId", ""};

    // The service's zone ids (build settings).
    std::string ZONE_ID_1;
    std::string ZONE_ID_2;

    SceneManager* sceneManager = nullptr;
    int Counter = 0;

    void Awake() override;
    void Start() override;

    void Request(int ZoneNum);
    void showAds(int ZoneNum);

private:
    const std::string& ZoneId(int ZoneNum) const { return ZoneNum == 1 ? ZONE_ID_1 : ZONE_ID_2; }
    static int VideosRequired(int ZoneNum) { return ZoneNum == 1 ? 1 : 2; }
    eng::Sequence WaitToShowAnotherAds(int ZoneNum);
};

}  // namespace swapline
