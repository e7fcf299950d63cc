#pragma once
// The rewarded-video advertising service as the game sees it. Every callback is
// delivered on the frame loop (Application pumps the service once a frame,
// before the components update), never from another thread and never inside
// the call that caused it.

#include <functional>
#include <string>

namespace eng {

class RewardedVideoService {
public:
    using TextCallback = std::function<void(const std::string&)>;
    using ResponseCallback = std::function<void(const std::string& zoneId, const std::string& responseId)>;
    struct ShowCallbacks {
        TextCallback Opened;    // zone id
        TextCallback Rewarded;  // zone id
        TextCallback Closed;    // zone id
        TextCallback Error;     // error message
    };

    virtual ~RewardedVideoService() = default;
    // On success the service passes the ad network's name; on failure an error text.
    virtual void Initialize(const std::string& applicationKey, TextCallback onSuccess, TextCallback onFailure) = 0;
    virtual void SetConsent(bool granted) = 0;
    virtual void Request(const std::string& zoneId, ResponseCallback onResponse, TextCallback onRequestError) = 0;
    // Every show ends in either Closed or Error.
    virtual void Show(const std::string& responseId, ShowCallbacks callbacks) = 0;
    // Delivers the callbacks that are due; called once a frame with real time.
    virtual void Pump(double realTimeSeconds) = 0;
};

}  // namespace eng
