// Waiting on an ad costs no heap: the frames between a service's answers, and the frames of the
// local stand-in's countdown, allocate nothing.
//
// This file replaces the global allocation functions of the test executable with counting ones;
// they count only while a test switches counting on.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/Application.h"
#include "platform/World.h"
#include "platform/ads/LocalRewardedVideoService.h"
#include "platform/ads/ScriptedRewardedVideoService.h"
#include "tests/ads/AdServiceRecorder.h"

namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<size_t> allocationCount{0};

void* CountedAllocation(std::size_t size) noexcept {
    if (countingAllocations.load(std::memory_order_relaxed))
        allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* block = CountedAllocation(size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* block = CountedAllocation(size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
// The compiler sees these free what operator new above took with malloc, which is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace eng {
namespace {

constexpr double Frame60 = 1.0 / 60;

size_t AllocationsOver(Application& app, int frames) {
    allocationCount = 0;
    countingAllocations = true;
    for (int i = 0; i < frames; ++i) app.Frame(Frame60);
    countingAllocations = false;
    return allocationCount;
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
