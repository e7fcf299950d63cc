#pragma once
// One run of the game: the world of the present scene and the services of the
// engine, driven one frame at a time by a backend (the desktop window, the
// headless runner, a test).
//
// Frame order, one Frame(realSeconds):
//   1. Input: the frame's touches, each with its phase.
//   2. UI events on those touches (press, release, click); due service callbacks.
//   3. Fixed steps: while the accumulated game time covers a fixed step of
//      1/75 s: FixedUpdate of every active component in scene order, then body
//      integration, then trigger detection and dispatch.
//   4. Start of components that became active since the last frame.
//   5. Update of every active, enabled component in scene order; the camera shake.
//   6. Timed sequences whose wait has run out resume, in start order.
//   7. Deferred removals take effect; a scene asked for in this frame loads.
// The backend draws after Frame returns.
//
// Scenes are registered by name and built by a function; loading one ends every
// component of the old scene, builds the new one, then runs Awake for all its
// shown components in build order and Start for all of them, before the first
// Update. Class-wide fields are reset to their first values when an
// Application is created, and keep their values across scene loads.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Audio.h"
#include "platform/CameraShake.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Sequence.h"
#include "platform/Time.h"
#include "platform/Url.h"
#include "platform/World.h"
#include "platform/ui/UiSystem.h"

namespace eng {

class Camera;
class RewardedVideoService;

using SceneBuilder = std::function<void(World&)>;

class Application {
public:
    struct Services {
        AudioOutput* Sound = nullptr;         // default: a recording output
        eng::Clock* WallClock = nullptr;      // default: the system's local clock
        UrlOpener* Links = nullptr;            // default: a recording opener
        RewardedVideoService* Ads = nullptr;  // may stay empty
        uint64_t Seed = 1;
    };

    explicit Application(Services services);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent();

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Loads at the end of this frame (or in the first frame, before anything runs).
    void LoadScene(std::string_view name);
    // Loads at once; for the start of the application and tests.
    void LoadSceneNow(std::string_view name);
    const std::string& SceneName() const { return sceneName_; }

    // Whether loading a scene checks that every component of it has the references it cannot do
    // without (Wiring.h), and stops the program, naming each missing one, when one is not set: on
    // in debug builds, and in the test programs, which turn it on.
#ifdef NDEBUG
    static constexpr bool ChecksWiringByDefault = false;
#else
    static constexpr bool ChecksWiringByDefault = true;
#endif
    void SetChecksWiring(bool on) { checksWiring_ = on; }

    void Frame(double realSeconds);
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    World& GetWorld() { return world_; }
    TimeState& Timing() { return time_; }
    InputState& GetInput() { return input_; }
    RandomGenerator& GetRandom() { return random_; }
    Physics& GetPhysics() { return physics_; }
    SequenceScheduler& Sequences() { return sequences_; }
    UiSystem& Ui() { return ui_; }
    AudioOutput& Audio() { return *audio_; }
    Clock& GetClock() { return *clock_; }
    UrlOpener& Urls() { return *urls_; }
    RewardedVideoService* Ads() { return ads_; }
    CameraShake::State& Shake() { return shake_; }
    void SetShakenCamera(Camera* camera);

private:
    void DoLoadScene();
    void CheckWiring() const;

    World world_;
    TimeState time_;
    InputState input_;
    RandomGenerator random_;
    Physics physics_;
    SequenceScheduler sequences_;
    UiSystem ui_;
    CameraShake::State shake_;
    Handle<Camera> shakenCamera_;

    std::unique_ptr<RecordingAudioOutput> ownAudio_;
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<RecordingUrlOpener> ownUrls_;
    AudioOutput* audio_;
    Clock* clock_;
    UrlOpener* urls_;
    RewardedVideoService* ads_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    bool quitRequested_ = false;
    bool checksWiring_ = ChecksWiringByDefault;
    Application* previous_ = nullptr;
};

}  // namespace eng
