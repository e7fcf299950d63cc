#pragma once
// Rewarded videos of the single run (scene "Level 1", beside SceneManager): a continue after the
// hearts ran out needs one closed video in zone 1, before the orange fight, and two in zone 2, from
// the start of the fight on (SceneManager.AdsVideoZoneIdNum). The steps are shared with the menu's
// MenuRewardedVideoManager (RewardedVideoSteps); the run's own points are whom it reports to and
// its zone ids. Without an ad service nothing is ever ready, and a show ends on the no-ads panel.

#include <string>

#include "ads/RewardedVideoSteps.h"
#include "ads/VideoRewardReceiver.h"

namespace swapline {

class RewardedVideoManager : public RewardedVideoSteps<RewardedVideoManager> {
    ENG_COMPONENT(RewardedVideoManager)
public:
    // The run's flow controller (SceneManager) on the same object, looked up when the component
    // wakes. Known only through what it receives, so that ads/ stays below run/.
    VideoRewardReceiver* sceneManager = nullptr;

    void Awake() override;
    void Start() override;

private:
    friend class RewardedVideoSteps<RewardedVideoManager>;
    VideoRewardReceiver* Reporter() const { return sceneManager; }
    // Zone 1 is the run's own; zone 2 is shared with the menu's zone 2.
    static const std::string& Zone1Id(const AdsSettings& ads) { return ads.ZoneContinue; }
    static const std::string& Zone2Id(const AdsSettings& ads) { return ads.ZoneFight; }
};

extern template class RewardedVideoSteps<RewardedVideoManager>;

}  // namespace swapline
