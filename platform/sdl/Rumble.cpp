/*
 * Opens the first haptic device and plays timed pulses on it, holding one SDL haptic subsystem
 * reference for each live object.
 */
#include "platform/sdl/Rumble.h"

#include <SDL.h>

#include <algorithm>

namespace eng::sdl {

namespace {
constexpr float Strength = 0.6f;
}

std::unique_ptr<Rumble> Rumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    SDL_Haptic* haptic = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // From here the object owns both the device and the subsystem reference; the failure paths
    // below must release them themselves.
    if (haptic && SDL_HapticRumbleInit(haptic) == 0) return std::unique_ptr<Rumble>(new Rumble(haptic));
    if (haptic) SDL_HapticClose(haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

Rumble::~Rumble() {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Rumble::Play(float seconds) {
    // Clamped before the unsigned cast: -1 gives 0 ms, 5 gives 2000.
    const auto ms = static_cast<Uint32>(std::clamp(seconds, 0.0f, 2.0f) * 1000);
    SDL_HapticRumblePlay(haptic_, Strength, ms);
}

}  // namespace eng::sdl
