/*
 * Binds the shared video steps to the run: receiver and zone ids on waking, service on start.
 */
#include "ads/RewardedVideoManager.h"

namespace swapline {

template class RewardedVideoSteps<RewardedVideoManager>;

void RewardedVideoManager::Awake() {
    sceneManager = GetComponent<VideoRewardReceiver>();
    TakeZoneIds();
}

void RewardedVideoManager::Start() { StartService(); }

}  // namespace swapline
