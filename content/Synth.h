#pragma once
// A tiny synthesiser for the game's clips: voices summed into a buffer, every clip scaled to a safe
// peak at the end. The clips of the run (SoundBank) and of the menu (MenuSounds) are made with it.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace swapline::synth {

inline constexpr int SampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Noise };

struct Voice {
    Wave Shape = Wave::Sine;
    float Start = 0;      // seconds into the clip
    float Length = 0.1f;  // seconds
    float From = 440;     // Hz at the start
    float To = 440;       // Hz at the end (a glide)
    float Gain = 1;
    float Attack = 0.005f;  // seconds
    float Decay = 8;        // exponential fall per second after the attack; 0 holds
};

class Buffer {
public:
    explicit Buffer(float seconds);

    void Add(const Voice& v);
    // The clip, its loudest sample at peak; the buffer is used up.
    eng::AudioClip Finish(std::string name, float peak = 0.8f);
    std::vector<float>& Samples() { return samples_; }

private:
    float Sample(Wave shape, float phase);

    std::vector<float> samples_;
    uint32_t noise_ = 12345u;
};

// Frequency of a note counted in semitones from A4.
float Note(int semitones);

// Notes one after another, each ringing on under the next with its octave.
eng::AudioClip Chime(std::string name, std::initializer_list<int> notes, float step, float ring,
                     float peak = 0.6f);

}  // namespace swapline::synth
