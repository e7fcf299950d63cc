#include "content/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace swapline {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(SoundBank::SampleRate);

// ---- a tiny synthesiser -----------------------------------------------------------------------------
// Voices are summed into a buffer; every clip is scaled to a safe peak at the end.

enum class Wave { Sine, Triangle, Square, Noise };

struct Voice {
    Wave Shape = Wave::Sine;
    float Start = 0;       // seconds into the clip
    float Length = 0.1f;   // seconds
    float From = 440;      // Hz at the start
    float To = 440;        // Hz at the end (a glide)
    float Gain = 1;
    float Attack = 0.005f; // seconds
    float Decay = 8;       // exponential fall per second after the attack; 0 holds
};

class Buffer {
public:
    explicit Buffer(float seconds) : samples_(static_cast<size_t>(seconds * Rate) + 1, 0.0f) {}

    void Add(const Voice& v) {
        const size_t first = static_cast<size_t>(v.Start * Rate);
        const size_t count = static_cast<size_t>(v.Length * Rate);
        float phase = 0;
        for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const float t = static_cast<float>(i) / Rate;
            const float freq = v.From + (v.To - v.From) * (t / v.Length);
            phase += freq / Rate;
            phase -= std::floor(phase);
            float envelope = t < v.Attack ? t / v.Attack : std::exp(-v.Decay * (t - v.Attack));
            // A short release at the very end keeps the cut silent.
            const float left = v.Length - t;
            if (left < 0.004f) envelope *= left / 0.004f;
            samples_[first + i] += v.Gain * envelope * Sample(v.Shape, phase);
        }
    }

    eng::AudioClip Finish(std::string name, float peak = 0.8f) {
        float loudest = 0;
        for (float s : samples_) loudest = std::max(loudest, std::abs(s));
        if (loudest > 0)
            for (float& s : samples_) s *= peak / loudest;
        eng::AudioClip clip;
        clip.Name = std::move(name);
        clip.SampleRate = SoundBank::SampleRate;
        clip.Samples = std::move(samples_);
        return clip;
    }

    std::vector<float>& Samples() { return samples_; }

private:
    float Sample(Wave shape, float phase) {
        switch (shape) {
            case Wave::Sine: return std::sin(2 * Pi * phase);
            case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
            case Wave::Noise: break;
        }
        // A fixed generator: the same sound on every machine and every start.
        noise_ = noise_ * 1664525u + 1013904223u;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1;
    }

    std::vector<float> samples_;
    uint32_t noise_ = 12345u;
};

// Frequency of a note counted in semitones from A4.
float Note(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12.0f); }

eng::AudioClip Blip(std::string name, float from, float to, float length, Wave shape = Wave::Sine) {
    Buffer b(length);
    b.Add({shape, 0, length, from, to, 1, 0.003f, 6 / length});
    return b.Finish(std::move(name), 0.6f);
}

// Notes one after another, each ringing on under the next.
eng::AudioClip Chime(std::string name, std::initializer_list<int> notes, float step, float ring) {
    Buffer b(step * static_cast<float>(notes.size() - 1) + ring);
    float at = 0;
    for (int n : notes) {
        b.Add({Wave::Sine, at, ring, Note(n), Note(n), 1, 0.004f, 4 / ring});
        b.Add({Wave::Sine, at, ring, Note(n + 12), Note(n + 12), 0.3f, 0.004f, 6 / ring});
        at += step;
    }
    return b.Finish(std::move(name), 0.6f);
}

eng::AudioClip Thud(std::string name) {
    Buffer b(0.45f);
    b.Add({Wave::Sine, 0, 0.45f, 140, 40, 1, 0.002f, 7});
    b.Add({Wave::Noise, 0, 0.12f, 0, 0, 0.5f, 0.001f, 30});
    return b.Finish(std::move(name), 0.85f);
}

eng::AudioClip Explosion(std::string name) {
    Buffer b(1.2f);
    b.Add({Wave::Noise, 0, 1.2f, 0, 0, 1, 0.002f, 3.5f});
    b.Add({Wave::Sine, 0, 0.8f, 90, 30, 0.8f, 0.002f, 4});
    // A crude low pass takes the hiss out of the noise.
    auto& s = b.Samples();
    float smooth = 0;
    for (float& x : s) x = smooth += 0.12f * (x - smooth);
    return b.Finish(std::move(name), 0.85f);
}

// The countdown: three ticks a second apart and a brighter "GO".
eng::AudioClip Countdown(std::string name) {
    Buffer b(3.8f);
    for (int i = 0; i < 3; ++i) {
        b.Add({Wave::Square, static_cast<float>(i), 0.09f, 880, 880, 0.7f, 0.002f, 30});
        b.Add({Wave::Noise, static_cast<float>(i), 0.02f, 0, 0, 0.3f, 0.001f, 120});
    }
    b.Add({Wave::Square, 3, 0.6f, 1320, 1320, 0.7f, 0.003f, 4});
    b.Add({Wave::Sine, 3, 0.6f, 660, 660, 0.5f, 0.003f, 4});
    return b.Finish(std::move(name), 0.6f);
}

// Four bars at 120 beats a minute: a bass on every beat and a light melody, ending where it
// starts so that it loops without a seam.
eng::AudioClip MusicLoop(std::string name, std::initializer_list<int> roots, float beat, float gain) {
    const float bar = 4 * beat;
    Buffer b(bar * static_cast<float>(roots.size()));
    const int melody[] = {0, 4, 7, 12, 7, 4, 7, 2};
    float at = 0;
    for (int root : roots) {
        for (int i = 0; i < 4; ++i) {
            b.Add({Wave::Triangle, at + static_cast<float>(i) * beat, beat * 0.9f, Note(root - 24), Note(root - 24),
                   1, 0.01f, 3});
        }
        for (int i = 0; i < 8; ++i) {
            const int n = root + melody[i];
            b.Add({Wave::Sine, at + static_cast<float>(i) * beat / 2, beat * 0.45f, Note(n), Note(n), 0.45f, 0.01f, 5});
        }
        at += bar;
    }
    eng::AudioClip clip = b.Finish(std::move(name), gain);
    clip.Samples.pop_back();  // the extra sample would repeat the first one
    return clip;
}

// Noise under a slow swell; the swell makes whole cycles so the loop has no seam.
eng::AudioClip Wind(std::string name) {
    const float length = 4;
    Buffer b(length);
    b.Add({Wave::Noise, 0, length, 0, 0, 1, 0.0f, 0});
    auto& s = b.Samples();
    float smooth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        smooth += 0.05f * (s[i] - smooth);
        const float t = static_cast<float>(i) / Rate;
        s[i] = smooth * (0.6f + 0.4f * std::sin(2 * Pi * t / length * 2));
    }
    eng::AudioClip clip = b.Finish(std::move(name), 0.5f);
    clip.Samples.pop_back();
    return clip;
}

eng::AudioClip Shimmer(std::string name, float up) {
    Buffer b(0.9f);
    for (int n : {0, 4, 7, 11}) b.Add({Wave::Sine, 0, 0.9f, Note(n + 3) * up, Note(n + 3) * up * 1.02f, 0.5f, 0.05f, 3});
    return b.Finish(std::move(name), 0.5f);
}

eng::AudioClip Wobble(std::string name) {
    Buffer b(0.7f);
    b.Add({Wave::Triangle, 0, 0.7f, 200, 900, 1, 0.01f, 2});
    b.Add({Wave::Sine, 0, 0.7f, 210, 910, 0.6f, 0.01f, 2});
    return b.Finish(std::move(name), 0.5f);
}

}  // namespace

SoundBank::SoundBank() {
    // Event sounds of the run.
    clips_.push_back(Blip("Click", 1200, 900, 0.05f));
    clips_.push_back(Blip("Move", 500, 800, 0.08f, Wave::Triangle));
    clips_.push_back(Chime("Collect", {12, 19}, 0.05f, 0.2f));
    clips_.push_back(Thud("Hit"));
    clips_.push_back(Blip("ChangeColor", 600, 1400, 0.15f, Wave::Triangle));
    clips_.push_back(Chime("AppearOrange", {0, 4, 7, 12, 16}, 0.09f, 0.6f));
    clips_.push_back(Explosion("Explosion"));
    clips_.push_back(Shimmer("Shild", 1));
    clips_.push_back(Wobble("Magnet"));
    clips_.push_back(Chime("Did", {7, 3, 0, -5}, 0.22f, 0.5f));
    clips_.push_back(Chime("Star", {12, 16, 19}, 0.06f, 0.4f));
    clips_.push_back(Blip("Score", 700, 700, 0.12f, Wave::Square));
    clips_.push_back(Blip("Coin", 1568, 2093, 0.09f));
    clips_.push_back(Chime("ReturnToGame", {0, 7, 12, 19}, 0.08f, 0.5f));
    clips_.push_back(Wobble("StartRunFast"));
    clips_.push_back(Blip("SpeedUpClick", 300, 600, 0.07f, Wave::Square));
    clips_.push_back(Chime("IncreaseScoreRatio", {0, 7, 12, 16, 19, 24}, 0.05f, 0.4f));
    clips_.push_back(Countdown("Timer"));
    // The orange fight's.
    clips_.push_back(Blip("Fire", 300, 1200, 0.25f, Wave::Triangle));
    clips_.push_back(Wobble("CameraMove"));
    clips_.push_back(Explosion("Lighting"));
    clips_.push_back(Chime("EndFight", {0, 4, 7, 12, 7, 12}, 0.12f, 0.6f));
    clips_.push_back(Chime("RewardItem", {7, 12, 16}, 0.06f, 0.35f));
    // Loops.
    clips_.push_back(MusicLoop("Music", {0, 5, 7, 5}, 0.5f, 0.35f));
    clips_.push_back(MusicLoop("FightMusic", {-3, -3, 2, 4}, 0.4f, 0.4f));
    clips_.push_back(MusicLoop("MenuMusic", {3, 8, 10, 8}, 0.6f, 0.3f));
    clips_.push_back(Wind("Wind"));
}

const SoundBank& SoundBank::Get() {
    static const SoundBank bank;
    return bank;
}

const eng::AudioClip* SoundBank::Find(std::string_view name) const {
    for (const eng::AudioClip& clip : clips_)
        if (clip.Name == name) return &clip;
    return nullptr;
}

}  // namespace swapline
