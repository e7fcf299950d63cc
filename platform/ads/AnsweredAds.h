#pragma once
// The ads a service has answered and not yet shown, by response id.
//
// Every answer gets a fresh id (prefix, a dash, a serial number). An ad can be shown once: the show
// that plays it removes it, and so does the answer that pushes the oldest one out when Capacity ads
// wait. An id that was answered once but is no longer held is stale; any other id is unknown. Both
// refuse the show with a reason. A show that fails for another reason leaves the ad held, so the
// game can try it again.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class AnsweredAds {
public:
    static constexpr size_t Capacity = 8;

    explicit AnsweredAds(std::string prefix);

    // A fresh response id for an ad of the zone, ready to be shown.
    std::string Answer(const std::string& zoneId);
    // The zone id of a held ad; nullopt with the reason when the id cannot be shown.
    std::optional<std::string> ZoneOf(std::string_view responseId, std::string& why) const;
    // The ad is being shown: it is no longer held.
    void Remove(std::string_view responseId);
    bool AnyReady() const { return count_ > 0; }
    void Clear() { count_ = 0; }

private:
    struct Ad {
        uint64_t Serial = 0;
        std::string ZoneId;
    };
    // The serial of an id of this prefix; nullopt for any other text.
    std::optional<uint64_t> SerialOf(std::string_view responseId) const;
    // Index among the held ads, or count_.
    size_t IndexOf(std::string_view responseId) const;
    std::string IdOf(uint64_t serial) const;

    std::string prefix_;
    std::array<Ad, Capacity> ads_;  // the first count_ are held, oldest first
    size_t count_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace eng
