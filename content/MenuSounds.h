#pragma once
// The menu's clips, synthesised by code: the button click, the purchase's cash sound, the wheel's
// prize fanfare and the menu's music loop. Made once per process on first use and never changed, so
// the clips' addresses stay valid for the life of the process; each clip's samples are synthesised
// when it is first heard.
//
//     source.Clip = MenuSounds::Get().Music();

#include "content/Synth.h"
#include "platform/Audio.h"

namespace swapline {

class MenuSounds {
public:
    static constexpr int SampleRate = synth::SampleRate;

    static const MenuSounds& Get();

    const eng::AudioClip& Click() const { return click_; }
    const eng::AudioClip& Cash() const { return cash_; }
    const eng::AudioClip& Reward() const { return reward_; }
    const eng::AudioClip& Music() const { return music_; }

private:
    MenuSounds();
    eng::AudioClip click_, cash_, reward_, music_;
};

}  // namespace swapline
