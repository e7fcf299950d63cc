#pragma once
// The stand-in ad service of the desktop and the browser, set up from the settings' [ads] zones and
// rates.

#include "platform/ads/LocalRewardedVideoService.h"
#include "save/BuildSettings.h"

namespace swapline {

eng::LocalRewardedVideoService::Options LocalAds(const AdsSettings& ads);

}  // namespace swapline
