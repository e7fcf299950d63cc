#pragma once
// What the menu's controller of the wheel does for MenuRewardedVideoManager beside it: the three
// calls of a video spin. ChanceCircle implements it; the manager finds it on its own object.

namespace swapline {

class VideoRewardReceiver {
public:
    virtual void ActiveWaitPanel() = 0;  // show the dark background and the waiting panel
    virtual void SetNoAdsPanel() = 0;    // hide the waiting panel, show the no-ads panel
    virtual void OnReward() = 0;         // grant the extra spin

protected:
    ~VideoRewardReceiver() = default;
};

}  // namespace swapline
