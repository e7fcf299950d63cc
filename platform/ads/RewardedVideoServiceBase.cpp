/*
 * Runs the protocol shared by the services: it keeps the clock, the queue of owed callbacks, the
 * answered ads and the phase of the current video. Initialize, Request and Show decide their
 * outcome immediately and queue the callbacks for it, while an accepted show only sets the phase
 * to Opening. Pump then delivers what is due and lets the derived class advance the video, whose
 * steps call the game directly.
 */
#include "platform/ads/RewardedVideoServiceBase.h"

namespace eng {

RewardedVideoServiceBase::RewardedVideoServiceBase(std::string networkName, std::string responsePrefix)
    : networkName_(std::move(networkName)), ads_(std::move(responsePrefix)) {}

void RewardedVideoServiceBase::Initialize(const std::string& applicationKey, TextCallback onSuccess,
                                          TextCallback onFailure) {
    const std::string problem = InitializeProblem(applicationKey);
    // Each call decides anew, so a failed second Initialize turns a working service off.
    initialized_ = problem.empty();
    if (initialized_) {
        if (onSuccess)
            calls_.Add(now_, [onSuccess = std::move(onSuccess), name = networkName_] { onSuccess(name); });
    } else if (onFailure) {
        calls_.Add(now_, [onFailure = std::move(onFailure), problem] { onFailure(problem); });
    }
}

void RewardedVideoServiceBase::Request(const std::string& zoneId, ResponseCallback onResponse,
                                       TextCallback onRequestError) {
    ++requests_;
    const std::string problem = initialized_ ? RequestProblem(zoneId) : "the service is not initialised";
    // The delay counts from the last pump, not from the moment of the call: after a pump at 10.0,
    // a delay of 1 is answered by the first pump at 11.0 or later.
    const double due = now_ + AnswerDelaySeconds();
    if (!problem.empty()) {
        if (onRequestError)
            calls_.Add(due,
                       [onRequestError = std::move(onRequestError), problem] { onRequestError(problem); });
        return;
    }
    // The id is issued when the answer arrives, so ids age in the order the game hears of them.
    calls_.Add(due, [this, onResponse = std::move(onResponse), zoneId] {
        const std::string responseId = ads_.Answer(zoneId);
        if (onResponse) onResponse(zoneId, responseId);
    });
}

void RewardedVideoServiceBase::Show(const std::string& responseId, ShowCallbacks callbacks) {
    ++shows_;
    std::string problem;
    std::optional<std::string> zoneId;
    if (!initialized_) {
        problem = "the service is not initialised";
    } else if (phase_ != VideoPhase::None) {
        problem = "a video is already on screen";
    } else if (zoneId = ads_.ZoneOf(responseId, problem); zoneId) {
        // ShowProblem is asked only for a held ad with the screen free; otherwise ZoneOf or an
        // earlier branch has already filled in the reason.
        problem = ShowProblem();
    }
    if (!problem.empty()) {
        if (callbacks.Error)
            calls_.Add(now_, [onError = std::move(callbacks.Error), problem] { onError(problem); });
        return;
    }
    // Past this point the show is accepted, and zoneId is set because each branch that leaves it
    // empty also sets a problem.
    ads_.Remove(responseId);
    video_ = std::move(callbacks);
    videoZone_ = std::move(*zoneId);
    phase_ = VideoPhase::Opening;
}

void RewardedVideoServiceBase::Pump(double realTimeSeconds) {
    now_ = realTimeSeconds;
    // Delivery precedes PlayVideo, so a show accepted inside a delivered callback starts opening
    // in this same pump. now_ is set first, so calls queued by handlers are timed from this pump.
    calls_.Deliver(now_);
    if (phase_ != VideoPhase::None) PlayVideo(now_);
}

void RewardedVideoServiceBase::Open() {
    if (phase_ != VideoPhase::Opening) return;
    // The phase changes before the handler runs, so a Show made from it is refused as a second
    // video.
    phase_ = VideoPhase::Playing;
    if (video_.Opened) video_.Opened(videoZone_);
}

void RewardedVideoServiceBase::ReachEnd() {
    if (phase_ != VideoPhase::Playing) return;
    phase_ = VideoPhase::Ended;
    if (video_.Rewarded) video_.Rewarded(videoZone_);
}

void RewardedVideoServiceBase::Close() {
    if (phase_ != VideoPhase::Playing && phase_ != VideoPhase::Ended) return;
    // Done before the call: the closed handler may show the next video at once.
    phase_ = VideoPhase::None;
    // Callback and zone move to locals first, because a Show inside the handler overwrites video_
    // and videoZone_.
    TextCallback closed = std::move(video_.Closed);
    std::string zoneId = std::move(videoZone_);
    video_ = {};
    if (closed) closed(zoneId);
}

RewardedVideoStatus RewardedVideoServiceBase::Status() const {
    // An accepted show still in Opening does not count as on screen.
    return {initialized_,    consent_,
            ads_.AnyReady(), phase_ == VideoPhase::Playing || phase_ == VideoPhase::Ended,
            requests_,       shows_};
}

}  // namespace eng
