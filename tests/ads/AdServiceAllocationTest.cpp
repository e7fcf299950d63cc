// Waiting on an ad costs no heap: the frames between a service's answers, and the frames of the
// local stand-in's countdown, allocate nothing.
//
// This file holds the test program's counting allocation functions.

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/World.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "tests/ads/AdServiceRecorder.h"
#include "tests/support/CountingAllocator.h"

namespace eng {
namespace {

constexpr double Frame60 = 1.0 / 60;

size_t AllocationsOver(Application& app, int frames) {
    swapline::testing::AllocationCounter counter;
    for (int i = 0; i < frames; ++i) app.Frame(Frame60);
    return counter.Stop();
}

TEST(AdServiceAllocation, FramesBetweenAnswersAllocateNothing) {
    ScriptedRewardedVideoService service;
    Application app({.Ads = &service});
    app.RegisterScene("Empty", [](World&) {});
    app.LoadSceneNow("Empty");
    test::AdServiceRecorder ads;
    ads.Initialize(service, "key");
    ads.Request(service, "zone");
    app.Frame(Frame60);
    ASSERT_EQ(ads.Take().size(), 2u);
    EXPECT_EQ(AllocationsOver(app, 120), 0u);
}

TEST(AdServiceAllocation, TheStandInsCountdownAllocatesNothing) {
    LocalRewardedVideoService::Options options;
    options.Zones = {{"zone_continue", "aaaaaaaaaaaaaaaaaaaaaaaa"}};
    options.RequestDelaySeconds = 0;
    options.VideoSeconds = 5;
    LocalRewardedVideoService service(options);
    Application app({.Ads = &service});
    app.RegisterScene("Empty", [](World&) {});
    app.LoadSceneNow("Empty");
    test::AdServiceRecorder ads;
    ads.Initialize(service, std::string(70, 'k'));
    ads.Request(service, "aaaaaaaaaaaaaaaaaaaaaaaa");
    app.Frame(Frame60);
    ads.ShowLast(service);
    app.Frame(Frame60);
    ASSERT_TRUE(service.Status().VideoOnScreen);
    ads.Take();
    // Four seconds of countdown, its text changing every second.
    EXPECT_EQ(AllocationsOver(app, 240), 0u);
    EXPECT_TRUE(ads.Lines.empty()) << "still counting down";
}

}  // namespace
}  // namespace eng
