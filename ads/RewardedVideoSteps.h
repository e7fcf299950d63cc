#pragma once
// The steps both rewarded-video components take, written once: initialise the service when the
// scene starts, request an ad for a zone, show the ad the service answered with, count the closed
// videos and, when the zone's number is reached, hand the reward to the scene's controller.
//
// A component takes these steps by deriving from RewardedVideoSteps<Itself>; what differs between
// the two is what it names (each is a visible point of the component's class):
//   Reporter()                 whom it reports to: a VideoRewardReceiver (SceneManager in the
//                              run, the wheel in the menu);
//   Zone1Id(ads), Zone2Id(ads) its zone ids among the build settings.
// Each instantiation has its own class-wide AdIsReady and _responseId, under the component's name.
//
// Zone number 1 selects ZONE_ID_1 and earns the reward with one closed video; any other number
// selects ZONE_ID_2 and needs two. The reward follows the closed callback, not the rewarded one,
// so a video closed early counts. Counter survives a show error: the next closed video completes
// a broken two-video sequence.
//
// The service's callbacks reach the component through a liveness-checked handle: one that arrives
// after the scene ended still writes its log line and changes nothing else.

#include <string>

#include "platform/Application.h"
#include "platform/ClassField.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/RewardedVideoService.h"
#include "platform/Sequence.h"
#include "save/BuildSettings.h"

namespace swapline {

template <class Side>
class RewardedVideoSteps : public eng::Component {
public:
    // The last request was answered with an ad and no request error came after it.
    static inline eng::ClassField<bool> AdIsReady{Side::StaticClassName, "AdIsReady", false};
    // The last answered ad, passed back to the service to show it.
    static inline eng::ClassField<std::string> _responseId{Side::StaticClassName, "_responseId", ""};

    // Fixed per build; taken from the build settings when the component wakes, unless the scene set them.
    std::string ZONE_ID_1;
    std::string ZONE_ID_2;
    // Videos closed so far in the present show sequence.
    int Counter = 0;

    void Request(int ZoneNum);
    void showAds(int ZoneNum);

protected:
    static constexpr float SecondsBeforeAnotherShow = 2;

    // For the component's Awake and Start.
    void TakeZoneIds();
    void StartService();

    eng::Sequence WaitToShowAnotherAds(int ZoneNum);

private:
    static eng::RewardedVideoService* Service() {
        return eng::Application::HasCurrent() ? eng::Application::Current().Ads() : nullptr;
    }
    static int VideosRequired(int ZoneNum) { return ZoneNum == 1 ? 1 : 2; }
    const std::string& ZoneId(int ZoneNum) const { return ZoneNum == 1 ? ZONE_ID_1 : ZONE_ID_2; }
    Side& Self() { return static_cast<Side&>(*this); }
    void OnClosed(int ZoneNum);
    void OnShowError();
};

// ---- the steps ---------------------------------------------------------------------------------

template <class Side>
void RewardedVideoSteps<Side>::TakeZoneIds() {
    const AdsSettings& ads = ActiveSettings().Ads;
    if (ZONE_ID_1.empty()) ZONE_ID_1 = Side::Zone1Id(ads);
    if (ZONE_ID_2.empty()) ZONE_ID_2 = Side::Zone2Id(ads);
}

template <class Side>
void RewardedVideoSteps<Side>::StartService() {
    Counter = 0;
    AdIsReady = false;
    eng::RewardedVideoService* ads = Service();
    if (!ads) return;
    ads->Initialize(
        ActiveSettings().Ads.AppKey,
        [](const std::string& network) { eng::Log::Write(network + " Initialized Successfully."); },
        [](const std::string& error) { eng::Log::Write(error); });
    ads->SetConsent(true);
}

template <class Side>
void RewardedVideoSteps<Side>::Request(int ZoneNum) {
    eng::RewardedVideoService* ads = Service();
    if (!ads) return;  // nothing can ever be answered
    eng::Handle<RewardedVideoSteps> self(this);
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

template <class Side>
void RewardedVideoSteps<Side>::showAds(int ZoneNum) {
    if (auto* reporter = Self().Reporter()) reporter->ActiveWaitPanel();
    eng::RewardedVideoService* ads = Service();
    if (!ads) {
        OnShowError();
        return;
    }
    eng::Handle<RewardedVideoSteps> self(this);
    eng::RewardedVideoService::ShowCallbacks callbacks;
    callbacks.Opened = [](const std::string& zoneId) { eng::Log::Write("onOpenAd " + zoneId); };
    callbacks.Rewarded = [](const std::string& zoneId) { eng::Log::Write("onCloseAd " + zoneId); };
    callbacks.Closed = [self, ZoneNum](const std::string& zoneId) {
        eng::Log::Write("onReward " + zoneId);
        if (auto* steps = self.Get()) steps->OnClosed(ZoneNum);
    };
    callbacks.Error = [self](const std::string& message) {
        eng::Log::Write("onError " + message);
        if (auto* steps = self.Get()) steps->OnShowError();
    };
    ads->Show(_responseId.Get(), std::move(callbacks));
}

template <class Side>
void RewardedVideoSteps<Side>::OnClosed(int ZoneNum) {
    Counter += 1;
    if (Counter != VideosRequired(ZoneNum)) {
        StartSequence(WaitToShowAnotherAds(ZoneNum));
        return;
    }
    Counter = 0;
    if (auto* reporter = Self().Reporter()) reporter->OnReward();
}

template <class Side>
void RewardedVideoSteps<Side>::OnShowError() {
    if (auto* reporter = Self().Reporter()) reporter->SetNoAdsPanel();
}

template <class Side>
eng::Sequence RewardedVideoSteps<Side>::WaitToShowAnotherAds(int ZoneNum) {
    Request(ZoneNum);
    co_await eng::Wait(SecondsBeforeAnotherShow);
    showAds(ZoneNum);
}

}  // namespace swapline
