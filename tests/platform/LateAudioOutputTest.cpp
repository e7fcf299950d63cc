// The late output: what the game plays before the sound device is open reaches the device once it
// is, where it has got to by then; what stopped, went away or was played once before does not.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/LateAudioOutput.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {
namespace {

using test::RunFrames;

// A device that notes what it is asked, with where a play starts.
class NotingOutput : public RecordingAudioOutput {
public:
    void Play(const AudioSource& source, const AudioClip& clip, float position) override {
        RecordingAudioOutput::Play(source, clip, position);
        Positions.push_back(position);
    }
    std::vector<float> Positions;
};

std::vector<std::string> Said(NotingOutput& device) {
    std::vector<std::string> said;
    for (const AudioEvent& e : device.Drain()) said.push_back(e.Source + " " + e.Event + " " + e.Clip);
    return said;
}

class LateAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
        music.Samples.resize(2000);  // two seconds at 1000 samples a second
        beep.Samples.resize(100);
    }
    AudioSource& Speaker(std::string name, bool loop) {
        AudioSource& source = World::Current().Create(name).Add<AudioSource>();
        source.Clip = &music;
        source.Loop = loop;
        return source;
    }
    AudioClip music{"Music", 1000, {}};
    AudioClip beep{"Beep", 1000, {}};
    LateAudioOutput late;
    NotingOutput device;
    Application app{{.Sound = &late}};
};

TEST_F(LateAudioOutputTest, WhatStillPlaysWhenTheDeviceComesStartsThereWhereItIs) {
    AudioSource& theme = Speaker("Theme", true);
    AudioSource& stopped = Speaker("Stopped", false);
    AudioSource& gone = Speaker("Gone", false);
    RunFrames(app, 1);  // started: the sources' play positions run from here
    theme.Play();
    theme.Play();  // asked twice, started once
    stopped.Play();
    gone.Play();
    theme.PlayOneShot(&beep);  // too early to be heard
    stopped.Stop();
    World::Remove(&gone.Owner());
    RunFrames(app, 30);
    EXPECT_TRUE(late.Sounds()) << "clips are made as for a device";

    late.Attach(&device);
    EXPECT_EQ(Said(device), (std::vector<std::string>{"Theme play Music"}));
    ASSERT_EQ(device.Positions.size(), 1u);
    EXPECT_FLOAT_EQ(device.Positions[0], theme.PlayPosition());
    EXPECT_GT(device.Positions[0], 0.4f);  // half a second of frames went by

    // From now on everything goes straight on.
    stopped.Play();
    theme.PlayOneShot(&beep);
    theme.Stop();
    EXPECT_EQ(Said(device),
              (std::vector<std::string>{"Stopped play Music", "Theme once Beep", "Theme stop Music"}));
    late.Attach(nullptr);  // attached once only
    stopped.Stop();
    EXPECT_EQ(Said(device), (std::vector<std::string>{"Stopped stop Music"}));
}

TEST_F(LateAudioOutputTest, WithoutADeviceTheGamePlaysOnSilent) {
    AudioSource& theme = Speaker("Theme", true);
    RunFrames(app, 1);
    theme.Play();
    late.Attach(nullptr);
    EXPECT_FALSE(late.Sounds()) << "nothing to make clips for";
    theme.PlayOneShot(&beep);
    theme.Stop();
    theme.Play();
    World::Remove(&theme.Owner());
    RunFrames(app, 2);
    late.Attach(&device);  // too late: the game has gone on silent
    EXPECT_TRUE(Said(device).empty());
}

}  // namespace
}  // namespace eng
