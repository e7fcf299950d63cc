/*
 * Tracks what each source is playing and forwards its actions to the application's audio output. A
 * source keeps its own play position, advanced in Update, so IsPlaying and looping work the same
 * with an output that makes no sound. Samples of a clip made on demand are created just before the
 * output receives it, and only if that output needs them.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/Time.h"

namespace eng {

namespace {
uint32_t nextSourceId = 1;
AudioOutput& Output() { return Application::Current().Audio(); }
}  // namespace

// ---- clip --------------------------------------------------------------------

void AudioClip::MakeSamples() const {
    if (Made()) return;
    Samples = Make();
}

// ---- recording output ------------------------------------------------------
// Kept bounded: a long headless run that never drains its events must not grow without end.
constexpr size_t MaxRecordedEvents = 4096;

void RecordingAudioOutput::Record(AudioEvent event) {
    // At the limit the oldest event is dropped, so the latest 4096 remain.
    if (events_.size() >= MaxRecordedEvents) events_.erase(events_.begin());
    events_.push_back(std::move(event));
}

void RecordingAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float) {
    Record({std::string(source.Owner().Name()), "play", clip.Name, source.Volume()});
}

void RecordingAudioOutput::Stop(const AudioSource& source) {
    Record({std::string(source.Owner().Name()), "stop", source.Clip ? source.Clip->Name : "", source.Volume()});
}

void RecordingAudioOutput::PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) {
    Record({std::string(source.Owner().Name()), "once", clip.Name, volume});
}

std::vector<AudioEvent> RecordingAudioOutput::Drain() {
    // The swap hands over the events and leaves the record empty, so an event is drained only
    // once.
    std::vector<AudioEvent> out;
    out.swap(events_);
    return out;
}

// ---- source ------------------------------------------------------------------

AudioSource::AudioSource() : id_(nextSourceId++) {}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, since its comparisons with NaN are false.
    if (std::isnan(volume)) volume = 0;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Output().VolumeChanged(*this);
}

void AudioSource::Play() {
    if (!Clip) return;
    playing_ = true;
    AudioOutput& output = Output();
    if (output.Sounds()) Clip->MakeSamples();
    // A source that is already playing is sent again from its present position, not from 0.
    output.Play(*this, *Clip, position_);
}

void AudioSource::Stop() {
    if (playing_) Output().Stop(*this);
    playing_ = false;
    // Rewinds even when nothing is playing, so a position set beforehand is lost.
    position_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip) return;
    AudioOutput& output = Output();
    if (output.Sounds()) clip->MakeSamples();
    // One-shots leave playing_ and position_ alone, so they do not disturb the source's own clip.
    output.PlayOnce(*this, *clip, volume_ * volumeScale);
}

void AudioSource::SetPlayPosition(float seconds) {
    float length = Clip ? Clip->Length() : 0;
    // Without a clip, or with an empty one, there is no range to clamp to and the position is 0.
    position_ = length > 0 ? std::clamp(seconds, 0.0f, length) : 0;
    if (playing_) Output().Seek(*this, position_);
}

void AudioSource::Update() {
    if (!playing_ || !Clip) return;
    // Real time, so the position moves on while the time scale is 0.
    position_ += Time::UnscaledDeltaTime();
    float length = Clip->Length();
    if (position_ < length) return;
    if (Loop && length > 0) {
        // Keeps the overshoot: a 2 s loop that reaches 2.1 continues at 0.1.
        position_ = std::fmod(position_, length);
    } else {
        playing_ = false;
        position_ = 0;
    }
}

void AudioSource::OnDestroy() {
    // A source may be destroyed when no application is left, and Output() would then have nothing
    // to refer to.
    if (Application::HasCurrent()) Output().Forget(*this);
}

}  // namespace eng
