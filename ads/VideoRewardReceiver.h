#pragma once
// What a scene's controller does for the rewarded-video manager beside it: the three calls of a
// video reward. The menu's wheel (ChanceCircle) implements it for MenuRewardedVideoManager, the
// run's SceneManager for RewardedVideoManager; each manager finds it on its own object, so ads/
// never needs to know the layers above it.

namespace swapline {

class VideoRewardReceiver {
public:
    virtual void ActiveWaitPanel() = 0;  // show the dark background and the waiting panel
    virtual void SetNoAdsPanel() = 0;    // hide the waiting panel, show the no-ads panel
    virtual void OnReward() = 0;         // grant the reward (the extra spin, the continue)

protected:
    ~VideoRewardReceiver() = default;
};

}  // namespace swapline
