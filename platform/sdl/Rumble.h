#pragma once
// The desktop's vibration motor: the first haptic device SDL finds (a gamepad's rumble, a touch
// device's motor), played for a pulse at a moderate strength. Without one it opens as nothing and
// the game plays on without vibration.

#include <memory>

typedef struct _SDL_Haptic SDL_Haptic;

namespace eng::sdl {

class Rumble {
public:
    // Null when the machine has no haptic device.
    static std::unique_ptr<Rumble> Open();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    void Play(float seconds);

private:
    explicit Rumble(SDL_Haptic* haptic) : haptic_(haptic) {}
    SDL_Haptic* haptic_;
};

}  // namespace eng::sdl
