#pragma once
// A tiny synthesiser for the game's clips: voices summed into a buffer, every clip scaled to a safe
// peak at the end. The clips of the run (SoundBank) and of the menu (MenuSounds) are made with it.

#include <cstddef>
#include <cstdint>
#include <functional>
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

// Samples of a buffer that many seconds long.
size_t BufferLength(float seconds);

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

// Clips finished since the process started: what start-up and a headless run cost in synthesis.
int64_t ClipsMade();

// A clip made when first heard: named and timed now, synthesised by make the first time an output
// that sounds it plays it. The buffer make fills is that many seconds long; a loop drops its last
// sample (it would repeat the first).
eng::AudioClip WhenHeard(std::string name, float seconds, bool loop, std::function<eng::AudioClip()> make);

// Frequency of a note counted in semitones from A4.
float Note(int semitones);

// Notes one after another, each ringing on under the next with its octave.
eng::AudioClip Chime(std::string name, std::initializer_list<int> notes, float step, float ring,
                     float peak = 0.6f);
// The same, made when first heard.
eng::AudioClip ChimeWhenHeard(std::string name, std::initializer_list<int> notes, float step, float ring,
                              float peak = 0.6f);

}  // namespace swapline::synth
