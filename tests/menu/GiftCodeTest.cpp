// The gift-code check on its own: what passes, what each code grants, what a wrong key or a guess gets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "menu/GiftCode.h"
#include "tests/menu/MenuFixture.h"

namespace swapline {
namespace {

using testing::TestGiftKey;

// Issues codes with one key and judges GiftCode by what Check, Number and Issue return for
// genuine, altered and malformed input. A failed check gives 0, a code without a number gives -1,
// and a refused issue gives an empty string. This second key is as long as TestGiftKey, 64 hex
// digits or 32 bytes, so its refusals come from the key being different, not unusable. Fixed keys
// and numbers make the results repeatable although a wrong code has a small chance of passing.
constexpr std::string_view OtherKey = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

class GiftCodeGrantTest : public ::testing::TestWithParam<int> {};

TEST_P(GiftCodeGrantTest, IssuedCodesPassWithTheirGrantAndOnlyWithTheirKey) {
    const int grant = GetParam();
    const GiftCode codes(TestGiftKey);
    const GiftCode otherKey(OtherKey);
    // An unusable key would make Issue return empty strings and bury the reason under failures
    // from the loop, so the test stops here.
    ASSERT_TRUE(codes.HasKey()) << codes.KeyProblem();
    std::set<std::string> seen;
    // Both ends and the middle of the number range are sampled. The listed numbers must all yield
    // a code, though the full sweep below accepts gaps.
    for (int number : {0, 1, 2, 777, 9998, 19998, 19999}) {
        const std::string code = codes.Issue(grant, number);
        ASSERT_EQ(code.size(), GiftCode::Length) << "number " << number;
        EXPECT_EQ(codes.Check(code), grant) << code;
        EXPECT_EQ(otherKey.Check(code), 0) << code << " passes with another key";
        EXPECT_TRUE(seen.insert(code).second) << code << " issued twice";
    }
}

// The grant becomes part of the test name, such as 500Diamonds, so the grants must differ from one
// another.
INSTANTIATE_TEST_SUITE_P(EachGrant, GiftCodeGrantTest, ::testing::ValuesIn(GiftCode::Grants),
                         [](const auto& info) { return std::to_string(info.param) + "Diamonds"; });

// The issuing tool files codes by number: a genuine code gives back the number it was issued as.
TEST_P(GiftCodeGrantTest, AGenuineCodeTellsItsNumberAndNothingElseHasOne) {
    const int grant = GetParam();
    const GiftCode codes(TestGiftKey);
    for (int number : {0, 1, 2, 777, 9998, 19998, 19999}) {
        const std::string code = codes.Issue(grant, number);
        EXPECT_EQ(codes.Number(code), number) << code;
        EXPECT_EQ(GiftCode(OtherKey).Number(code), -1) << code << " under another key";
        std::string forged = code;
        // Stepping the last digit, with 9 going to 0, keeps the length and the digits valid, so
        // the refusal is not about the code's shape.
        forged.back() = forged.back() == '9' ? '0' : static_cast<char>(forged.back() + 1);
        EXPECT_EQ(codes.Number(forged), -1) << forged;
    }
    // Ten characters that would parse as a number: the sign has to be refused, not just a wrong
    // length.
    EXPECT_EQ(codes.Number("-123456789"), -1);
    EXPECT_EQ(GiftCode("").Number(codes.Issue(grant, 5)), -1);
}

TEST(GiftCodeTest, EveryGrantHasAtLeastTenThousandDistinctCodes) {
    const GiftCode codes(TestGiftKey);
    std::set<std::string> all;
    for (int grant : GiftCode::Grants) {
        int issued = 0;
        for (int number = 0; number < GiftCode::CodesPerGrant; ++number) {
            const std::string code = codes.Issue(grant, number);
            // A number may have no code. Adding the empty string to the set would make it one
            // larger than the total below, which skips empties.
            if (code.empty()) continue;
            ++issued;
            all.insert(code);
        }
        EXPECT_GE(issued, 10000) << "grant " << grant;
    }
    // No code is shared by two grants or two numbers.
    int total = 0;
    // Two numbers sharing a code would add 2 to this total but 1 to the set, so equal sizes prove
    // the codes distinct.
    for (int grant : GiftCode::Grants)
        for (int number = 0; number < GiftCode::CodesPerGrant; ++number)
            total += codes.Issue(grant, number).empty() ? 0 : 1;
    EXPECT_EQ(static_cast<int>(all.size()), total);
}

TEST(GiftCodeTest, ChangingAnyDigitOfAGenuineCodeBreaksIt) {
    const GiftCode codes(TestGiftKey);
    const std::string genuine = codes.Issue(500, 1234);
    ASSERT_EQ(codes.Check(genuine), 500);
    int passing = 0;
    for (size_t position = 0; position < genuine.size(); ++position) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            // The genuine digit would pass and spoil the count. Skipping it leaves 9 digits at
            // each of 10 positions.
            if (digit == genuine[position]) continue;
            std::string forged = genuine;
            forged[position] = digit;
            passing += codes.Check(forged) != 0 ? 1 : 0;
        }
    }
    // 90 neighbours; those differing in the serial are other serials' would-be codes, which pass with
    // odds of 6 in a million each: none should.
    EXPECT_EQ(passing, 0);
}

TEST(GiftCodeTest, GuessesPassFarLessThanOnceInAHundredThousandTries) {
    // Someone who knows the rule keeps the serial of a real code and guesses tags: 200,000 tries
    // would expect 1.2 passes at the rule's odds (6 in 1,000,000) and 2 at the bound; walking the tag
    // in order also shows that exactly six tags of a serial pass.
    const GiftCode codes(TestGiftKey);
    int passing = 0;
    for (int tag = 0; tag < 1000000; ++tag) {
        // Four serial digits, six tag digits and the terminator make 11. Tag 42 gives
        // "0042000042".
        char code[11];
        std::snprintf(code, sizeof code, "0042%06d", tag);
        passing += codes.Check(code) != 0 ? 1 : 0;
    }
    EXPECT_EQ(passing, 6);
}

TEST(GiftCodeTest, MalformedCodesNeverPass) {
    const GiftCode codes(TestGiftKey);
    const std::string genuine = codes.Issue(200, 5);
    // If the genuine code failed, the zeros expected below would prove nothing.
    ASSERT_EQ(codes.Check(genuine), 200);
    for (const std::string& code :
         {genuine.substr(0, 9), genuine + "0", "-" + genuine.substr(1), genuine.substr(0, 9) + "a",
          std::string(" ") + genuine.substr(1), std::string(), std::string(10, '\0')})
        EXPECT_EQ(codes.Check(code), 0) << "\"" << code << "\"";
}

TEST(GiftCodeTest, IssueRefusesWhatCannotBeACode) {
    const GiftCode codes(TestGiftKey);
    EXPECT_EQ(codes.Issue(300, 0), "");
    EXPECT_EQ(codes.Issue(500, -1), "");
    // Numbers run from 0 to CodesPerGrant - 1, so this is the first one past the end.
    EXPECT_EQ(codes.Issue(500, GiftCode::CodesPerGrant), "");
}

struct KeyCase {
    const char* Name;
    std::string Key;
    const char* Problem;  // part of KeyProblem()
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace.
// Failures then print the case name instead of the key.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.Name; }

class GiftCodeKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GiftCodeKeyTest, AnUnusableKeyAcceptsNothingAndSaysWhy) {
    const GiftCode usable(TestGiftKey);
    // The code comes from a usable key because the one under test issues nothing.
    const std::string genuine = usable.Issue(1000, 3);
    const GiftCode codes(GetParam().Key);
    EXPECT_FALSE(codes.HasKey());
    EXPECT_NE(codes.KeyProblem().find(GetParam().Problem), std::string::npos) << codes.KeyProblem();
    EXPECT_EQ(codes.Check(genuine), 0);
    EXPECT_EQ(codes.Issue(1000, 3), "");
    // The message never shows the key itself.
    if (!GetParam().Key.empty()) {
        // The empty key is left out because searching for an empty string succeeds at position 0.
        EXPECT_EQ(codes.KeyProblem().find(GetParam().Key), std::string::npos);
    }
}

// Two digits make a byte: 30 digits are 15 bytes, one too few, and 130 are 65, one too many.
// NotHex has an even length, so its digits alone are at fault.
INSTANTIATE_TEST_SUITE_P(
    Keys, GiftCodeKeyTest,
    ::testing::Values(KeyCase{"Empty", "", "no gift-code key is set"},
                      KeyCase{"OddLength", std::string(TestGiftKey.substr(1)),
                              "not an even number of hex digits"},
                      KeyCase{"NotHex", std::string(64, 'g'), "not an even number of hex digits"},
                      KeyCase{"TooShort", std::string(30, 'a'), "has 15 bytes; it needs 16 to 64"},
                      KeyCase{"TooLong", std::string(130, 'a'), "has 65 bytes; it needs 16 to 64"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(GiftCodeTest, AKeysFingerprintIsStableTellsKeysApartAndShowsNoKey) {
    const std::string fingerprint = GiftCode(TestGiftKey).KeyFingerprint();
    EXPECT_EQ(fingerprint.size(), 16u);
    EXPECT_EQ(fingerprint.find_first_not_of("0123456789abcdef"), std::string::npos);
    // A second object built from the same key must agree, so the fingerprint cannot depend on the
    // instance.
    EXPECT_EQ(GiftCode(TestGiftKey).KeyFingerprint(), fingerprint);
    EXPECT_NE(GiftCode(OtherKey).KeyFingerprint(), fingerprint);
    EXPECT_EQ(std::string(TestGiftKey).find(fingerprint), std::string::npos);
    EXPECT_EQ(GiftCode("").KeyFingerprint(), "");
}

TEST(GiftCodeTest, NewKeysAreUsableAndDiffer) {
    const std::string first = GiftCode::NewKeyHex();
    const std::string second = GiftCode::NewKeyHex();
    EXPECT_EQ(first.size(), 2 * GiftCode::NewKeyBytes);
    EXPECT_NE(first, second);
    const GiftCode codes(first);
    ASSERT_TRUE(codes.HasKey());
    // The generated text must work as a key for both issuing and checking, beyond having the right
    // length.
    EXPECT_EQ(codes.Check(codes.Issue(500, 10)), 500);
}

}  // namespace
}  // namespace swapline
