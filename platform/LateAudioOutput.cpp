/*
 * Stands in for an audio output that arrives later. Before Attach, Play, Stop and Forget only edit
 * the list of waiting sources; after it, calls are forwarded, or dropped if the output is null.
 * Attach works once, and later calls are ignored.
 */
#include "platform/LateAudioOutput.h"

#include <algorithm>

namespace eng {

void LateAudioOutput::Attach(AudioOutput* output) {
    if (attached_) return;
    attached_ = true;
    output_ = output;
    std::vector<const AudioSource*> playing;
    // Empties the waiting list even when there is no output, so no source pointer is kept after
    // this.
    playing.swap(playing_);
    if (!output_) return;
    for (const AudioSource* source : playing)
        if (source->IsPlaying() && source->Clip)
            output_->Play(*source, *source->Clip, source->PlayPosition());
}

void LateAudioOutput::Play(const AudioSource& source, const AudioClip& clip, float position) {
    if (attached_) {
        if (output_) output_->Play(source, clip, position);
    } else if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) {
        // Listed once however often it is played, so Attach starts it once.
        playing_.push_back(&source);
    }
}

void LateAudioOutput::Stop(const AudioSource& source) {
    if (attached_) {
        if (output_) output_->Stop(source);
    } else {
        Drop(source);
    }
}

void LateAudioOutput::PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) {
    if (output_) output_->PlayOnce(source, clip, volume);
}

void LateAudioOutput::VolumeChanged(const AudioSource& source) {
    if (output_) output_->VolumeChanged(source);  // before attaching, the volume is read then
}

void LateAudioOutput::Seek(const AudioSource& source, float position) {
    if (output_) output_->Seek(source, position);  // before attaching, the position is read then
}

// The waiting list holds bare pointers: a listed source must be forgotten before it is destroyed,
// or Attach would read freed memory.
void LateAudioOutput::Forget(const AudioSource& source) {
    if (attached_) {
        if (output_) output_->Forget(source);
    } else {
        Drop(source);
    }
}

void LateAudioOutput::Drop(const AudioSource& source) {
    playing_.erase(std::remove(playing_.begin(), playing_.end(), &source), playing_.end());
}

}  // namespace eng
