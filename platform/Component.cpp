/*
 * Passes changes of the enabled flag to the world and timed sequences to the application, naming
 * this component as their owner so that StopAllSequences can find them.
 */
#include "platform/Component.h"

#include "platform/Application.h"
#include "platform/Object.h"
#include "platform/World.h"

namespace eng {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner there is no world to tell, so only the flag changes.
    if (owner_) owner_->GetWorld().Touch(this);
    // One that was disabled before it started joins the start list again.
    if (enabled && owner_ && owner_->ActiveInHierarchy()) owner_->GetWorld().QueueStart(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Application::Current().Sequences().Start(std::move(sequence), this);
}

void Component::StopSequence(SequenceHandle& handle) {
    Application::Current().Sequences().Stop(handle);
    handle = {};
}

void Component::StopAllSequences() { Application::Current().Sequences().StopOwnedBy(this); }

}  // namespace eng
