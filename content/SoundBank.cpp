/*
 * Builds a list of named clips once and answers lookups by name. The constructor synthesises
 * nothing: for each clip it stores a name, a length and a closure, and the maker functions run
 * only when that closure is called. A maker lays voices into a Buffer, may filter the samples in
 * place, then calls Finish to scale them and take them out. Constructor and maker each state the
 * clip's length, so a change to one needs the same change to the other.
 */
#include "content/SoundBank.h"

#include <array>
#include <cmath>
#include <string>

#include "content/Synth.h"

namespace swapline {

namespace {

using synth::Buffer;
using synth::Chime;
using synth::Note;
using synth::Wave;

constexpr float Pi = 3.14159265358979f;
constexpr float Rate = static_cast<float>(synth::SampleRate);

// The decay is tied to the length, so short and long blips die away alike: at 0.05 s it is 120 per
// second, at 0.25 s it is 24, and both end near exp(-6), about 0.0025 of full level.
eng::AudioClip Blip(std::string name, float from, float to, float length, Wave shape = Wave::Sine) {
    Buffer b(length);
    b.Add({shape, 0, length, from, to, 1, 0.003f, 6 / length});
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
    // Each output moves 12% of the way from the previous output to the input, which flattens fast
    // changes. This also lowers the level, so it has to come before Finish, which scales the
    // result to the peak and empties the buffer.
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
    // One bar per root: four roots at a beat of 0.5 s give 8 s, or 176401 samples, and 176400 once
    // the last is dropped.
    Buffer b(bar * static_cast<float>(roots.size()));
    const int melody[] = {0, 4, 7, 12, 7, 4, 7, 2};
    float at = 0;
    for (int root : roots) {
        for (int i = 0; i < 4; ++i) {
            b.Add({Wave::Triangle, at + static_cast<float>(i) * beat, beat * 0.9f, Note(root - 24),
                   Note(root - 24), 1, 0.01f, 3});
        }
        // Eight melody notes at half-beat steps fill the same bar as the four bass notes; each
        // lasts 0.45 of a beat, so it ends before the next begins.
        for (int i = 0; i < 8; ++i) {
            const int n = root + melody[i];
            b.Add({Wave::Sine, at + static_cast<float>(i) * beat / 2, beat * 0.45f, Note(n), Note(n), 0.45f,
                   0.01f, 5});
        }
        at += bar;
    }
    eng::AudioClip clip = b.Finish(std::move(name), gain);
    clip.Samples.pop_back();  // the extra sample would repeat the first one
    return clip;
}

// Noise under a slow swell; the swell makes whole cycles so the loop has no seam.
constexpr float WindSeconds = 4;

eng::AudioClip Wind(std::string name) {
    const float length = WindSeconds;
    Buffer b(length);
    // Zero attack and zero decay hold the noise at full level until Add's short release, leaving
    // the swell below to shape it.
    b.Add({Wave::Noise, 0, length, 0, 0, 1, 0.0f, 0});
    auto& s = b.Samples();
    float smooth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        smooth += 0.05f * (s[i] - smooth);
        const float t = static_cast<float>(i) / Rate;
        // Two whole sine cycles in the 4 s, moving the level between 0.2 and 1.
        s[i] = smooth * (0.6f + 0.4f * std::sin(2 * Pi * t / length * 2));
    }
    eng::AudioClip clip = b.Finish(std::move(name), 0.5f);
    clip.Samples.pop_back();
    return clip;
}

eng::AudioClip Shimmer(std::string name, float up) {
    Buffer b(0.9f);
    for (int n : {0, 4, 7, 11})
        b.Add({Wave::Sine, 0, 0.9f, Note(n + 3) * up, Note(n + 3) * up * 1.02f, 0.5f, 0.05f, 3});
    return b.Finish(std::move(name), 0.5f);
}

eng::AudioClip Wobble(std::string name) {
    Buffer b(0.7f);
    b.Add({Wave::Triangle, 0, 0.7f, 200, 900, 1, 0.01f, 2});
    // Staying 10 Hz above the first voice all through the glide, it beats against it about ten
    // times a second.
    b.Add({Wave::Sine, 0, 0.7f, 210, 910, 0.6f, 0.01f, 2});
    return b.Finish(std::move(name), 0.5f);
}

}  // namespace

// Each clip is named and timed here and synthesised when first heard: a headless run, which only
// records the names, makes none of them. The seconds given are the buffer each maker fills.
SoundBank::SoundBank() {
    using synth::ChimeWhenHeard;
    using synth::WhenHeard;
    // The closures copy what they capture because they run after the constructor's locals are
    // gone; name is copied as a pointer, so it must be a string literal.
    const auto blip = [](const char* name, float from, float to, float length, Wave shape = Wave::Sine) {
        return WhenHeard(name, length, false, [=] { return Blip(name, from, to, length, shape); });
    };
    const auto wobble = [](const char* name) {
        return WhenHeard(name, 0.7f, false, [=] { return Wobble(name); });
    };
    const auto explosion = [](const char* name) {
        return WhenHeard(name, 1.2f, false, [=] { return Explosion(name); });
    };
    // The roots come as an array, which the closure can own; an initializer_list would point at
    // storage that is gone by the time the clip is made.
    const auto music = [](const char* name, std::array<int, 4> roots, float beat, float gain) {
        return WhenHeard(name, 4 * beat * static_cast<float>(roots.size()), true, [=] {
            return MusicLoop(name, {roots[0], roots[1], roots[2], roots[3]}, beat, gain);
        });
    };
    // Event sounds of the run.
    clips_.push_back(blip("Click", 1200, 900, 0.05f));
    clips_.push_back(blip("Move", 500, 800, 0.08f, Wave::Triangle));
    clips_.push_back(ChimeWhenHeard("Collect", {12, 19}, 0.05f, 0.2f));
    clips_.push_back(WhenHeard("Hit", 0.45f, false, [] { return Thud("Hit"); }));
    clips_.push_back(blip("ChangeColor", 600, 1400, 0.15f, Wave::Triangle));
    clips_.push_back(ChimeWhenHeard("AppearOrange", {0, 4, 7, 12, 16}, 0.09f, 0.6f));
    clips_.push_back(explosion("Explosion"));
    clips_.push_back(WhenHeard("Shild", 0.9f, false, [] { return Shimmer("Shild", 1); }));
    clips_.push_back(wobble("Magnet"));
    clips_.push_back(ChimeWhenHeard("Did", {7, 3, 0, -5}, 0.22f, 0.5f));
    clips_.push_back(ChimeWhenHeard("Star", {12, 16, 19}, 0.06f, 0.4f));
    clips_.push_back(blip("Score", 700, 700, 0.12f, Wave::Square));
    clips_.push_back(blip("Coin", 1568, 2093, 0.09f));
    clips_.push_back(ChimeWhenHeard("ReturnToGame", {0, 7, 12, 19}, 0.08f, 0.5f));
    clips_.push_back(wobble("StartRunFast"));
    clips_.push_back(blip("SpeedUpClick", 300, 600, 0.07f, Wave::Square));
    clips_.push_back(ChimeWhenHeard("IncreaseScoreRatio", {0, 7, 12, 16, 19, 24}, 0.05f, 0.4f));
    clips_.push_back(WhenHeard("Timer", 3.8f, false, [] { return Countdown("Timer"); }));
    // The orange fight's.
    clips_.push_back(blip("Fire", 300, 1200, 0.25f, Wave::Triangle));
    clips_.push_back(wobble("CameraMove"));
    clips_.push_back(explosion("Lighting"));
    clips_.push_back(ChimeWhenHeard("EndFight", {0, 4, 7, 12, 7, 12}, 0.12f, 0.6f));
    clips_.push_back(ChimeWhenHeard("RewardItem", {7, 12, 16}, 0.06f, 0.35f));
    // Loops.
    clips_.push_back(music("Music", {0, 5, 7, 5}, 0.5f, 0.35f));
    clips_.push_back(music("FightMusic", {-3, -3, 2, 4}, 0.4f, 0.4f));
    clips_.push_back(music("MenuMusic", {3, 8, 10, 8}, 0.6f, 0.3f));
    clips_.push_back(WhenHeard("Wind", WindSeconds, true, [] { return Wind("Wind"); }));
}

const SoundBank& SoundBank::Get() {
    static const SoundBank bank;
    return bank;
}

// Exact match, first one wins. The pointer goes into clips_, which must not grow after the
// constructor or earlier results would dangle.
const eng::AudioClip* SoundBank::Find(std::string_view name) const {
    for (const eng::AudioClip& clip : clips_)
        if (clip.Name == name) return &clip;
    return nullptr;
}

}  // namespace swapline
