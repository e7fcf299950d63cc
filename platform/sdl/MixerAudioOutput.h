#pragma once
// The game's sound on SDL2_mixer.
//
// - Each clip is converted once, on first use, to the device's format (a Mix_Chunk).
// - A source that plays (Play) owns one channel of its own for as long as it lives: music and
//   loops keep playing on it, its volume follows the source's, Stop halts it. Playing from a
//   position starts part-way through the clip; a looping source then goes on from the clip's start
//   (see Pump).
// - Each one-shot (PlayOnce) takes a free channel of the one-shot pool at the volume it was given;
//   when all are busy the oldest one-shot makes way.
// - Forget (the source is gone) halts and frees its channel.
// Without an audio device, or without the mixer's library (loaded by Open, see MixerLibrary.h),
// Open fails; the game then runs silent (the session records instead).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace eng::sdl {

class MixerAudioOutput : public AudioOutput {
public:
    static constexpr int SourceChannels = 24;
    static constexpr int OneShotChannels = 24;

    static std::unique_ptr<MixerAudioOutput> Open(std::string& error);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    void Play(const AudioSource& source, const AudioClip& clip, float position) override;
    void Stop(const AudioSource& source) override;
    void PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) override;
    void VolumeChanged(const AudioSource& source) override;
    void Seek(const AudioSource& source, float position) override;
    void Forget(const AudioSource& source) override;

    // Once per frame: a looping source that started part-way goes on looping from the clip's start.
    void Pump();

    // For tests: the source's own channel (-1 without one), whether it sounds, and the clips converted.
    int ChannelOf(const AudioSource& source) const;
    bool IsSounding(const AudioSource& source) const;
    size_t ConvertedClips() const { return clips_.size(); }
    int DeviceRate() const { return rate_; }

private:
    struct Converted {
        const AudioClip* Clip = nullptr;
        const float* Data = nullptr;
        size_t Samples = 0;
        uint8_t* Buffer = nullptr;  // owned; the chunks only point into it
        uint32_t Bytes = 0;
        Mix_Chunk* Chunk = nullptr;
    };
    struct SourceChannel {
        uint32_t SourceId = 0;
        int Channel = -1;
        bool Loop = false;
        bool ResumeLoop = false;  // playing a tail; loop the whole clip once it ends
        Mix_Chunk* Full = nullptr;
        Mix_Chunk* Tail = nullptr;  // owned view into the clip from a position
        const AudioClip* Clip = nullptr;
    };
    MixerAudioOutput(int rate, uint16_t format, int channels)
        : rate_(rate), format_(format), channels_(channels) {}

    Converted* Convert(const AudioClip& clip);
    SourceChannel* Find(uint32_t sourceId);
    SourceChannel* Claim(uint32_t sourceId);
    void FreeTail(SourceChannel& slot);
    void Start(SourceChannel& slot, Converted& clip, float position, float volume);

    int rate_;
    uint16_t format_;
    int channels_;
    std::vector<Converted> clips_;
    std::vector<SourceChannel> sources_;
};

}  // namespace eng::sdl
