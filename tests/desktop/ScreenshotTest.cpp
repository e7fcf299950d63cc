// The screenshot mode end to end: the game binary plays a QA script on the tests' X server, draws
// the frame it reached into a PNG, and the picture shows what the scene must.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ChildProcess.h"
#include "PngImage.h"
#include "VirtualDisplay.h"

namespace swapline::testing {
namespace {

// Where the pair stands in the single run, in canvas pixels (the picture is 1080x1920): the left
// slot's runner and the right slot's, both standing on the track in the lower part of the screen.
struct Region {
    int X0, Y0, X1, Y1;
};
constexpr Region LeftSlot{150, 1000, 480, 1350};
constexpr Region RightSlot{600, 1000, 930, 1350};
constexpr Region ScoreArea{380, 40, 700, 260};

// Skips the first-run help pages, so the run starts at once.
constexpr const char* RunStart = "pref int BestScore 20\nscene \"Level 1\"\n";

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        SWAPLINE_REQUIRE_DISPLAY();
        dir_ = std::filesystem::temp_directory_path() /
               ("swapline-shots-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    // Plays the script and loads the picture; the exit status is returned for the test to check.
    int Shoot(const std::string& script, PngImage& image, std::string* err = nullptr) {
        std::filesystem::path scriptFile = dir_ / "script.qa", png = dir_ / "shot.png";
        std::ofstream(scriptFile) << script;
        ChildResult r =
            RunChild(SWAPLINE_EXE, {"--screenshot", png.string(), "--script", scriptFile.string()},
                     (dir_ / "out.txt").string(), (dir_ / "err.txt").string());
        if (err) *err = r.Err;
        if (std::filesystem::exists(png)) {
            EXPECT_TRUE(image.Load(png)) << png;
        }
        return r.ExitCode;
    }
    static int Count(const PngImage& image, Region r, bool (*test)(Pixel)) {
        return image.Count(r.X0, r.Y0, r.X1, r.Y1, test);
    }

    std::filesystem::path dir_;
};

TEST_F(ScreenshotTest, TheRunShowsTheRedRunnerLeftAndTheBlueRightUntilASwap) {
    PngImage image;
    std::string err;
    ASSERT_EQ(Shoot(std::string(RunStart) + "run 2\n", image, &err), 0) << err;
    ASSERT_EQ(image.Width(), 1080);
    ASSERT_EQ(image.Height(), 1920);
    int leftRed = Count(image, LeftSlot, Reddish), leftBlue = Count(image, LeftSlot, Bluish);
    int rightRed = Count(image, RightSlot, Reddish), rightBlue = Count(image, RightSlot, Bluish);
    EXPECT_GT(leftRed, 5000);
    EXPECT_GT(rightBlue, 5000);
    EXPECT_LT(leftBlue, leftRed / 10);
    EXPECT_LT(rightRed, rightBlue / 10);

    ASSERT_EQ(Shoot(std::string(RunStart) + "run 2\ntap\nrun 1\n", image, &err), 0) << err;
    EXPECT_GT(Count(image, LeftSlot, Bluish), 5000);
    EXPECT_GT(Count(image, RightSlot, Reddish), 5000);
    EXPECT_LT(Count(image, LeftSlot, Reddish), Count(image, LeftSlot, Bluish) / 10);
}

TEST_F(ScreenshotTest, TheScoreIsWrittenAtTheTop) {
    PngImage image;
    std::string err;
    ASSERT_EQ(Shoot(std::string(RunStart) + "run 2\nexpect texts.ScoreText == 0\n", image, &err), 0) << err;
    EXPECT_GT(Count(image, ScoreArea, Whitish), 1500);  // the white digit over the sky
}

TEST_F(ScreenshotTest, AGameOverShowsItsPanelsOverADimmedRun) {
    PngImage running, over;
    std::string err;
    ASSERT_EQ(Shoot(std::string(RunStart) + "run 2\n", running, &err), 0) << err;
    ASSERT_EQ(Shoot(std::string(RunStart) + "run 2\nset SceneManager.Lifes 0\nrun 10\n"
                                            "expect state.SceneManager.IsGameover == true\n",
                    over, &err),
              0)
        << err;
    int pixels = over.Width() * over.Height();
    // The backdrop dims the run...
    EXPECT_GT(over.CountAll(Dark), pixels / 2);
    EXPECT_LT(running.CountAll(Dark), pixels / 10);
    // ...and the panels stand on it: their titles, results and buttons.
    EXPECT_GT(over.Count(0, 0, 1080, 960, Whitish), 3000);
    auto buttonYellow = [](Pixel p) { return p.R > 200 && p.G > 150 && p.B < 110; };
    EXPECT_GT(over.Count(0, 960, 1080, 1920, buttonYellow), 10000);
}

TEST_F(ScreenshotTest, PausingShowsThePausePanel) {
    PngImage image;
    std::string err;
    ASSERT_EQ(Shoot(std::string(RunStart) + "run 3\npress SceneManager.Pause\nrun 1\nexpect timeScale == 0\n",
                    image, &err),
              0)
        << err;
    EXPECT_GT(image.CountAll(Dark), image.Width() * image.Height() / 3);
    auto buttonYellow = [](Pixel p) { return p.R > 200 && p.G > 150 && p.B < 110; };
    EXPECT_GT(image.Count(0, 600, 1080, 1400, buttonYellow), 10000);  // the resume button
}

// Scene "Level 2" in its countdown: both pairs level, blue on the left and red on the right of each,
// the player's on the left half of the screen and the computer's on the right.
TEST_F(ScreenshotTest, TheVersusRunShowsBothPairsSideBySide) {
    constexpr Region PlayerLeft{100, 990, 210, 1110};
    constexpr Region PlayerRight{310, 990, 420, 1110};
    constexpr Region BotLeft{665, 990, 770, 1110};
    constexpr Region BotRight{875, 990, 985, 1110};
    PngImage image;
    std::string err;
    ASSERT_EQ(Shoot("pref text HardshipLevel Easy\nscene \"Level 2\"\nrun 2\n", image, &err), 0) << err;
    for (Region blue : {PlayerLeft, BotLeft}) {
        EXPECT_GT(Count(image, blue, Bluish), 800);
        EXPECT_LT(Count(image, blue, Reddish), Count(image, blue, Bluish) / 10);
    }
    for (Region red : {PlayerRight, BotRight}) {
        EXPECT_GT(Count(image, red, Reddish), 800);
        EXPECT_LT(Count(image, red, Bluish), Count(image, red, Reddish) / 10);
    }
}

TEST_F(ScreenshotTest, TheMenuDrawsItsTextsOverItsBackground) {
    PngImage image;
    std::string err;
    ASSERT_EQ(Shoot("scene Menu\nrun 1\nexpect scene == Menu\n", image, &err), 0) << err;
    auto light = [](Pixel p) { return p.R + p.G + p.B > 560; };
    EXPECT_GT(image.CountAll(light), 2000);
    EXPECT_LT(image.CountAll(light), image.Width() * image.Height() / 2);  // texts, not a blank light screen
}

TEST_F(ScreenshotTest, AFailedCheckStillDrawsAndExitsWithOne) {
    PngImage image;
    std::string err;
    EXPECT_EQ(Shoot("scene Menu\nrun 0.5\nexpect scene == Elsewhere\n", image, &err), 1);
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_EQ(image.Width(), 1080);
}

TEST_F(ScreenshotTest, ABrokenScriptStopsBeforeAnythingIsDrawn) {
    PngImage image;
    std::string err;
    EXPECT_EQ(Shoot("run\n", image, &err), 2);
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "shot.png"));
}

TEST_F(ScreenshotTest, APictureThatCannotBeWrittenIsAnError) {
    std::ofstream(dir_ / "script.qa") << "scene Menu\n";
    ChildResult r =
        RunChild(SWAPLINE_EXE,
                 {"--screenshot", "/nonexistent-folder/shot.png", "--script", (dir_ / "script.qa").string()},
                 (dir_ / "out.txt").string(), (dir_ / "err.txt").string());
    EXPECT_EQ(r.ExitCode, 1);
    EXPECT_NE(r.Err.find("/nonexistent-folder/shot.png"), std::string::npos) << r.Err;
}

}  // namespace
}  // namespace swapline::testing
