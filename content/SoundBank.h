#pragma once
// Every clip the scenes play, synthesised by code: short blips and chimes for the events, a thud
// for a hit, the countdown's ticks, and loops for the music and the fast run's wind. The repository
// holds no sound files; the bank is made once per process, on first use, and never changes, so
// the clips' addresses stay valid for the life of the process. Its clips are only named and timed
// then: each is synthesised when first heard (eng::AudioClip::MakeSamples).
//
//     const SoundBank& sounds = SoundBank::Get();
//     source.Clip = sounds.Find("Music");   // nullptr for a name the bank does not have

#include <string_view>
#include <vector>

#include "content/Synth.h"
#include "platform/Audio.h"

namespace swapline {

class SoundBank {
public:
    static constexpr int SampleRate = synth::SampleRate;

    static const SoundBank& Get();

    const eng::AudioClip* Find(std::string_view name) const;
    const std::vector<eng::AudioClip>& All() const { return clips_; }

private:
    SoundBank();
    std::vector<eng::AudioClip> clips_;
};

}  // namespace swapline
