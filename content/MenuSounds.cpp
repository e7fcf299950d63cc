#include "content/MenuSounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace swapline {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(MenuSounds::SampleRate);

float Note(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

// One plucked tone added into a buffer: a sine with its octave, a quick attack and an exponential fall.
void Pluck(std::vector<float>& out, float start, float length, float hz, float gain, float fall) {
    const size_t first = static_cast<size_t>(start * Rate);
    const size_t count = static_cast<size_t>(length * Rate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = static_cast<float>(i) / Rate;
        const float attack = std::min(t / 0.004f, 1.0f);
        const float release = std::min((length - t) / 0.004f, 1.0f);  // no click at the cut
        const float envelope = attack * release * std::exp(-fall * t);
        out[first + i] += gain * envelope * (std::sin(2 * Pi * hz * t) + 0.3f * std::sin(4 * Pi * hz * t));
    }
}

eng::AudioClip Finish(std::string name, std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
    eng::AudioClip clip;
    clip.Name = std::move(name);
    clip.SampleRate = MenuSounds::SampleRate;
    clip.Samples = std::move(samples);
    return clip;
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * Rate), 0.0f);
}

// Notes one after another, each ringing on under the next.
eng::AudioClip Arpeggio(std::string name, std::initializer_list<int> notes, float step, float ring,
                        float peak) {
    std::vector<float> out = Silence(step * static_cast<float>(notes.size()) + ring);
    float at = 0;
    for (int n : notes) {
        Pluck(out, at, ring, Note(n), 1, 5 / ring);
        at += step;
    }
    return Finish(std::move(name), std::move(out), peak);
}

// Eight bars of a calm tune over a walking bass, exactly as long as its beats so it loops without a
// seam.
eng::AudioClip MenuTheme() {
    constexpr float Beat = 0.5f;
    const int roots[] = {-9, -4, -2, -7};  // C, F, G, D minor-ish under the tune
    const int tune[] = {3, 7, 10, 7, 8, 12, 10, 7};
    std::vector<float> out = Silence(Beat * 4 * 8);
    for (int bar = 0; bar < 8; ++bar) {
        const float at = Beat * 4 * static_cast<float>(bar);
        const int root = roots[bar % 4];
        for (int beat = 0; beat < 4; ++beat)
            Pluck(out, at + Beat * static_cast<float>(beat), Beat * 0.95f, Note(root - 12), 0.8f, 3);
        for (int i = 0; i < 4; ++i)
            Pluck(out, at + Beat * static_cast<float>(i), Beat * 0.9f, Note(tune[(bar * 4 + i) % 8]), 0.35f,
                  4);
    }
    return Finish("MenuTheme", std::move(out), 0.3f);
}

}  // namespace

MenuSounds::MenuSounds()
    : click_(Arpeggio("MenuClick", {15}, 0.0f, 0.06f, 0.5f)),
      cash_(Arpeggio("Cash", {19, 24, 28}, 0.05f, 0.25f, 0.6f)),
      reward_(Arpeggio("WheelReward", {12, 16, 19, 24, 28}, 0.09f, 0.5f, 0.6f)),
      music_(MenuTheme()) {}

const MenuSounds& MenuSounds::Get() {
    static const MenuSounds sounds;
    return sounds;
}

}  // namespace swapline
