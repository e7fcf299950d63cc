// Audio sources: what they send to the output, and their play position.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "platform/Audio.h"
#include "tests/platform/EngineTestKit.h"

namespace eng {

// Found by argument lookup, so beside AudioEvent; internal to this test.
static bool operator==(const AudioEvent& a, const AudioEvent& b) {
    return a.Source == b.Source && a.Event == b.Event && a.Clip == b.Clip &&
           std::abs(a.Volume - b.Volume) < 1e-6f;
}
static std::ostream& operator<<(std::ostream& out, const AudioEvent& e) {
    return out << e.Source << " " << e.Event << " " << e.Clip << " " << e.Volume;
}

namespace {

using test::RunFrames;

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
        music.Samples.resize(500);  // half a second at 1000 samples a second
        beep.Samples.resize(100);
        source = &World::Current().Create("Speaker").Add<AudioSource>();
        source->Clip = &music;
    }
    AudioClip music{"Music", 1000, {}};
    AudioClip beep{"Beep", 1000, {}};
    RecordingAudioOutput sound;
    Application app{{.Sound = &sound}};
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, SourceEventsAreRecorded) {
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(&beep, 0.5f);
    source->Stop();
    EXPECT_EQ(sound.Drain(), (std::vector<AudioEvent>{{"Speaker", "play", "Music", 0.8f},
                                                      {"Speaker", "once", "Beep", 0.4f},
                                                      {"Speaker", "stop", "Music", 0.8f}}));
    // Nothing to stop, nothing to play: nothing heard.
    source->Stop();
    source->PlayOneShot(nullptr);
    source->Clip = nullptr;
    source->Play();
    EXPECT_TRUE(sound.Drain().empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeAndPositionStayInRange) {
    struct Case {
        float Asked, Kept;
    };
    for (Case c :
         {Case{1.5f, 1}, Case{-1, 0}, Case{0.25f, 0.25f}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        source->SetVolume(c.Asked);
        EXPECT_FLOAT_EQ(source->Volume(), c.Kept) << c.Asked;
    }
    source->SetPlayPosition(2);
    EXPECT_FLOAT_EQ(source->PlayPosition(), 0.5f);
    source->SetPlayPosition(-1);
    EXPECT_FLOAT_EQ(source->PlayPosition(), 0);
}

TEST_F(AudioTest, LoopingPlayPositionWrapsAround) {
    source->Loop = true;
    source->Play();
    RunFrames(app, 45);  // 0.75 s
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlayPosition(), 0.25f, 1e-3);
}

TEST_F(AudioTest, OneShotPlayEndsAtTheEndOfItsClip) {
    source->Play();
    RunFrames(app, 15);
    EXPECT_NEAR(source->PlayPosition(), 0.25f, 1e-3);
    RunFrames(app, 30);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlayPosition(), 0);
}

TEST_F(AudioTest, PlayPositionRunsInRealTimeAndResumesWhereItWas) {
    source->Loop = true;
    source->Play();
    Time::SetTimeScale(0);  // a paused game still hears its music
    RunFrames(app, 12);
    EXPECT_NEAR(source->PlayPosition(), 0.2f, 1e-3);
    source->SetPlayPosition(0.1f);
    source->Play();
    EXPECT_EQ(sound.Drain().back(), (AudioEvent{"Speaker", "play", "Music", 1}));
    EXPECT_NEAR(source->PlayPosition(), 0.1f, 1e-6);
    source->Stop();
    EXPECT_FLOAT_EQ(source->PlayPosition(), 0);  // a stop rewinds
}

// A clip made when first heard: its name and length from the start, its samples made once, and only
// for an output that sounds what it plays.
class SoundingOutput : public AudioOutput {
public:
    void Play(const AudioSource&, const AudioClip& clip, float) override {
        Heard.push_back(clip.Samples.size());
    }
    void Stop(const AudioSource&) override {}
    void PlayOnce(const AudioSource&, const AudioClip& clip, float) override {
        Heard.push_back(clip.Samples.size());
    }
    void VolumeChanged(const AudioSource&) override {}
    void Forget(const AudioSource&) override {}
    std::vector<size_t> Heard;  // the samples each play found made
};

AudioClip MadeWhenHeard(const char* name, size_t samples, int& makes) {
    AudioClip clip{name, 1000, {}};
    clip.PendingSamples = samples;
    clip.Make = [samples, &makes] {
        ++makes;
        return std::vector<float>(samples, 0.5f);
    };
    return clip;
}

TEST(AudioClipWhenHeard, IsMadeOnceAndOnlyForAnOutputThatSoundsIt) {
    struct Case {
        const char* Output;
        bool Sounds;
    };
    for (Case c : {Case{"recording", false}, Case{"sounding", true}}) {
        SCOPED_TRACE(c.Output);
        int musicMakes = 0, beepMakes = 0;
        const AudioClip music = MadeWhenHeard("Music", 500, musicMakes);
        const AudioClip beep = MadeWhenHeard("Beep", 100, beepMakes);
        RecordingAudioOutput recording;
        SoundingOutput sounding;
        AudioOutput& output = c.Sounds ? static_cast<AudioOutput&>(sounding) : recording;
        Application app{{.Sound = &output}};
        app.RegisterScene("Empty", [](World&) {});
        app.LoadSceneNow("Empty");
        // Known before any sample is made: a source plays it to its end by its length.
        EXPECT_FALSE(music.Made());
        EXPECT_FLOAT_EQ(music.Length(), 0.5f);

        auto& source = World::Current().Create("Speaker").Add<AudioSource>();
        source.Clip = &music;
        source.Play();
        source.PlayOneShot(&beep);
        source.PlayOneShot(&beep);
        RunFrames(app, 15);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.PlayPosition(), 0.25f, 1e-3);
        source.Stop();
        source.Play();

        EXPECT_EQ(musicMakes, c.Sounds ? 1 : 0);
        EXPECT_EQ(beepMakes, c.Sounds ? 1 : 0);
        EXPECT_EQ(music.Made(), c.Sounds);
        EXPECT_FLOAT_EQ(music.Length(), 0.5f);
        if (c.Sounds)  // every play found its samples made
            EXPECT_EQ(sounding.Heard, (std::vector<size_t>{500, 100, 100, 500}));
        else
            EXPECT_EQ(recording.Drain().size(), 5u);  // play, once, once, stop, play
    }
}

TEST(AudioClipWhenHeard, AClipMadeByCodeAtOnceIsMadeAlready) {
    const AudioClip clip{"Beep", 1000, std::vector<float>(250)};
    EXPECT_TRUE(clip.Made());
    clip.MakeSamples();  // nothing to make
    EXPECT_EQ(clip.Samples.size(), 250u);
    EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
}

}  // namespace
}  // namespace eng
