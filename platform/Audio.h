#pragma once
// Sound. Clips are made by code (mono float samples); an AudioSource plays them
// on its object. What a source does is forwarded to the audio output of the
// application: the desktop mixes it, the headless output records it for the QA
// dump. A clip may be made when first heard: its name and length are known from
// the start, its samples only once an output that sounds it plays it, so a
// headless run makes none.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace eng {

struct AudioClip {
    std::string Name;
    int SampleRate = 44100;
    // Mono, -1..1. Empty until made for a clip made when first heard (see MakeSamples).
    mutable std::vector<float> Samples;
    // A clip made when first heard: how many samples it will have, and what makes them.
    size_t PendingSamples = 0;
    std::function<std::vector<float>()> Make = {};

    size_t SampleCount() const { return Make ? PendingSamples : Samples.size(); }
    float Length() const { return SampleRate > 0 ? static_cast<float>(SampleCount()) / SampleRate : 0; }
    bool Made() const { return !Make || !Samples.empty() || PendingSamples == 0; }
    // Makes the samples of a clip made when first heard, once; nothing for one made already. Sources
    // ask for it on the game's thread, before the output sees the clip, so a mixer never reads a
    // clip being made.
    void MakeSamples() const;
};

class AudioSource;

// Where played sound goes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const AudioSource& source, const AudioClip& clip, float position) = 0;
    virtual void Stop(const AudioSource& source) = 0;
    virtual void PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void VolumeChanged(const AudioSource& source) = 0;
    virtual void Seek(const AudioSource& /*source*/, float /*position*/) {}
    // The source is going away (its sounds stop).
    virtual void Forget(const AudioSource& source) = 0;
    // Whether it needs the samples of what it plays (clips made when first heard are made for it).
    virtual bool Sounds() const { return true; }
};

// One recorded audio event of the headless output.
struct AudioEvent {
    std::string Source;
    std::string Event;  // "play", "once", "stop"
    std::string Clip;
    float Volume = 1;
};

class RecordingAudioOutput : public AudioOutput {
public:
    void Play(const AudioSource& source, const AudioClip& clip, float position) override;
    void Stop(const AudioSource& source) override;
    void PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) override;
    void VolumeChanged(const AudioSource&) override {}
    void Forget(const AudioSource&) override {}
    bool Sounds() const override { return false; }  // names are all it records
    std::vector<AudioEvent> Drain();
    const std::vector<AudioEvent>& Events() const { return events_; }

private:
    void Record(AudioEvent event);
    std::vector<AudioEvent> events_;
};

class AudioSource : public Component {
    ENG_COMPONENT(AudioSource)
public:
    const AudioClip* Clip = nullptr;
    bool Loop = false;
    uint32_t Id() const { return id_; }

    AudioSource();
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // kept within 0..1
    void Play();                   // from the play position (0 after a stop)
    void Stop();
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    bool IsPlaying() const { return playing_; }
    float PlayPosition() const { return position_; }
    void SetPlayPosition(float seconds);

    void Update() override;  // advances the play position in real time
    void OnDestroy() override;

private:
    float volume_ = 1;
    bool playing_ = false;
    float position_ = 0;
    uint32_t id_;
};

}  // namespace eng
