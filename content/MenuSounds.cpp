#include "content/MenuSounds.h"

#include "content/Synth.h"

namespace swapline {

namespace {

using synth::Note;

// A plucked tone: a sine with its octave, a quick attack and an exponential fall.
void Pluck(synth::Buffer& out, float start, float length, float hz, float gain, float fall) {
    out.Add({synth::Wave::Sine, start, length, hz, hz, gain, 0.004f, fall});
    out.Add({synth::Wave::Sine, start, length, 2 * hz, 2 * hz, 0.3f * gain, 0.004f, fall});
}

// Eight bars of a calm tune over a walking bass, exactly as long as its beats so it loops without a
// seam.
constexpr float Beat = 0.5f;
constexpr float ThemeSeconds = Beat * 4 * 8;

eng::AudioClip MenuTheme() {
    const int roots[] = {-9, -4, -2, -7};  // C, F, G, D minor-ish under the tune
    const int tune[] = {3, 7, 10, 7, 8, 12, 10, 7};
    synth::Buffer out(ThemeSeconds);
    out.Samples().pop_back();  // the loop is its beats long to the sample
    for (int bar = 0; bar < 8; ++bar) {
        const float at = Beat * 4 * static_cast<float>(bar);
        const int root = roots[bar % 4];
        for (int beat = 0; beat < 4; ++beat)
            Pluck(out, at + Beat * static_cast<float>(beat), Beat * 0.95f, Note(root - 12), 0.8f, 3);
        for (int i = 0; i < 4; ++i)
            Pluck(out, at + Beat * static_cast<float>(i), Beat * 0.9f, Note(tune[(bar * 4 + i) % 8]), 0.35f,
                  4);
    }
    return out.Finish("MenuTheme", 0.3f);
}

}  // namespace

// Named and timed here, synthesised when first heard (never in a headless run).
MenuSounds::MenuSounds()
    : click_(synth::ChimeWhenHeard("MenuClick", {15}, 0.0f, 0.06f, 0.5f)),
      cash_(synth::ChimeWhenHeard("Cash", {19, 24, 28}, 0.05f, 0.25f)),
      reward_(synth::ChimeWhenHeard("WheelReward", {12, 16, 19, 24, 28}, 0.09f, 0.5f)),
      music_(synth::WhenHeard("MenuTheme", ThemeSeconds, true, [] { return MenuTheme(); })) {}

const MenuSounds& MenuSounds::Get() {
    static const MenuSounds sounds;
    return sounds;
}

}  // namespace swapline
