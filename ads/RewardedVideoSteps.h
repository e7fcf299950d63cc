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
// One show sequence at a time. A sequence is under way from its start (the menu's button, or the
// run's show) until it ends in the reward or a show error; meanwhile neither a second start nor a
// show from outside is taken. A rewarded sequence also spends the requests made before its end: a
// show that comes before the next request is the tail of a second tap made while the first video
// was being fetched (the run fetches and shows 2 seconds later on its own), and is not taken
// either. A show error spends nothing, so the player can try the same ad again.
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
    // Shows the last answered ad, unless a show sequence is under way or a rewarded one has spent
    // every request so far (then nothing happens but a log line).
    void showAds(int ZoneNum);

    // From a sequence's start until its reward or show error.
    bool ShowUnderWay() const { return underWay_; }

protected:
    static constexpr float SecondsBeforeAnotherShow = 2;

    // For the component's Awake and Start.
    void TakeZoneIds();
    void StartService();

    // A whole sequence: request afresh, wait SecondsBeforeAnotherShow, show. False, and nothing
    // started, while another one is under way.
    bool StartShowSequence(int ZoneNum);

    eng::Sequence WaitToShowAnotherAds(int ZoneNum);

private:
    static eng::RewardedVideoService* Service() {
        return eng::Application::HasCurrent() ? eng::Application::Current().Ads() : nullptr;
    }
    static int VideosRequired(int ZoneNum) { return ZoneNum == 1 ? 1 : 2; }
    const std::string& ZoneId(int ZoneNum) const { return ZoneNum == 1 ? ZONE_ID_1 : ZONE_ID_2; }
    Side& Self() { return static_cast<Side&>(*this); }
    // The show itself, for a sequence that is already under way.
    void Show(int ZoneNum);
    void OnClosed(int ZoneNum);
    void OnShowError();

    bool underWay_ = false;
    int requestsMade_ = 0;
    // requestsMade_ when the last sequence earned its reward; -1 before any.
    int requestsSpent_ = -1;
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
    // Counted even without a service: the show that follows it is a new attempt all the same.
    requestsMade_ += 1;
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
    if (underWay_) {
        eng::Log::Write("Show refused: a video sequence is under way");
        return;
    }
    if (requestsMade_ == requestsSpent_) {
        eng::Log::Write("Show refused: its video was fetched for a sequence that was rewarded already");
        return;
    }
    underWay_ = true;
    Show(ZoneNum);
}

template <class Side>
bool RewardedVideoSteps<Side>::StartShowSequence(int ZoneNum) {
    if (underWay_) {
        eng::Log::Write("Show refused: a video sequence is under way");
        return false;
    }
    underWay_ = true;
    StartSequence(WaitToShowAnotherAds(ZoneNum));
    return true;
}

template <class Side>
void RewardedVideoSteps<Side>::Show(int ZoneNum) {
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
    underWay_ = false;
    requestsSpent_ = requestsMade_;
    if (auto* reporter = Self().Reporter()) reporter->OnReward();
}

template <class Side>
void RewardedVideoSteps<Side>::OnShowError() {
    underWay_ = false;
    if (auto* reporter = Self().Reporter()) reporter->SetNoAdsPanel();
}

template <class Side>
eng::Sequence RewardedVideoSteps<Side>::WaitToShowAnotherAds(int ZoneNum) {
    Request(ZoneNum);
    co_await eng::Wait(SecondsBeforeAnotherShow);
    Show(ZoneNum);
}

}  // namespace swapline
