#include "ads/RewardedVideoManager.h"

#include "run/SceneManager.h"

namespace swapline {

template class RewardedVideoSteps<RewardedVideoManager>;

void RewardedVideoManager::Awake() {
    sceneManager = GetComponent<SceneManager>();
    TakeZoneIds();
}

void RewardedVideoManager::Start() { StartService(); }

}  // namespace swapline
