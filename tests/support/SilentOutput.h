#pragma once
// The window's sound without a device: the headless recorder keeps texts of what it heard, which a
// player's game does not, so a test that counts what a player's game allocates plays into this.

#include "platform/Audio.h"

namespace swapline::testing {

class SilentOutput : public eng::AudioOutput {
public:
    void Play(const eng::AudioSource&, const eng::AudioClip&, float) override {}
    void Stop(const eng::AudioSource&) override {}
    void PlayOnce(const eng::AudioSource&, const eng::AudioClip&, float) override {}
    void VolumeChanged(const eng::AudioSource&) override {}
    void Forget(const eng::AudioSource&) override {}
};

}  // namespace swapline::testing
