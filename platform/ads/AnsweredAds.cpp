/*
 * Held ads fill the front of a fixed array, oldest first, and each is known by a serial that only
 * grows. Answer turns the serial into text for the game; ZoneOf and Remove parse that text back
 * and scan for the serial. Because nextSerial_ is never reset, not even by Clear, a well-formed id
 * that is not held can still be told apart as issued earlier or never issued.
 */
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
    // One serial has one spelling: with prefix "local", "local-7" gives 7, while "local-07",
    // "local-7x" and a number too large for 64 bits give nullopt.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.front() == '0')
        return std::nullopt;
    return serial;
}

std::string AnsweredAds::Answer(const std::string& zoneId) {
    if (count_ == Capacity) {
        // The oldest answer goes stale, as an ad network lets unshown ads expire.
        std::move(ads_.begin() + 1, ads_.end(), ads_.begin());
        // Eight held ads become seven, so the new one lands at index 7, the last slot.
        --count_;
    }
    ads_[count_] = Ad{nextSerial_++, zoneId};
    return IdOf(ads_[count_++].Serial);
}

size_t AnsweredAds::IndexOf(std::string_view responseId) const {
    const std::optional<uint64_t> serial = SerialOf(responseId);
    if (!serial) return count_;
    for (size_t i = 0; i < count_; ++i)
        if (ads_[i].Serial == *serial) return i;
    return count_;
}

std::optional<std::string> AnsweredAds::ZoneOf(std::string_view responseId, std::string& why) const {
    const size_t index = IndexOf(responseId);
    if (index < count_) return ads_[index].ZoneId;
    const std::optional<uint64_t> serial = SerialOf(responseId);
    // With nextSerial_ at 4, an unheld serial 2 was issued once and is stale; serial 9 is unknown.
    if (serial && *serial < nextSerial_) {
        why =
            "stale response id \"" + std::string(responseId) + "\": that ad was shown already or has expired";
    } else {
        why = responseId.empty() ? "no ad was answered yet (empty response id)"
                                 : "unknown response id \"" + std::string(responseId) + "\"";
    }
    return std::nullopt;
}

void AnsweredAds::Remove(std::string_view responseId) {
    const size_t index = IndexOf(responseId);
    if (index == count_) return;
    // Closing the gap by shifting keeps the oldest ad at index 0, the one Answer drops when full.
    std::move(ads_.begin() + static_cast<long>(index) + 1, ads_.begin() + static_cast<long>(count_),
              ads_.begin() + static_cast<long>(index));
    --count_;
}

}  // namespace eng
