#pragma once
// Rewarded videos of the menu: the wheel's watch-video button asks for a zone-1 video, which is
// always requested afresh, shown 2 seconds later and, once closed, handed to the wheel as an extra
// spin. The steps are those of the run's RewardedVideoManager (RewardedVideoSteps); the menu's own
// points are whom it reports to and its zone ids.

#include <string>

#include "ads/RewardedVideoSteps.h"
#include "ads/VideoRewardReceiver.h"

namespace swapline {

class MenuRewardedVideoManager : public RewardedVideoSteps<MenuRewardedVideoManager> {
    ENG_COMPONENT(MenuRewardedVideoManager)
public:
    // The wheel (ChanceCircle) on the same object, looked up when the component wakes.
    VideoRewardReceiver* chanceCircle = nullptr;

    void Awake() override;
    void Start() override;

    // The wheel's watch-video button: request, 2 seconds, show. The menu never reads AdIsReady. A
    // press while a video is being fetched or shown starts nothing.
    void WaitToShowAds(int ZoneNum);

private:
    friend class RewardedVideoSteps<MenuRewardedVideoManager>;
    VideoRewardReceiver* Reporter() const { return chanceCircle; }
    // Zone 1 is the wheel's own; zone 2 is the run's fight zone, which the menu never requests.
    static const std::string& Zone1Id(const AdsSettings& ads) { return ads.ZoneMenu; }
    static const std::string& Zone2Id(const AdsSettings& ads) { return ads.ZoneFight; }
};

extern template class RewardedVideoSteps<MenuRewardedVideoManager>;

}  // namespace swapline
