#include "platform/Component.h"

#include "platform/Application.h"

namespace eng {

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Application::Current().Sequences().Start(std::move(sequence), this);
}

void Component::StopSequence(SequenceHandle& handle) {
    Application::Current().Sequences().Stop(handle);
    handle = {};
}

void Component::StopAllSequences() { Application::Current().Sequences().StopOwnedBy(this); }

}  // namespace eng
