/*
 * Translates the ad settings into options for the local rewarded-video service, leaving out zones
 * whose id is empty.
 */
#include "app/core/LocalAds.h"

#include <utility>

namespace swapline {

eng::LocalRewardedVideoService::Options LocalAds(const AdsSettings& ads) {
    eng::LocalRewardedVideoService::Options options;
    // With ZoneMenu alone filled in, Zones gets the single entry "zone_menu".
    for (auto [name, id] : {std::pair{"zone_continue", &ads.ZoneContinue},
                            std::pair{"zone_fight", &ads.ZoneFight}, std::pair{"zone_menu", &ads.ZoneMenu}})
        if (!id->empty()) options.Zones.push_back({name, *id});
    options.FillRate = ads.FillRate;
    options.ShowFailureRate = ads.ShowFailureRate;
    options.RequestDelaySeconds = ads.RequestDelaySeconds;
    return options;
}

}  // namespace swapline
