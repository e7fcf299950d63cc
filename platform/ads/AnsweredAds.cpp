#include "platform/ads/AnsweredAds.h"

#include <algorithm>
#include <charconv>

namespace eng {

AnsweredAds::AnsweredAds(std::string prefix) : prefix_(std::move(prefix)) {}

std::string AnsweredAds::IdOf(uint64_t serial) const { return prefix_ + "-" + std::to_string(serial); }

std::optional<uint64_t> AnsweredAds::SerialOf(std::string_view responseId) const {
    if (responseId.size() <= prefix_.size() + 1 || responseId.substr(0, prefix_.size()) != prefix_ ||
        responseId[prefix_.size()] != '-')
        return std::nullopt;
    std::string_view digits = responseId.substr(prefix_.size() + 1);
    uint64_t serial = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), serial);
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0')
        return std::nullopt;
    return serial;
}

std::string AnsweredAds::Answer(const std::string& zoneId) {
    if (count_ == Capacity) {
        // The oldest answer goes stale, as an ad network lets unshown ads expire.
        std::move(ads_.begin() + 1, ads_.end(), ads_.begin());
        --count_;
    }
    ads_[count_] = Ad{nextSerial_++, zoneId};
    return IdOf(ads_[count_++].Serial);
}

std::optional<std::string> AnsweredAds::Take(std::string_view responseId, std::string& why) {
    const std::optional<uint64_t> serial = SerialOf(responseId);
    if (!serial || *serial >= nextSerial_) {
        why = responseId.empty() ? "no ad was answered yet (empty response id)"
                                 : "unknown response id \"" + std::string(responseId) + "\"";
        return std::nullopt;
    }
    auto held =
        std::find_if(ads_.begin(), ads_.begin() + count_, [&](const Ad& ad) { return ad.Serial == *serial; });
    if (held == ads_.begin() + count_) {
        why =
            "stale response id \"" + std::string(responseId) + "\": that ad was shown already or has expired";
        return std::nullopt;
    }
    std::string zoneId = std::move(held->ZoneId);
    std::move(held + 1, ads_.begin() + count_, held);
    --count_;
    return zoneId;
}

}  // namespace eng
