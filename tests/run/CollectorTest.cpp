// The collector behind the pair: what the track carries past it goes, whatever the track's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/World.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

class CollectorTest : public Level1Fixture {
protected:
    size_t LiveObjects() { return App().GetWorld().LiveObjectCount(); }
    // The most objects alive at the end of any of `seconds` one-second stretches at this speed.
    size_t MostLiveObjectsAt(const char* speed, int seconds) {
        size_t most = 0;
        for (int second = 0; second < seconds; ++second) {
            EXPECT_TRUE(SetField("CameraController.speed", speed));
            EXPECT_TRUE(Run(1));
            most = std::max(most, LiveObjects());
        }
        return most;
    }
};

// A track so fast that pieces jump from in front of the volume to far behind it in one step never
// leave the volume; they go by their position instead, so the count stays near that of a run at
// play speed.
TEST_F(CollectorTest, TheObjectCountStaysBoundedAtAnAbsurdTrackSpeed) {
    StartRunning();
    ASSERT_TRUE(SetField("SceneManager.Lifes", "1000000"));
    const size_t atPlaySpeed = MostLiveObjectsAt("-0.12", 10);
    for (const char* speed : {"-5", "-60", "-5000"}) {
        const size_t early = MostLiveObjectsAt(speed, 5);
        const size_t late = MostLiveObjectsAt(speed, 60);
        EXPECT_LE(late, early + early / 4) << "still growing at speed " << speed;
        EXPECT_LE(late, 3 * atPlaySpeed) << "speed " << speed;
        EXPECT_FALSE(FieldBool("SceneManager.IsGameover")) << "the track stopped at speed " << speed;
    }
}

}  // namespace
}  // namespace swapline::testing
