#pragma once
// Writes every callback of a rewarded-video service into one list of lines, so a test reads the
// order in which the game would hear of things.

#include <string>
#include <vector>

#include "platform/RewardedVideoService.h"

namespace eng::test {

struct AdServiceRecorder {
    std::vector<std::string> Lines;
    std::string LastResponseId;

    RewardedVideoService::TextCallback Line(std::string label) {
        return [this, label](const std::string& text) { Lines.push_back(label + " " + text); };
    }
    void Initialize(RewardedVideoService& service, const std::string& key) {
        service.Initialize(key, Line("initialized"), Line("init failed"));
    }
    void Request(RewardedVideoService& service, const std::string& zoneId) {
        service.Request(
            zoneId,
            [this](const std::string& zone, const std::string& responseId) {
                LastResponseId = responseId;
                Lines.push_back("response " + zone);
            },
            Line("request error"));
    }
    RewardedVideoService::ShowCallbacks ShowCallbacks() {
        return {Line("opened"), Line("rewarded"), Line("closed"), Line("show error")};
    }
    void Show(RewardedVideoService& service, const std::string& responseId) {
        service.Show(responseId, ShowCallbacks());
    }
    void ShowLast(RewardedVideoService& service) { Show(service, LastResponseId); }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(Lines);
        return taken;
    }
};

}  // namespace eng::test
