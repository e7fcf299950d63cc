// The synthesised clips of the run and the menu: each is sound (finite samples, loud enough to hear,
// never clipping), the names are unique, and the menu's music loop is exactly its beats long. Each is
// made when first heard, to the samples it had when the banks made every clip at start, and a
// headless run, which records only the clips' names, makes none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/MenuSounds.h"
#include "content/SoundBank.h"
#include "content/Synth.h"
#include "tests/run/Level1Fixture.h"

namespace swapline::testing {
namespace {

std::vector<const eng::AudioClip*> BothBanks() {
    std::vector<const eng::AudioClip*> clips;
    for (const eng::AudioClip& clip : SoundBank::Get().All()) clips.push_back(&clip);
    const MenuSounds& menu = MenuSounds::Get();
    for (const eng::AudioClip* clip : {&menu.Click(), &menu.Cash(), &menu.Reward(), &menu.Music()})
        clips.push_back(clip);
    return clips;
}

// FNV-1a over the samples' bits: any changed sample changes it.
uint64_t SamplesHash(const std::vector<float>& samples) {
    uint64_t hash = 1469598103934665603ull;
    for (float sample : samples) {
        uint32_t bits = 0;
        std::memcpy(&bits, &sample, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash ^= (bits >> (8 * i)) & 0xffu;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

void ExpectSound(const eng::AudioClip& clip) {
    SCOPED_TRACE(clip.Name);
    clip.MakeSamples();
    EXPECT_EQ(clip.SampleRate, synth::SampleRate);
    ASSERT_FALSE(clip.Samples.empty());
    float loudest = 0;
    for (float s : clip.Samples) {
        ASSERT_TRUE(std::isfinite(s));
        loudest = std::max(loudest, std::abs(s));
    }
    EXPECT_GT(loudest, 0.05f) << "audible";
    EXPECT_LE(loudest, 1.0f) << "never clips";
}

TEST(SoundClips, EveryClipOfBothBanksIsSoundAndNamedOnce) {
    std::set<std::string> names;
    for (const eng::AudioClip* clip : BothBanks()) {
        ExpectSound(*clip);
        EXPECT_TRUE(names.insert(clip->Name).second) << clip->Name << " named twice";
    }
    EXPECT_EQ(SoundBank::Get().Find("no such clip"), nullptr);
}

TEST(SoundClips, TheMenuMusicLoopsOnItsBeats) {
    // Eight bars of four half-second beats, before and after its samples are made.
    const eng::AudioClip& music = MenuSounds::Get().Music();
    EXPECT_EQ(music.SampleCount(), static_cast<size_t>(16 * synth::SampleRate));
    music.MakeSamples();
    EXPECT_EQ(music.Samples.size(), static_cast<size_t>(16 * synth::SampleRate));
}

// The samples of every clip as the banks made them all at start, before clips waited to be heard.
struct MadeBefore {
    std::string_view Name;
    size_t Samples;
    uint64_t Hash;
};
constexpr MadeBefore ClipsMadeBefore[] = {
    {"Click", 1103, 0x402db3feddd7bc1aull},
    {"Move", 1765, 0x14aad5911014f9d5ull},
    {"Collect", 5513, 0x339e7bb6b6469339ull},
    {"Hit", 9923, 0x40d030fbb1adbc3dull},
    {"ChangeColor", 3308, 0x90ea3e686ffb9612ull},
    {"AppearOrange", 21169, 0x7d9f6929694b6444ull},
    {"Explosion", 26461, 0xe6a9ab35e9ac8814ull},
    {"Shild", 19846, 0x8e7c84418786e6f2ull},
    {"Magnet", 15436, 0x77b656ce6ea63182ull},
    {"Did", 25579, 0x8b0ca2f041f9a3daull},
    {"Star", 11467, 0x3f2bea259e1513fdull},
    {"Score", 2647, 0x1bb0181ad9e3c038ull},
    {"Coin", 1985, 0x3997abd864cf2ae0ull},
    {"ReturnToGame", 16318, 0xb4975cced753be0bull},
    {"StartRunFast", 15436, 0x77b656ce6ea63182ull},
    {"SpeedUpClick", 1544, 0x9cb7db003abd449cull},
    {"IncreaseScoreRatio", 14333, 0xdaf410ea46b710e8ull},
    {"Timer", 83791, 0xc2d4ebfb732acdccull},
    {"Fire", 5513, 0xd0a332f3e82226d7ull},
    {"CameraMove", 15436, 0x77b656ce6ea63182ull},
    {"Lighting", 26461, 0xe6a9ab35e9ac8814ull},
    {"EndFight", 26461, 0xfaaf441efa65e8a9ull},
    {"RewardItem", 10364, 0xa2f78e32aa95f580ull},
    {"Music", 176400, 0xdc321cdfc530664full},
    {"FightMusic", 141120, 0xae8ec7bf7758e65bull},
    {"MenuMusic", 211680, 0xff0a94c9251f0df5ull},
    {"Wind", 88200, 0xf0e0ab8a356e1959ull},
    {"MenuClick", 1324, 0x15f594b30731dea5ull},
    {"Cash", 7718, 0xc5d73068fdb5b157ull},
    {"WheelReward", 18964, 0x9c7cd62b5aba32daull},
    {"MenuTheme", 352800, 0xb0bfc3de33a39ee7ull},
};

TEST(SoundClips, AClipMadeWhenFirstHeardIsTheClipMadeAtStartBefore) {
    const std::vector<const eng::AudioClip*> clips = BothBanks();
    ASSERT_EQ(clips.size(), std::size(ClipsMadeBefore));
    for (size_t i = 0; i < clips.size(); ++i) {
        const eng::AudioClip& clip = *clips[i];
        const MadeBefore& before = ClipsMadeBefore[i];
        SCOPED_TRACE(before.Name);
        EXPECT_EQ(clip.Name, before.Name);
        // Its length is known before its samples: a source plays it to the end by it. (Another test
        // of the same process may have heard it already.)
        EXPECT_EQ(clip.SampleCount(), before.Samples);
        const bool heard = clip.Made();
        const int64_t made = synth::ClipsMade();
        clip.MakeSamples();
        clip.MakeSamples();  // once only
        EXPECT_EQ(synth::ClipsMade(), made + (heard ? 0 : 1));
        EXPECT_TRUE(clip.Made());
        EXPECT_EQ(clip.Samples.size(), before.Samples);
        EXPECT_EQ(SamplesHash(clip.Samples), before.Hash);
    }
}

// A headless session that goes through the menu into a run and plays there: it records clips being
// played all along, and synthesises none.
class HeadlessSounds : public Level1Fixture {};

TEST_F(HeadlessSounds, ARunPlaysItsClipsWithoutMakingAny) {
    const int64_t made = synth::ClipsMade();
    std::vector<const eng::AudioClip*> unheard;
    for (const eng::AudioClip* clip : BothBanks())
        if (!clip->Made()) unheard.push_back(clip);
    Store().SetInt(keys::Music, 1);
    Store().SetInt(keys::Sound, 1);
    LoadScene("Menu");
    ASSERT_TRUE(Run(1));
    StartRunning();
    ASSERT_TRUE(Run(3));
    std::set<std::string> played;
    for (const eng::AudioEvent& event : TakeAudio())
        if (event.Event == "play" || event.Event == "once") played.insert(event.Clip);
    for (std::string_view clip : {"MenuTheme", "Timer", "Music"})
        EXPECT_TRUE(played.contains(std::string(clip))) << clip;
    EXPECT_EQ(synth::ClipsMade(), made);
    for (const eng::AudioClip* clip : unheard) EXPECT_FALSE(clip->Made()) << clip->Name;
}

TEST(SoundClips, AChimeRingsEachNoteAfterTheOneBefore) {
    const eng::AudioClip clip = synth::Chime("Test", {0, 12}, 0.5f, 0.25f);
    // 0.5 s between the notes, the last ringing 0.25 s: silent between them.
    ASSERT_EQ(clip.Samples.size(), static_cast<size_t>(0.75f * synth::SampleRate) + 1);
    const auto at = [&](float seconds) {
        return std::abs(clip.Samples[static_cast<size_t>(seconds * synth::SampleRate)]);
    };
    float first = 0, gap = 0, second = 0;
    for (float t = 0.01f; t < 0.05f; t += 0.001f) first = std::max(first, at(t));
    for (float t = 0.30f; t < 0.45f; t += 0.001f) gap = std::max(gap, at(t));
    for (float t = 0.51f; t < 0.55f; t += 0.001f) second = std::max(second, at(t));
    EXPECT_GT(first, 0.1f);
    EXPECT_EQ(gap, 0.0f);
    EXPECT_GT(second, 0.1f);
}

}  // namespace
}  // namespace swapline::testing
