/*
 * Plays clips through Web Audio, with the C++ side deciding what sounds and the page-side
 * functions holding the audio objects in Module.swaplineAudio. Play and PlayOnce first turn the
 * clip into a buffer id through ClipId, which uploads its samples on first use, then start a voice
 * on that buffer. A source's voice is found again by the source's id for Stop, volume changes and
 * Seek, while one-shots are not kept.
 */
#include "platform/web/WebAudioOutput.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// The page's side: one AudioContext, the clips' buffers by id and the sources' voices by id. Every
// function does nothing when the browser offers no Web Audio.
// clang-format off
EM_JS(void, swapline_audio_open, (), {
    // The context itself is made on the first touch or key (page.js: a page may not start sound
    // before); the clips' buffers need none.
    Module.swaplineAudio = { context: null, master: null, buffers: new Map(), voices: new Map() };
});

EM_JS(void, swapline_audio_close, (), {
    const audio = Module.swaplineAudio;
    if (audio && audio.context) audio.context.close();
    Module.swaplineAudio = null;
});

// The heap is indexed in floats, hence the shift of the byte address by 2. copyToChannel copies
// the samples, so the buffer does not depend on the clip's memory afterwards.
EM_JS(void, swapline_audio_clip, (int id, const float* samples, int count, int rate), {
    const audio = Module.swaplineAudio;
    if (!audio || count <= 0 || typeof AudioBuffer === 'undefined') return;
    const buffer = new AudioBuffer({ length: count, numberOfChannels: 1, sampleRate: rate });
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    audio.buffers.set(id, buffer);
});

EM_JS(void, swapline_audio_start, (int voice, int clip, double position, int loop, double volume), {
    const audio = Module.swaplineAudio;
    if (!audio || !audio.context) return;
    const old = audio.voices.get(voice);
    if (old) { try { old.node.stop(); } catch (e) {} audio.voices.delete(voice); }
    const buffer = audio.buffers.get(clip);
    if (!buffer) return;
    const node = audio.context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop !== 0;
    const gain = audio.context.createGain();
    gain.gain.value = volume;
    node.connect(gain);
    gain.connect(audio.master);
    const entry = { node: node, gain: gain };
    if (voice !== 0) audio.voices.set(voice, entry);
    node.onended = () => {
        gain.disconnect();
        if (voice !== 0 && audio.voices.get(voice) === entry) audio.voices.delete(voice);
    };
    node.start(0, Math.min(Math.max(position, 0), buffer.duration));
});

EM_JS(void, swapline_audio_stop, (int voice), {
    const audio = Module.swaplineAudio;
    const entry = audio && audio.voices.get(voice);
    if (!entry) return;
    audio.voices.delete(voice);
    try { entry.node.stop(); } catch (e) {}
});

EM_JS(void, swapline_audio_volume, (int voice, double volume), {
    const audio = Module.swaplineAudio;
    const entry = audio && audio.voices.get(voice);
    if (entry) entry.gain.gain.value = volume;
});
// clang-format on

namespace eng::web {

namespace {

// Voice 0 is the page's one-shot voice; a source's voice is its id, which is never 0.
constexpr int OneShotVoice = 0;

// Limits the volume to 0..1, so 1.5 plays as 1; NaN and infinities give silence.
double Gain(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0; }

}  // namespace

WebAudioOutput::WebAudioOutput() { swapline_audio_open(); }

WebAudioOutput::~WebAudioOutput() { swapline_audio_close(); }

int WebAudioOutput::ClipId(const AudioClip& clip) {
    if (auto found = clips_.find(&clip); found != clips_.end()) return found->second;
    clip.MakeSamples();
    int id = 0;
    if (!clip.Samples.empty()) {
        id = nextClipId_++;
        swapline_audio_clip(id, clip.Samples.data(), static_cast<int>(clip.Samples.size()), clip.SampleRate);
    }
    // An empty clip is stored too, with id 0, so its samples are not asked for again.
    clips_.emplace(&clip, id);
    return id;
}

void WebAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float position) {
    int id = ClipId(clip);
    playing_[source.Id()] = &clip;
    swapline_audio_start(static_cast<int>(source.Id()), id, position, source.Loop ? 1 : 0,
                         Gain(source.Volume()));
}

void WebAudioOutput::Stop(const AudioSource& source) {
    playing_.erase(source.Id());
    swapline_audio_stop(static_cast<int>(source.Id()));
}

// The source is not used: its own volume does not scale the one-shot, and stopping it does not end
// the sound.
void WebAudioOutput::PlayOnce(const AudioSource&, const AudioClip& clip, float volume) {
    swapline_audio_start(OneShotVoice, ClipId(clip), 0, 0, Gain(volume));
}

void WebAudioOutput::VolumeChanged(const AudioSource& source) {
    swapline_audio_volume(static_cast<int>(source.Id()), Gain(source.Volume()));
}

void WebAudioOutput::Seek(const AudioSource& source, float position) {
    auto found = playing_.find(source.Id());
    if (found == playing_.end()) return;
    // A started buffer node cannot be moved, so seeking starts a new one. The clip is reached
    // through the stored pointer and must still exist here.
    Play(source, *found->second, position);
}

void WebAudioOutput::Forget(const AudioSource& source) { Stop(source); }

}  // namespace eng::web
