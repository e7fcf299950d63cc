// The parts the rewarded-video services are built from: the forms of the key and the zone ids, the
// queue that holds callbacks for the frame loop, and the ledger of answered ads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdIdentifiers.h"
#include "platform/ads/AnsweredAds.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Only the form matters here: 70 lowercase letters for a key, 24 lowercase hex digits for a zone.
const std::string GoodKey(70, 'q');
const std::string GoodZone = "0123456789abcdef01234567";

TEST(AdIdentifiersTest, KeyMustBeSeventyLowercaseLettersAndTheMessageHidesIt) {
    struct Case {
        std::string Key;
        const char* Problem;  // "" for a good key
    };
    std::string upper = GoodKey;
    // Messages count characters from 1, so index 9 is reported as character 10, index 69 as
    // character 70 and index 0 as character 1.
    upper[9] = 'Q';
    std::string digit = GoodKey;
    digit[69] = '7';
    std::string spaced = GoodKey;
    spaced[0] = ' ';
    // Apart from the cases about length, each key is exactly 70 bytes, so it gets past the length
    // check and fails on its characters. The last one is 68 letters plus a two-byte UTF-8
    // character, which makes 70 bytes.
    const Case cases[] = {
        {GoodKey, ""},
        {std::string(26, 'a') + std::string(26, 'z') + std::string(18, 'm'), ""},
        {"", "is not set"},
        {std::string(69, 'q'), "it has 69 characters"},
        {std::string(71, 'q'), "it has 71 characters"},
        {upper, "character 10 is an uppercase letter"},
        {digit, "character 70 is a digit"},
        {spaced, "character 1 is a space"},
        {std::string(68, 'q') + "\xc3\xa9", "neither letter nor digit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        const std::string problem = ApplicationKeyProblem(c.Key);
        if (c.Problem[0] == '\0') {
            EXPECT_THAT(problem, IsEmpty());
            continue;
        }
        EXPECT_THAT(problem, HasSubstr("70 lowercase letters"));
        EXPECT_THAT(problem, HasSubstr(c.Problem));
        // The key is a secret: not even a run of it may leak into the log.
        if (c.Key.size() >= 8) {
            // In the keys made of repeated q, with or without a changed character at index 9 or
            // 69, this prefix matches a run from anywhere in the key, not just from its start.
            EXPECT_THAT(problem, Not(HasSubstr(c.Key.substr(0, 8))));
        }
    }
}

TEST(AdIdentifiersTest, ZoneIdMustBeTwentyFourLowercaseHexDigits) {
    struct Case {
        std::string Zone;
        const char* Problem;
    };
    // The two cases with wrong characters keep the length at 24. Ten digits come first, so the
    // capital A is character 11; the g stands where f would, at character 16.
    const Case cases[] = {
        {GoodZone, ""},
        {std::string(24, 'f'), ""},
        {"", "is not set"},
        {GoodZone.substr(1), "it has 23 characters"},
        {GoodZone + "0", "it has 25 characters"},
        {"0123456789ABCDEF01234567", "character 11 is an uppercase letter"},
        {"0123456789abcdeg01234567", "character 16 is a letter after f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Zone);
        // The first argument is the label the message must repeat, so that a reader of the log
        // knows which zone is wrong.
        const std::string problem = ZoneIdProblem("zone_fight", c.Zone);
        if (c.Problem[0] == '\0') {
            EXPECT_THAT(problem, IsEmpty());
            continue;
        }
        EXPECT_THAT(problem, HasSubstr("zone_fight"));
        EXPECT_THAT(problem, HasSubstr("24 lowercase hexadecimal digits"));
        EXPECT_THAT(problem, HasSubstr(c.Problem));
    }
}

TEST(AdCallbackQueueTest, DeliversWhenDueInOrderOfDueTimeThenOfQueueing) {
    AdCallbackQueue queue;
    std::vector<std::string> seen;
    // Queued in an order that differs from the due times, so a queue that merely kept the order of
    // Add would fail.
    queue.Add(2.0, [&] { seen.push_back("late"); });
    queue.Add(1.0, [&] { seen.push_back("first"); });
    queue.Add(1.0, [&] { seen.push_back("second"); });
    queue.Add(0.5, [&] { seen.push_back("early"); });
    EXPECT_THAT(seen, IsEmpty()) << "Add never delivers";

    queue.Deliver(0.4);
    EXPECT_THAT(seen, IsEmpty());
    // A call due at exactly the given time is delivered. The one due at 0.5 comes first though it
    // was queued last, and the two due at 1.0 keep their queueing order.
    queue.Deliver(1.0);
    EXPECT_THAT(seen, ElementsAre("early", "first", "second"));
    queue.Deliver(1.9);
    // Only the call due at 2.0 is left, and 1.9 is still too soon for it.
    EXPECT_EQ(queue.Pending(), 1u);
    queue.Deliver(5.0);
    EXPECT_THAT(seen, ElementsAre("early", "first", "second", "late"));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(AdCallbackQueueTest, WhatADeliveredCallQueuesWaitsForTheNextDeliver) {
    AdCallbackQueue queue;
    std::vector<std::string> seen;
    // Due at 0 and delivered at 1.0, the inner call is already overdue when it is queued, yet it
    // must wait. Otherwise a handler that always asks again would keep a single Deliver running
    // for ever.
    queue.Add(0, [&] {
        seen.push_back("response");
        // A handler that asks again at once, due at once.
        queue.Add(0, [&] { seen.push_back("answer to the handler"); });
    });
    queue.Deliver(1.0);
    EXPECT_THAT(seen, ElementsAre("response"));
    queue.Deliver(1.0);
    EXPECT_THAT(seen, ElementsAre("response", "answer to the handler"));
}

// What a show does with the ledger: look the ad up and, when it can be shown, use it up.
std::optional<std::string> Show(AnsweredAds& ads, const std::string& id, std::string& why) {
    std::optional<std::string> zone = ads.ZoneOf(id, why);
    // A refused id leaves the ledger untouched, and the reason stays in why for the caller to
    // check.
    if (zone) ads.Remove(id);
    return zone;
}

TEST(AnsweredAdsTest, EachAnswerIsFreshAndCanBeShownOnce) {
    AnsweredAds ads("local");
    const std::string first = ads.Answer("zone-a");
    const std::string second = ads.Answer("zone-b");
    EXPECT_NE(first, second);
    EXPECT_TRUE(ads.AnyReady());

    std::string why;
    // The newer ad is shown first, which proves that a later answer does not replace an earlier
    // one.
    EXPECT_EQ(Show(ads, second, why), "zone-b");
    EXPECT_EQ(Show(ads, first, why), "zone-a") << "an older ad stays showable while it is held";
    EXPECT_FALSE(ads.AnyReady());

    // A used id is called stale, not unknown: the ledger still tells an id it once gave from one
    // it never gave.
    EXPECT_EQ(Show(ads, first, why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("stale response id"));
}

TEST(AnsweredAdsTest, RefusesIdsItNeverGaveWithTheReason) {
    AnsweredAds ads("local");
    const std::string given = ads.Answer("zone");
    struct Case {
        std::string Id;
        const char* Reason;
    };
    // Near misses of a real id: a number not reached yet, a leading zero, no number, another
    // ledger's prefix, a trailing letter, and a number too large for a 64-bit integer, which must
    // be refused rather than wrap round to a valid one.
    const Case cases[] = {
        {"", "no ad was answered yet"},
        {"local-2", "unknown response id"},  // not issued yet
        {"local-01", "unknown response id"},
        {"local-", "unknown response id"},
        {"other-1", "unknown response id"},
        {"local-1x", "unknown response id"},
        {"local-99999999999999999999999", "unknown response id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Id);
        std::string why;
        EXPECT_EQ(ads.ZoneOf(c.Id, why), std::nullopt);
        EXPECT_THAT(why, HasSubstr(c.Reason));
    }
    std::string why;
    ads.Remove("local-7");  // not held: nothing happens
    // Runs after all the refusals and the Remove of an id not held, so it also shows that none of
    // them disturbed the one held ad.
    EXPECT_EQ(ads.ZoneOf(given, why), "zone") << "looking up does not use the ad";
    EXPECT_EQ(Show(ads, given, why), "zone") << "refusals leave the held ad alone";
}

TEST(AnsweredAdsTest, TheOldestAnswerExpiresWhenTheLedgerIsFull) {
    AnsweredAds ads("scripted");
    std::vector<std::string> ids;
    // The bound is inclusive, so this makes Capacity + 1 answers, one more than the ledger holds,
    // and pushes out exactly the first.
    for (size_t i = 0; i <= AnsweredAds::Capacity; ++i) ids.push_back(ads.Answer("zone" + std::to_string(i)));
    std::string why;
    EXPECT_EQ(Show(ads, ids.front(), why), std::nullopt);
    EXPECT_THAT(why, HasSubstr("stale"));
    // Starts at 1 because ids[0] has expired. Each of the other Capacity ids must still give its
    // own zone, so ids[1] gives zone1.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(Show(ads, ids[i], why), "zone" + std::to_string(i));
}

}  // namespace
}  // namespace eng
