/*
 * On waking it finds the wheel and its zone ids, on start it readies the service, and a button
 * press runs a whole request-wait-show sequence.
 */
#include "ads/MenuRewardedVideoManager.h"

namespace swapline {

template class RewardedVideoSteps<MenuRewardedVideoManager>;

void MenuRewardedVideoManager::Awake() {
    chanceCircle = GetComponent<VideoRewardReceiver>();
    TakeZoneIds();
}

void MenuRewardedVideoManager::Start() { StartService(); }

void MenuRewardedVideoManager::WaitToShowAds(int ZoneNum) { StartShowSequence(ZoneNum); }

}  // namespace swapline
