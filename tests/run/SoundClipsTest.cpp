// The synthesised clips of the run and the menu: each is sound (finite samples, loud enough to hear,
// never clipping), the names are unique, and the menu's music loop is exactly its beats long.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/MenuSounds.h"
#include "content/SoundBank.h"
#include "content/Synth.h"

namespace swapline::testing {
namespace {

void ExpectSound(const eng::AudioClip& clip) {
    SCOPED_TRACE(clip.Name);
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
    std::vector<const eng::AudioClip*> clips;
    for (const eng::AudioClip& clip : SoundBank::Get().All()) clips.push_back(&clip);
    const MenuSounds& menu = MenuSounds::Get();
    for (const eng::AudioClip* clip : {&menu.Click(), &menu.Cash(), &menu.Reward(), &menu.Music()})
        clips.push_back(clip);
    std::set<std::string> names;
    for (const eng::AudioClip* clip : clips) {
        ExpectSound(*clip);
        EXPECT_TRUE(names.insert(clip->Name).second) << clip->Name << " named twice";
    }
    EXPECT_EQ(SoundBank::Get().Find("no such clip"), nullptr);
}

TEST(SoundClips, TheMenuMusicLoopsOnItsBeats) {
    // Eight bars of four half-second beats.
    EXPECT_EQ(MenuSounds::Get().Music().Samples.size(), static_cast<size_t>(16 * synth::SampleRate));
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
