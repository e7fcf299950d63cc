// The browser version's BLAKE2b, which checks gift codes there, against the desktop's libsodium on
// the same inputs: block boundaries of the message, every key size class and output size, and the
// sizes it must refuse.
#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <string>
#include <vector>

#include "platform/web/Blake2b.h"

namespace swapline {
namespace {

// Runs the browser's hash and libsodium's over the same generated bytes, then checks one fixed
// digest and the refused sizes. Inputs come from a repeatable pattern, so a failing size fails
// again on every run; seed 1 starts 7, 138, 13. The shifted index keeps the pattern from repeating
// every 256 bytes, so swapped or reused blocks would change the digest.
std::vector<unsigned char> Bytes(size_t count, unsigned seed) {
    std::vector<unsigned char> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>((i * 131 + seed * 7 + (i >> 3)) & 0xFF);
    return bytes;
}

TEST(Blake2bTest, AgreesWithLibsodiumAcrossBlockBoundariesKeysAndOutputSizes) {
    // sodium_init returns 1 when the library is already initialized, so only a negative result is
    // a failure.
    ASSERT_GE(sodium_init(), 0);
    // BLAKE2b works in 128-byte blocks and treats the last one specially, so lengths just below,
    // at and just above 128 and 256 matter most.
    for (size_t messageBytes : {0, 1, 63, 127, 128, 129, 255, 256, 257, 1000})
        for (size_t keyBytes : {0, 1, 16, 32, 64})
            for (size_t outBytes : {1, 16, 32, 33, 64}) {
                SCOPED_TRACE("message " + std::to_string(messageBytes) + ", key " + std::to_string(keyBytes) +
                             ", out " + std::to_string(outBytes));
                const std::vector<unsigned char> message = Bytes(messageBytes, 1), key = Bytes(keyBytes, 2);
                // Both arrays start zeroed and are compared whole: with a 16-byte output, the
                // other 48 bytes must still be zero, which catches writes past the requested size.
                std::array<unsigned char, 64> expected{}, actual{};
                ASSERT_EQ(crypto_generichash(expected.data(), outBytes, message.data(), message.size(),
                                             keyBytes ? key.data() : nullptr, keyBytes),
                          0);
                ASSERT_TRUE(eng::web::Blake2b(actual.data(), outBytes, message.data(), message.size(),
                                              key.data(), keyBytes));
                EXPECT_EQ(actual, expected);
            }
}

// A fixed expected digest does not depend on libsodium's hash, so an error shared by both sides of
// the comparison above would still show here.
TEST(Blake2bTest, MatchesTheStandardsExampleForAbc) {
    std::array<unsigned char, 64> digest{};
    const std::string abc = "abc";
    ASSERT_TRUE(eng::web::Blake2b(digest.data(), digest.size(),
                                  reinterpret_cast<const unsigned char*>(abc.data()), abc.size(), nullptr,
                                  0));
    // 64 digest bytes give 128 hex digits, plus the terminating zero.
    char hex[129];
    sodium_bin2hex(hex, sizeof hex, digest.data(), digest.size());
    EXPECT_STREQ(hex,
                 "ba80a53f981c4d0d6a2797b69f12f6e94c212f14685ac4b74b12bb6fdbffa2d1"
                 "7d87c5392aab792dc252d5de4533cc9518d38aa8dbf1925ab92386edd4009923");
}

TEST(Blake2bTest, RefusesSizesOutsideItsBoundsAndWritesNothing) {
    const std::vector<unsigned char> key = Bytes(65, 3);
    struct Case {
        size_t OutBytes, KeyBytes;
        const unsigned char* Key;
    };
    // In turn: no output, output one over 64, key one over 64, and a key length of 8 with a null
    // key.
    for (const Case& c :
         {Case{0, 0, nullptr}, Case{65, 0, nullptr}, Case{32, 65, key.data()}, Case{32, 8, nullptr}}) {
        // At 80 bytes the buffer is larger than the refused 65, so a wrongly accepted write would
        // land inside it and disturb the 0xAB fill.
        std::array<unsigned char, 80> out;
        out.fill(0xAB);
        EXPECT_FALSE(eng::web::Blake2b(out.data(), c.OutBytes, key.data(), 10, c.Key, c.KeyBytes))
            << "out " << c.OutBytes << ", key " << c.KeyBytes;
        for (unsigned char b : out) ASSERT_EQ(b, 0xAB);
    }
}

}  // namespace
}  // namespace swapline
