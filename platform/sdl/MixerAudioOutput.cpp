#include "platform/sdl/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng::sdl {

namespace {

constexpr int OneShotGroup = 1;

int MixVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(SourceChannels + OneShotChannels);
    // Sources claim their channels by number; one-shots are picked from the rest.
    Mix_ReserveChannels(SourceChannels);
    Mix_GroupChannels(SourceChannels, SourceChannels + OneShotChannels - 1, OneShotGroup);
    auto output = std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(rate, format, channels));
    output->sources_.reserve(SourceChannels);
    return output;
}

MixerAudioOutput::~MixerAudioOutput() {
    Mix_HaltChannel(-1);
    for (SourceChannel& slot : sources_) FreeTail(slot);
    for (Converted& c : clips_) {
        Mix_FreeChunk(c.Chunk);
        SDL_free(c.Buffer);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioOutput::Converted* MixerAudioOutput::Convert(const AudioClip& clip) {
    for (Converted& c : clips_)
        if (c.Clip == &clip && c.Data == clip.Samples.data() && c.Samples == clip.Samples.size()) return &c;
    if (clip.Samples.empty() || clip.SampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate, format_, static_cast<Uint8>(channels_),
                          rate_) < 0)
        return nullptr;
    size_t bytes = clip.Samples.size() * sizeof(float);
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
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, converted);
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
    Mix_HaltChannel(slot.Channel);
    Mix_FreeChunk(slot.Tail);  // frees only the chunk: its samples belong to the clip
    slot.Tail = nullptr;
}

void MixerAudioOutput::Start(SourceChannel& slot, Converted& clip, float position, float volume) {
    Mix_HaltChannel(slot.Channel);
    FreeTail(slot);
    slot.Full = clip.Chunk;
    slot.Clip = clip.Clip;
    slot.ResumeLoop = false;
    Mix_Volume(slot.Channel, MixVolume(volume));

    uint32_t frameBytes = static_cast<uint32_t>(channels_) * ((format_ & 0xFF) / 8);
    double seconds = std::isfinite(position) ? std::max(position, 0.0f) : 0.0;
    auto offset = static_cast<uint32_t>(seconds * rate_) * frameBytes;
    if (offset == 0 || offset >= clip.Bytes) {
        Mix_PlayChannel(slot.Channel, clip.Chunk, slot.Loop ? -1 : 0);
        return;
    }
    slot.Tail = Mix_QuickLoad_RAW(clip.Buffer + offset, clip.Bytes - offset);
    if (!slot.Tail) {
        Mix_PlayChannel(slot.Channel, clip.Chunk, slot.Loop ? -1 : 0);
        return;
    }
    Mix_PlayChannel(slot.Channel, slot.Tail, 0);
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

void MixerAudioOutput::Stop(const AudioSource& source) {
    SourceChannel* slot = Find(source.Id());
    if (!slot) return;
    Mix_HaltChannel(slot->Channel);
    FreeTail(*slot);
    slot->ResumeLoop = false;
}

void MixerAudioOutput::PlayOnce(const AudioSource&, const AudioClip& clip, float volume) {
    Converted* converted = Convert(clip);
    if (!converted) return;
    int channel = Mix_GroupAvailable(OneShotGroup);
    if (channel < 0) {
        channel = Mix_GroupOldest(OneShotGroup);
        if (channel < 0) return;
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, converted->Chunk, 0);
}

void MixerAudioOutput::VolumeChanged(const AudioSource& source) {
    if (SourceChannel* slot = Find(source.Id())) Mix_Volume(slot->Channel, MixVolume(source.Volume()));
}

void MixerAudioOutput::Seek(const AudioSource& source, float position) {
    SourceChannel* slot = Find(source.Id());
    if (!slot || !slot->Clip || !Mix_Playing(slot->Channel)) return;
    if (Converted* converted = Convert(*slot->Clip)) Start(*slot, *converted, position, source.Volume());
}

void MixerAudioOutput::Forget(const AudioSource& source) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        if (sources_[i].SourceId != source.Id()) continue;
        Mix_HaltChannel(sources_[i].Channel);
        FreeTail(sources_[i]);
        sources_.erase(sources_.begin() + static_cast<long>(i));
        return;
    }
}

void MixerAudioOutput::Pump() {
    for (SourceChannel& slot : sources_) {
        if (!slot.ResumeLoop || Mix_Playing(slot.Channel)) continue;
        FreeTail(slot);
        slot.ResumeLoop = false;
        if (slot.Full) Mix_PlayChannel(slot.Channel, slot.Full, -1);
    }
}

int MixerAudioOutput::ChannelOf(const AudioSource& source) const {
    for (const SourceChannel& slot : sources_)
        if (slot.SourceId == source.Id()) return slot.Channel;
    return -1;
}

bool MixerAudioOutput::IsSounding(const AudioSource& source) const {
    int channel = ChannelOf(source);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace eng::sdl
