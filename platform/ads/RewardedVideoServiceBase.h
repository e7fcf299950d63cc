#pragma once
// What the local and the scripted rewarded-video services share: the rules a real ad network
// follows, with the places where they differ left to the implementation.
//
// Guarantees:
// - Every callback is delivered from Pump, never inside Initialize, Request or Show.
// - Initialize decides at once whether the service works (so a request right after it is served);
//   only its callback waits for the pump. A service that is not initialised refuses requests and
//   shows with an error.
// - A request is answered after AnswerDelaySeconds, with a fresh response id or a request error.
// - A show plays the ad of an answered, not yet shown response id; an unknown or stale id, a second
//   video while one is on screen, or a failing show ends in the show error, in the next pump. Only
//   a show that plays uses the ad up; after a failing one the same id can be tried again.
// - An accepted show goes opened, then rewarded only when the video played to its end, then closed:
//   every show ends in closed or error.
//
// The implementation decides: whether the key and zones have their form (InitializeProblem),
// whether a request finds an ad (RequestProblem), whether a show fails (ShowProblem), and how the
// video plays (PlayVideo, called by each pump while a show is under way, which moves the video on
// with Open, ReachEnd and Close).

#include <string>

#include "platform/RewardedVideoService.h"
#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AnsweredAds.h"

namespace eng {

// The service's state as the QA dump and tests see it.
struct RewardedVideoStatus {
    bool Initialized = false;
    bool Consent = false;
    bool ReadyAd = false;        // an answered ad waits to be shown
    bool VideoOnScreen = false;  // opened and not yet closed
    int Requests = 0;            // calls so far, answered or not
    int Shows = 0;
};

class RewardedVideoServiceBase : public RewardedVideoService {
public:
    void Initialize(const std::string& applicationKey, TextCallback onSuccess, TextCallback onFailure) final;
    void SetConsent(bool granted) final { consent_ = granted; }
    void Request(const std::string& zoneId, ResponseCallback onResponse, TextCallback onRequestError) final;
    void Show(const std::string& responseId, ShowCallbacks callbacks) final;
    void Pump(double realTimeSeconds) final;

    RewardedVideoStatus Status() const;

protected:
    enum class VideoPhase {
        None,     // nothing shown
        Opening,  // accepted; opens in the next pump
        Playing,  // on screen, not yet at its end
        Ended,    // on screen, played to its end
    };

    RewardedVideoServiceBase(std::string networkName, std::string responsePrefix);

    // "" when the key (and whatever else the service needs) is fine; else the reason.
    virtual std::string InitializeProblem(const std::string& applicationKey) = 0;
    // "" when the request finds an ad for the zone; else the request error's message.
    virtual std::string RequestProblem(const std::string& zoneId) = 0;
    virtual double AnswerDelaySeconds() const = 0;
    // "" when an accepted show plays; else the show error's message.
    virtual std::string ShowProblem() = 0;
    // Moves the video on; called by every pump while the phase is not None.
    virtual void PlayVideo(double realTimeSeconds) = 0;

    // Steps of the video, each delivering its callback at once (they run inside PlayVideo).
    void Open();      // Opening -> Playing: opened
    void ReachEnd();  // Playing -> Ended: rewarded
    void Close();     // Playing or Ended -> None: closed
    VideoPhase Phase() const { return phase_; }
    double Now() const { return now_; }

private:
    std::string networkName_;
    AdCallbackQueue calls_;
    AnsweredAds ads_;
    ShowCallbacks video_;  // the callbacks of the show under way
    std::string videoZone_;
    VideoPhase phase_ = VideoPhase::None;
    bool initialized_ = false;
    bool consent_ = false;
    int requests_ = 0;
    int shows_ = 0;
    double now_ = 0;  // real time of the last pump
};

}  // namespace eng
