/*
 * Sums voices into a sample buffer, scales the sum and hands it out as a clip, either at once or
 * through a closure kept until the samples are wanted. Finish moves the samples out, so it has to
 * be the last call on a buffer. BufferLength sizes both the buffer and the promised sample count,
 * which keeps the two in step.
 */
#include "content/Synth.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>
#include <vector>

namespace swapline::synth {

namespace {
constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(SampleRate);
std::atomic<int64_t> clipsMade{0};
}  // namespace

size_t BufferLength(float seconds) { return static_cast<size_t>(seconds * Rate) + 1; }

Buffer::Buffer(float seconds) : samples_(BufferLength(seconds), 0.0f) {}

void Buffer::Add(const Voice& v) {
    const size_t first = static_cast<size_t>(v.Start * Rate);
    const size_t count = static_cast<size_t>(v.Length * Rate);
    float phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float freq = v.From + (v.To - v.From) * (t / v.Length);
        // Phase is summed step by step because the frequency changes during a glide; multiplying t
        // by the current frequency would give the wrong pitch. Keeping only the fraction holds it
        // in the 0 to 1 range Sample expects.
        phase += freq / Rate;
        phase -= std::floor(phase);
        // With Attack 0 the first branch is never taken, so nothing is divided by zero.
        float envelope = t < v.Attack ? t / v.Attack : std::exp(-v.Decay * (t - v.Attack));
        // A short release at the very end keeps the cut silent.
        const float left = v.Length - t;
        if (left < 0.004f) envelope *= left / 0.004f;
        samples_[first + i] += v.Gain * envelope * Sample(v.Shape, phase);
    }
}

eng::AudioClip Buffer::Finish(std::string name, float peak) {
    // A silent buffer leaves this at 0 and skips the scaling, which would divide by zero.
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : samples_) s *= peak / loudest;
    clipsMade.fetch_add(1, std::memory_order_relaxed);
    eng::AudioClip clip;
    clip.Name = std::move(name);
    clip.SampleRate = SampleRate;
    clip.Samples = std::move(samples_);
    return clip;
}

float Buffer::Sample(Wave shape, float phase) {
    switch (shape) {
        case Wave::Sine:
            return std::sin(2 * Pi * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square:
            return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Noise:
            break;
    }
    // A fixed generator: the same sound on every machine and every start.
    noise_ = noise_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to -1 up to just under 1.
    return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1;
}

int64_t ClipsMade() { return clipsMade.load(std::memory_order_relaxed); }

eng::AudioClip WhenHeard(std::string name, float seconds, bool loop, std::function<eng::AudioClip()> make) {
    eng::AudioClip clip;
    clip.Name = std::move(name);
    clip.SampleRate = SampleRate;
    // Only a promise: for a loop, make itself has to drop the last sample to match.
    clip.PendingSamples = BufferLength(seconds) - (loop ? 1 : 0);
    clip.Make = [make = std::move(make)] { return make().Samples; };
    return clip;
}

float Note(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

namespace {

// The last note starts after notes - 1 steps: two notes at step 0.05 and ring 0.2 take 0.25 s. At
// least one note is needed, as the count is unsigned.
float ChimeSeconds(size_t notes, float step, float ring) {
    return step * static_cast<float>(notes - 1) + ring;
}

eng::AudioClip ChimeOf(std::string name, const std::vector<int>& notes, float step, float ring, float peak) {
    Buffer b(ChimeSeconds(notes.size(), step, ring));
    float at = 0;
    for (int n : notes) {
        b.Add({Wave::Sine, at, ring, Note(n), Note(n), 1, 0.004f, 4 / ring});
        b.Add({Wave::Sine, at, ring, Note(n + 12), Note(n + 12), 0.3f, 0.004f, 6 / ring});
        at += step;
    }
    return b.Finish(std::move(name), peak);
}

}  // namespace

eng::AudioClip Chime(std::string name, std::initializer_list<int> notes, float step, float ring, float peak) {
    return ChimeOf(std::move(name), notes, step, ring, peak);
}

eng::AudioClip ChimeWhenHeard(std::string name, std::initializer_list<int> notes, float step, float ring,
                              float peak) {
    // The notes are copied to a vector because the initializer_list's storage does not outlive the
    // call.
    return WhenHeard(name, ChimeSeconds(notes.size(), step, ring), false,
                     [name, kept = std::vector<int>(notes), step, ring, peak] {
                         return ChimeOf(name, kept, step, ring, peak);
                     });
}

}  // namespace swapline::synth
