/*
 * Plays the game's sounds through SDL2_mixer. Open loads the library, opens the device and splits
 * its channels; from then on a request to play gets device-format samples from Convert, which
 * caches them, and puts them on a channel. Sources go through Claim and Start and keep a slot in
 * sources_ until Forget, while one-shots leave no slot behind. Starting part-way plays a tail, a
 * view into the cached buffer, and Pump has to run regularly to follow a looping source's finished
 * tail with the full loop.
 */
#include "platform/sdl/MixerAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/MixerLibrary.h"

namespace eng::sdl {

namespace {

constexpr int OneShotGroup = 1;

// Maps 0..1 to whole steps up to MIX_MAX_VOLUME (128): 0.3 gives 38.4 and rounds to 38. NaN is
// caught first because clamp would let it through to lround; infinities also give silence.
int MixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string& error) {
    if (!mixer::Load(error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (mixer::OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        // The subsystem is already running, and there is no object yet whose destructor would shut
        // it down.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than the one requested; Convert and
    // Start need the real values.
    mixer::QuerySpec(&rate, &format, &channels);
    mixer::AllocateChannels(SourceChannels + OneShotChannels);
    // Sources claim their channels by number; one-shots are picked from the rest.
    mixer::ReserveChannels(SourceChannels);
    // The last channel is inclusive, so the one-shot group is channels 24 to 47.
    mixer::GroupChannels(SourceChannels, SourceChannels + OneShotChannels - 1, OneShotGroup);
    auto output = std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(rate, format, channels));
    output->sources_.reserve(SourceChannels);
    return output;
}

// The order matters: playback stops first, tails go before the buffers they point into, and each
// chunk goes before its samples, which FreeChunk leaves alone. The device closes after that.
MixerAudioOutput::~MixerAudioOutput() {
    mixer::HaltChannel(-1);
    for (SourceChannel& slot : sources_) FreeTail(slot);
    for (Converted& c : clips_) {
        mixer::FreeChunk(c.Chunk);
        SDL_free(c.Buffer);
    }
    mixer::CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioOutput::Converted* MixerAudioOutput::Convert(const AudioClip& clip) {
    // A clip whose samples were reallocated or resized no longer matches and is converted afresh;
    // the old entry stays until the destructor, as a slot may still play its chunk.
    for (Converted& c : clips_)
        if (c.Clip == &clip && c.Data == clip.Samples.data() && c.Samples == clip.Samples.size()) return &c;
    if (clip.Samples.empty() || clip.SampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate, format_, static_cast<Uint8>(channels_),
                          rate_) < 0)
        return nullptr;
    size_t bytes = clip.Samples.size() * sizeof(float);
    // SDL converts in place, so the buffer must hold the input times len_mult, and that product
    // has to fit SDL's int lengths.
    if (bytes > 0x7fffffff / static_cast<size_t>(std::max(cvt.len_mult, 1))) return nullptr;
    cvt.len = static_cast<int>(bytes);
    cvt.buf = static_cast<Uint8*>(SDL_malloc(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, clip.Samples.data(), bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    Uint32 converted = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(bytes);
    Mix_Chunk* chunk = mixer::QuickLoadRaw(cvt.buf, converted);
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    clips_.push_back({&clip, clip.Samples.data(), clip.Samples.size(), cvt.buf, converted, chunk});
    return &clips_.back();
}

MixerAudioOutput::SourceChannel* MixerAudioOutput::Find(uint32_t sourceId) {
    for (SourceChannel& slot : sources_)
        if (slot.SourceId == sourceId) return &slot;
    return nullptr;
}

// Reuses the source's slot or takes the lowest free channel: with 0 and 2 taken, a new source gets
// 1. Channels are unique, so sources_ never outgrows the capacity reserved in Open and its slots
// are not moved by push_back.
MixerAudioOutput::SourceChannel* MixerAudioOutput::Claim(uint32_t sourceId) {
    if (SourceChannel* slot = Find(sourceId)) return slot;
    for (int channel = 0; channel < SourceChannels; ++channel) {
        bool taken = std::any_of(sources_.begin(), sources_.end(),
                                 [&](const SourceChannel& s) { return s.Channel == channel; });
        if (taken) continue;
        sources_.push_back({});
        sources_.back().SourceId = sourceId;
        sources_.back().Channel = channel;
        return &sources_.back();
    }
    return nullptr;  // more playing sources than channels: this one stays silent
}

void MixerAudioOutput::FreeTail(SourceChannel& slot) {
    if (!slot.Tail) return;
    // The mixer's thread may still be reading the tail, so the channel stops before the chunk is
    // freed.
    mixer::HaltChannel(slot.Channel);
    mixer::FreeChunk(slot.Tail);  // frees only the chunk: its samples belong to the clip
    slot.Tail = nullptr;
}

void MixerAudioOutput::Start(SourceChannel& slot, Converted& clip, float position, float volume) {
    mixer::HaltChannel(slot.Channel);
    FreeTail(slot);
    slot.Full = clip.Chunk;
    slot.Clip = clip.Clip;
    slot.ResumeLoop = false;
    mixer::Volume(slot.Channel, MixVolume(volume));

    // The low byte of an SDL audio format is its bits per sample: 16-bit stereo gives 2 * 16 / 8 =
    // 4 bytes a frame.
    uint32_t frameBytes = static_cast<uint32_t>(channels_) * ((format_ & 0xFF) / 8);
    double seconds = std::isfinite(position) ? std::max(position, 0.0f) : 0.0;
    // Truncating to whole frames before multiplying keeps the channels aligned. At 44100 Hz and 4
    // bytes a frame, 1.5 s is frame 66150, byte 264600.
    auto offset = static_cast<uint32_t>(seconds * rate_) * frameBytes;
    // A start at zero, or at or past the end, needs no tail: the whole clip plays, looped by the
    // mixer itself.
    if (offset == 0 || offset >= clip.Bytes) {
        mixer::PlayChannel(slot.Channel, clip.Chunk, slot.Loop ? -1 : 0);
        return;
    }
    slot.Tail = mixer::QuickLoadRaw(clip.Buffer + offset, clip.Bytes - offset);
    if (!slot.Tail) {
        mixer::PlayChannel(slot.Channel, clip.Chunk, slot.Loop ? -1 : 0);
        return;
    }
    // The tail plays once even for a looping source, since looping it would repeat only the end of
    // the clip.
    mixer::PlayChannel(slot.Channel, slot.Tail, 0);
    slot.ResumeLoop = slot.Loop;
}

void MixerAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float position) {
    Converted* converted = Convert(clip);
    if (!converted) return;
    SourceChannel* slot = Claim(source.Id());
    if (!slot) return;
    slot->Loop = source.Loop;
    Start(*slot, *converted, position, source.Volume());
}

// The slot and its channel stay claimed for the next Play; clearing ResumeLoop keeps Pump from
// starting the loop again.
void MixerAudioOutput::Stop(const AudioSource& source) {
    SourceChannel* slot = Find(source.Id());
    if (!slot) return;
    mixer::HaltChannel(slot->Channel);
    FreeTail(*slot);
    slot->ResumeLoop = false;
}

void MixerAudioOutput::PlayOnce(const AudioSource&, const AudioClip& clip, float volume) {
    Converted* converted = Convert(clip);
    if (!converted) return;
    int channel = mixer::GroupAvailable(OneShotGroup);
    if (channel < 0) {
        // GroupOldest finds nothing if the busy channels ended since the check above; the sound is
        // then dropped.
        channel = mixer::GroupOldest(OneShotGroup);
        if (channel < 0) return;
        mixer::HaltChannel(channel);
    }
    mixer::Volume(channel, MixVolume(volume));
    mixer::PlayChannel(channel, converted->Chunk, 0);
}

void MixerAudioOutput::VolumeChanged(const AudioSource& source) {
    if (SourceChannel* slot = Find(source.Id())) mixer::Volume(slot->Channel, MixVolume(source.Volume()));
}

void MixerAudioOutput::Seek(const AudioSource& source, float position) {
    SourceChannel* slot = Find(source.Id());
    // Only a sounding source is moved; a stopped one keeps its state and takes its position from
    // the next Play.
    if (!slot || !slot->Clip || !mixer::Playing(slot->Channel)) return;
    if (Converted* converted = Convert(*slot->Clip)) Start(*slot, *converted, position, source.Volume());
}

void MixerAudioOutput::Forget(const AudioSource& source) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i].SourceId != source.Id()) continue;
        mixer::HaltChannel(sources_[i].Channel);
        FreeTail(sources_[i]);
        // Erasing shifts the later slots, so the loop must end here; the channel is free for Claim
        // again.
        sources_.erase(sources_.begin() + static_cast<long>(i));
        return;
    }
}

void MixerAudioOutput::Pump() {
    for (SourceChannel& slot : sources_) {
        // An idle channel with ResumeLoop set means the tail has run out, as Stop clears the flag.
        if (!slot.ResumeLoop || mixer::Playing(slot.Channel)) continue;
        FreeTail(slot);
        slot.ResumeLoop = false;
        if (slot.Full) mixer::PlayChannel(slot.Channel, slot.Full, -1);
    }
}

int MixerAudioOutput::ChannelOf(const AudioSource& source) const {
    for (const SourceChannel& slot : sources_)
        if (slot.SourceId == source.Id()) return slot.Channel;
    return -1;
}

bool MixerAudioOutput::IsSounding(const AudioSource& source) const {
    int channel = ChannelOf(source);
    return channel >= 0 && mixer::Playing(channel) != 0;
}

}  // namespace eng::sdl
