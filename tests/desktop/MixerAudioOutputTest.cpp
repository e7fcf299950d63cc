/*
 * Plays sources and one-shots through MixerAudioOutput and looks at SDL_mixer's channels to see
 * what sounds where. The channels come in two groups: the first SourceChannels are held by playing
 * sources, and the OneShotChannels after them serve one-shots. Each test gets a fresh output and
 * an Application that passes its sources' calls on to it.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/sdl/MixerAudioOutput.h"

namespace eng::sdl {
namespace {

// A quiet sine of the given length; 2 seconds make 44100 samples.
AudioClip Tone(const char* name, float seconds) {
    AudioClip clip;
    clip.Name = name;
    clip.SampleRate = 22050;  // not the device's rate: the conversion has work to do
    clip.Samples.resize(static_cast<size_t>(seconds * clip.SampleRate));
    for (size_t i = 0; i < clip.Samples.size(); ++i) clip.Samples[i] = 0.3f * std::sin(i * 0.05f);
    return clip;
}

// The mixer on SDL's dummy driver: it plays in real time into nothing.
class MixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the output opens, because SDL picks its audio driver when audio is
        // initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        output_ = MixerAudioOutput::Open(error);
        ASSERT_TRUE(output_) << error;
        Application::Services services;
        services.Sound = output_.get();
        app_ = std::make_unique<Application>(services);
    }
    void TearDown() override {
        app_.reset();  // the sources go first
        output_.reset();
    }
    AudioSource& Source(const char* name) { return app_->GetWorld().Create(name).Add<AudioSource>(); }

    std::unique_ptr<MixerAudioOutput> output_;
    std::unique_ptr<Application> app_;
    AudioClip music_ = Tone("Music", 2);
    AudioClip click_ = Tone("Click", 0.1f);
};

TEST_F(MixerAudioOutputTest, APlayingSourceSoundsOnAChannelOfItsOwnAtItsVolume) {
    AudioSource& music = Source("MusicAudio");
    music.Clip = &music_;
    music.Loop = true;
    music.SetVolume(0.5f);
    music.Play();
    int channel = output_->ChannelOf(music);
    ASSERT_GE(channel, 0);
    ASSERT_LT(channel, MixerAudioOutput::SourceChannels);
    EXPECT_TRUE(output_->IsSounding(music));
    // A volume of -1 only asks SDL_mixer for the current value and changes nothing.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    music.SetVolume(0);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    music.Stop();
    EXPECT_FALSE(output_->IsSounding(music));
    EXPECT_EQ(output_->ChannelOf(music), channel);  // kept for its next play
}

TEST_F(MixerAudioOutputTest, TwoSourcesNeverShareAChannelAndAGoneSourceFreesIts) {
    AudioSource& a = Source("A");
    AudioSource& b = Source("B");
    a.Clip = b.Clip = &music_;
    a.Play();
    b.Play();
    EXPECT_NE(output_->ChannelOf(a), output_->ChannelOf(b));
    int channel = output_->ChannelOf(a);
    // The channel is looked at only after a frame, here one of no duration, has followed the
    // removal. A third source then gets the same channel, which proves that it was given back.
    World::Remove(&a.Owner());
    app_->Frame(0);
    EXPECT_EQ(Mix_Playing(channel), 0);
    AudioSource& c = Source("C");
    c.Clip = &music_;
    c.Play();
    EXPECT_EQ(output_->ChannelOf(c), channel);
}

TEST_F(MixerAudioOutputTest, OneShotsTakeNoSourceChannelAndAClipIsConvertedOnce) {
    AudioSource& sound = Source("SoundAudio");
    for (int i = 0; i < 5; ++i) sound.PlayOneShot(&click_, 0.5f);
    // -1 means that the source holds no channel, as it has only played one-shots.
    EXPECT_EQ(output_->ChannelOf(sound), -1);
    // Five plays of one clip share a single conversion.
    EXPECT_EQ(output_->ConvertedClips(), 1u);
    int playing = 0;
    for (int ch = MixerAudioOutput::SourceChannels;
         ch < MixerAudioOutput::SourceChannels + MixerAudioOutput::OneShotChannels; ++ch)
        playing += Mix_Playing(ch) ? 1 : 0;
    // Not five: the clips last 0.1 s in real time, so some may have ended by now.
    EXPECT_GE(playing, 1);
    // More one-shots than channels: the oldest make way, none is refused.
    for (int i = 0; i < 3 * MixerAudioOutput::OneShotChannels; ++i) sound.PlayOneShot(&click_);
    EXPECT_EQ(output_->ConvertedClips(), 1u);
}

TEST_F(MixerAudioOutputTest, PlayingFromAPositionStartsPartWayAndLoopsOnFromTheStart) {
    AudioSource& music = Source("MusicAudio");
    AudioClip shortLoop = Tone("Loop", 0.2f);
    music.Clip = &shortLoop;
    music.Loop = true;
    music.SetPlayPosition(0.15f);
    music.Play();
    ASSERT_TRUE(output_->IsSounding(music));
    // The tail lasts 0.05 s; after it the whole clip loops.
    SDL_Delay(250);
    output_->Pump();
    EXPECT_TRUE(output_->IsSounding(music));
    SDL_Delay(250);
    output_->Pump();
    EXPECT_TRUE(output_->IsSounding(music));
}

TEST_F(MixerAudioOutputTest, AnEmptyOrBrokenClipIsSilentNotAnError) {
    AudioSource& source = Source("S");
    AudioClip empty;
    empty.Name = "Empty";
    // This clip has samples but no rate to convert them from, while the other has a rate problem
    // of neither kind but no samples; neither may be counted as converted.
    AudioClip noRate = Tone("NoRate", 0.1f);
    noRate.SampleRate = 0;
    source.Clip = &empty;
    source.Play();
    EXPECT_FALSE(output_->IsSounding(source));
    source.PlayOneShot(&noRate);
    EXPECT_EQ(output_->ConvertedClips(), 0u);
}

}  // namespace
}  // namespace eng::sdl
