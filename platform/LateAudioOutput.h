#pragma once
// Sound before its device is open. Opening the device can take a tenth of a second
// (longer when there is none and every driver is tried), so the window does not wait for it: the
// game starts on this output, which passes everything on once the device is there. Until then it
// keeps which sources play; attached, it starts them on the device where they are by then (their
// play positions run on in the meantime, as they would have), and one-shots played before it are
// not heard.

#include <vector>

#include "platform/Audio.h"

namespace eng {

class LateAudioOutput : public AudioOutput {
public:
    // From now on everything goes to the output (none: the game stays silent).
    void Attach(AudioOutput* output);
    bool Attached() const { return attached_; }

    void Play(const AudioSource& source, const AudioClip& clip, float position) override;
    void Stop(const AudioSource& source) override;
    void PlayOnce(const AudioSource& source, const AudioClip& clip, float volume) override;
    void VolumeChanged(const AudioSource& source) override;
    void Seek(const AudioSource& source, float position) override;
    void Forget(const AudioSource& source) override;
    // Clips are made as for the device (when first heard), so that none is made on attaching.
    bool Sounds() const override { return !attached_ || (output_ && output_->Sounds()); }

private:
    void Drop(const AudioSource& source);

    AudioOutput* output_ = nullptr;
    bool attached_ = false;
    std::vector<const AudioSource*> playing_;  // before attaching
};

}  // namespace eng
