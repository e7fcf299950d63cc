// Gift codes checked by a server (the browser version's site) where the settings hold no key: the
// shop asks, waits, and keeps the answer as it keeps a local check's.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "menu/GiftCode.h"
#include "menu/RemoteGiftCodes.h"
#include "platform/ui/InputField.h"
#include "save/Keys.h"
#include "tests/menu/MenuFixture.h"

namespace swapline::testing {
namespace {

// A checker that answers when the test says so.
class FakeRemote : public RemoteGiftCodes {
public:
    // Copies the text into the list, because the view may not outlive the call.
    void Ask(std::string_view code) override { asked.emplace_back(code); }
    // Hands out at most one queued answer per call, oldest first. An empty result means the
    // question is still open, which is how the tests keep the shop waiting.
    std::optional<Answer> Take() override {
        if (answers.empty()) return std::nullopt;
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<std::string> asked;
    std::deque<Answer> answers;
};

class RemoteGiftCodeTest : public MenuTest {
public:
    void SetUp() override {
        // Installed before the session starts, so the checker is already there whenever the shop
        // looks for it.
        RemoteGiftCodes::Install(&remote);
        BuildSettings settings = MenuSettings();
        // The empty key is what makes the shop ask the remote checker; the other settings stay as
        // in MenuSettings.
        settings.GiftCode.Key.clear();
        StartMenuSession(settings);
        OpenMenu();
        ASSERT_TRUE(Press("MenuSceneManager.Shop"));
        ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
    }
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // fixture is destroyed.
    void TearDown() override { RemoteGiftCodes::Install(nullptr); }
    ::testing::AssertionResult Confirm(std::string_view code) {
        // A failure to type is returned as it is, so the report names the typing and not the
        // button press after it.
        if (auto typed = Type("CodeInput", code); !typed) return typed;
        return Press("ShopPanelController.OnOkClicked");
    }
    // Queues the answer and runs one frame, in which the shop picks it up. The grant comes from
    // this argument, not from the code's own contents.
    void Answer(const std::string& code, RemoteGiftCodes::Verdict verdict, int grant = 0) {
        remote.answers.push_back({code, verdict, grant});
        ASSERT_TRUE(Frames(1));
    }
    FakeRemote remote;
    // Issued with the test key for 500, so the same code also passes the local check in the last
    // test.
    const std::string code = GiftCode(TestGiftKey).Issue(500, 77);
};

TEST_F(RemoteGiftCodeTest, AValidAnswerGrantsOnceAndTheStoreThenKnowsTheCodeAsUsed) {
    ASSERT_TRUE(Confirm(code));
    EXPECT_EQ(remote.asked, std::vector<std::string>{code});
    EXPECT_EQ(Text("greenText"), "Checking the code...");
    EXPECT_FALSE(Interactable("OkBtn")) << "one code at a time";
    EXPECT_FALSE(Store().HasKey(code)) << "nothing is kept before the answer";
    // Three frames with no answer queued must leave the balance at the first value of 200.
    ASSERT_TRUE(Frames(3));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);

    Answer(code, RemoteGiftCodes::Verdict::Valid, 500);
    EXPECT_EQ(Text("greenText"), "You Got 500 Diamonds!");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 700);
    // The code's own text is the key in the store, and 1 marks it as used.
    EXPECT_EQ(PrefInt(code), 1);
    // The same store tries it again: decided here, never sent.
    ASSERT_TRUE(Confirm(code));
    EXPECT_EQ(Text("redText"), "This Code Is Used!");
    // Still one question after two confirms, so the store is consulted before the checker.
    EXPECT_EQ(remote.asked.size(), 1u);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 700);
}

TEST_F(RemoteGiftCodeTest, AnInvalidAnswerIsKeptAsUsedAndGrantsNothing) {
    ASSERT_TRUE(Confirm("1234567890"));
    Answer("1234567890", RemoteGiftCodes::Verdict::Invalid);
    EXPECT_EQ(Text("redText"), "This Code Is Invalid!");
    // An invalid code gets the same mark as a granted one, although the coins stay at 200.
    EXPECT_EQ(PrefInt("1234567890"), 1);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
}

struct UndecidedCase {
    const char* Name;
    RemoteGiftCodes::Verdict What;
    const char* Said;
};

class RemoteUndecidedTest : public RemoteGiftCodeTest, public ::testing::WithParamInterface<UndecidedCase> {};

// Unchecked and Busy say nothing about the code itself, so marking it as used would cost the
// player a good code.
TEST_P(RemoteUndecidedTest, AnAnswerThatDecidesNothingKeepsNothingAndTheCodeCanBeTriedAgain) {
    ASSERT_TRUE(Confirm(code));
    Answer(code, GetParam().What);
    EXPECT_EQ(Text("redText"), GetParam().Said);
    EXPECT_FALSE(Shown("greenText"));
    EXPECT_FALSE(Store().HasKey(code));
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_TRUE(Interactable("OkBtn"));
    // Pressed without typing again: the code is still in the field, and the checker is asked a
    // second time.
    ASSERT_TRUE(Press("ShopPanelController.OnOkClicked"));
    EXPECT_EQ(remote.asked.size(), 2u);
    Answer(code, RemoteGiftCodes::Verdict::Valid, 500);
    EXPECT_EQ(PrefInt(keys::TotalCoins), 700);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RemoteUndecidedTest,
    ::testing::Values(UndecidedCase{"NoServer", RemoteGiftCodes::Verdict::Unchecked,
                                    "Gift codes cannot be checked here now."},
                      UndecidedCase{"TooManyTries", RemoteGiftCodes::Verdict::Busy, "Too many tries: wait a minute."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RemoteGiftCodeTest, AnAnswerForAnotherCodeIsNotThisOne) {
    ASSERT_TRUE(Confirm(code));
    // A valid verdict with a grant of 1000, but for a code that was not asked about. Answers are
    // matched by their code, so the shop goes on waiting and neither pays nor marks anything.
    Answer("9999999999", RemoteGiftCodes::Verdict::Valid, 1000);
    EXPECT_EQ(Text("greenText"), "Checking the code...");
    EXPECT_EQ(PrefInt(keys::TotalCoins), 200);
    EXPECT_FALSE(Store().HasKey("9999999999"));
}

TEST_F(RemoteGiftCodeTest, WithAKeyOfItsOwnTheShopChecksHereAndAsksNoOne) {
    // Replaces the session from SetUp by one that has a key, while the remote checker stays
    // installed, so the empty list below shows that the key takes precedence.
    StartMenuSession(MenuSettings());
    OpenMenu();
    ASSERT_TRUE(Press("MenuSceneManager.Shop"));
    ASSERT_TRUE(Press("ShopPanelController.OnPlusBtnClick"));
    ASSERT_TRUE(Confirm(code));
    EXPECT_TRUE(remote.asked.empty());
    // No answer was queued, so the 500 can come only from the code as checked with the key.
    EXPECT_EQ(Text("greenText"), "You Got 500 Diamonds!");
}

}  // namespace
}  // namespace swapline::testing
