#include "ads/RewardedVideoManager.h"

#include "platform/Application.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/RewardedVideoService.h"
#include "run/SceneManager.h"

namespace swapline {

namespace {
eng::RewardedVideoService* Service() {
    return eng::Application::HasCurrent() ? eng::Application::Current().Ads() : nullptr;
}
}  // namespace

void RewardedVideoManager::Awake() { sceneManager = GetComponent<SceneManager>(); }

void RewardedVideoManager::Start() {
    Counter = 0;
    AdIsReady = false;
}

void RewardedVideoManager::Request(int ZoneNum) {
    eng::RewardedVideoService* ads = Service();
    if (!ads) return;  // nothing can ever be ready
    eng::Handle<RewardedVideoManager> self(this);
    ads->Request(
        ZoneId(ZoneNum),
        [self](const std::string& zoneId, const std::string& responseId) {
            eng::Log::Write("on response" + zoneId);
            if (!self) return;
            _responseId = responseId;
            AdIsReady = true;
        },
        [self](const std::string& message) {
            eng::Log::Write("Error " + message);
            if (self) AdIsReady = false;
        });
}

void RewardedVideoManager::showAds(int ZoneNum) {
    if (sceneManager) sceneManager->ActiveWaitPanel();
    eng::RewardedVideoService* ads = Service();
    if (!ads) {
        if (sceneManager) sceneManager->SetNoAdsPanel();
        return;
    }
    const int required = VideosRequired(ZoneNum);
    eng::Handle<RewardedVideoManager> self(this);
    eng::RewardedVideoService::ShowCallbacks callbacks;
    callbacks.Opened = [](const std::string& zoneId) { eng::Log::Write("onOpenAd " + zoneId); };
    callbacks.Rewarded = [](const std::string& zoneId) { eng::Log::Write("onCloseAd " + zoneId); };
    callbacks.Closed = [self, required, ZoneNum](const std::string& zoneId) {
        eng::Log::Write("onReward " + zoneId);
        RewardedVideoManager* manager = self.Get();
        if (!manager) return;
        manager->Counter += 1;
        if (manager->Counter != required) {
            manager->StartSequence(manager->WaitToShowAnotherAds(ZoneNum));
            return;
        }
        manager->Counter = 0;
        if (manager->sceneManager) manager->sceneManager->OnReward();
    };
    callbacks.Error = [self](const std::string& message) {
        eng::Log::Write("onError " + message);
        RewardedVideoManager* manager = self.Get();
        if (manager && manager->sceneManager) manager->sceneManager->SetNoAdsPanel();
    };
    ads->Show(_responseId.Get(), std::move(callbacks));
}

eng::Sequence RewardedVideoManager::WaitToShowAnotherAds(int ZoneNum) {
    Request(ZoneNum);
    co_await eng::Wait(2);
    showAds(ZoneNum);
}

}  // namespace swapline
