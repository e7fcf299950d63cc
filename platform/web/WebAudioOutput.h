#pragma once
// The game's sound through the page's Web Audio context.
//
// - Each clip is copied once, on first use, into an audio buffer of the page (the samples are made
//   then, as for the desktop's mixer).
// - A source that plays (Play) has one voice of its own: a new Play or a Seek restarts it, Stop and
//   Forget end it, and its gain follows the source's volume. A looping source that starts part-way
//   goes on looping over the whole clip, as on the desktop.
// - A one-shot (PlayOnce) is a voice of its own at the volume it was given, let go when it ends.
// Browsers start a page's sound only after a touch or a key: the page makes the audio context on
// the first one (page.js). What plays before that is not heard.

#include <cstdint>
#include <unordered_map>

#include "platform/Audio.h"

namespace eng::web {

class WebAudioOutput : public AudioOutput {
public:
    WebAudioOutput();
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    void Play(const AudioSource& source, const AudioClip& clip, float position) override;
    void Stop(const AudioSource& source) override;
    void PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) override;
    void VolumeChanged(const AudioSource& source) override;
    void Seek(const AudioSource& source, float position) override;
    void Forget(const AudioSource& source) override;

    size_t UploadedClips() const { return clips_.size(); }

private:
    // The page's id of the clip's buffer, uploading it the first time; 0 for a clip without samples.
    int ClipId(const AudioClip& clip);

    std::unordered_map<const AudioClip*, int> clips_;
    // What each playing source plays, for Seek.
    std::unordered_map<uint32_t, const AudioClip*> playing_;
    int nextClipId_ = 1;
};

}  // namespace eng::web
