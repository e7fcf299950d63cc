/*
 * Drives one run of the game: Frame advances the clocks, then runs input, fixed steps, updates and
 * sequences in a set order, with removals and a requested scene load last. LoadScene merely
 * records a name, and DoLoadScene clears the old scene before building the new one. The Time
 * functions at the end read the state of the current application, so one must exist when they are
 * called.
 */
#include "platform/Application.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Camera.h"
#include "platform/ClassField.h"
#include "platform/Log.h"
#include "platform/RewardedVideoService.h"
#include "platform/Wiring.h"

namespace eng {

namespace {
Application* current = nullptr;
// At most this much game time is simulated in one frame, so a long stall
// (a debugger, a dragged window) does not turn into a burst of fixed steps.
constexpr double MaxSimulatedFrame = 0.25;
}  // namespace

Application::Application(Services services)
    : random_(services.Seed), audio_(services.Sound), clock_(services.WallClock), urls_(services.Links), ads_(services.Ads) {
    // Applications may nest: each remembers the one before it and its destructor puts that one
    // back, so they must be destroyed in reverse order of creation.
    previous_ = current;
    current = this;
    if (!audio_) {
        ownAudio_ = std::make_unique<RecordingAudioOutput>();
        audio_ = ownAudio_.get();
    }
    if (!clock_) {
        ownClock_ = std::make_unique<Clock>();
        clock_ = ownClock_.get();
    }
    if (!urls_) {
        ownUrls_ = std::make_unique<RecordingUrlOpener>();
        urls_ = ownUrls_.get();
    }
    ClassFields::ResetAll();
}

Application::~Application() {
    // The world and the sequences end while current still points here, so code they run on the way
    // out can still use the Time functions.
    world_.Clear();
    sequences_.StopAll();
    current = previous_;
}

Application& Application::Current() { return *current; }
bool Application::HasCurrent() { return current != nullptr; }

void Application::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Application::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Application::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Write("no scene named '" + std::string(name) + "'");
        return;
    }
    // A second request in the same frame replaces the first.
    pendingScene_ = name;
}

void Application::LoadSceneNow(std::string_view name) {
    LoadScene(name);
    if (!pendingScene_.empty()) DoLoadScene();
}

void Application::DoLoadScene() {
    std::string name;
    // The swap empties pendingScene_ before the builder runs, so a LoadScene made during building
    // stays pending for a later load instead of being wiped.
    name.swap(pendingScene_);
    world_.Clear();
    sequences_.StopAll();
    physics_.Clear();
    ui_.Clear();
    shake_ = {};
    shakenCamera_.Reset();
    sceneName_ = name;
    world_.BeginBuilding();
    // The lookup needs no test: LoadScene accepts registered names only, and scenes are never
    // unregistered.
    scenes_.find(name)->second(world_);
    world_.FinishBuilding();
    if (checksWiring_) CheckWiring();
}

void Application::CheckWiring() const {
    WiringCheck check;
    check.CheckAll(world_.Roots());
    if (check.Missing().empty()) return;
    for (const std::string& missing : check.Missing())
        std::fprintf(stderr, "scene \"%s\": %s\n", sceneName_.c_str(), missing.c_str());
    std::abort();
}

void Application::SetShakenCamera(Camera* camera) { shakenCamera_ = camera; }

void Application::Frame(double realSeconds) {
    // A backend's bad reading (negative, NaN, infinite) must not poison the clocks for good.
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    // The cap applies before the scale. A stall of 2 s at scale 0.5 simulates 0.125 s, while
    // UnscaledDelta, Real and the wall clock still advance by the full 2 s.
    const double simulated = std::min(realSeconds, MaxSimulatedFrame) * time_.Scale;
    time_.UnscaledDelta = static_cast<float>(realSeconds);
    time_.Delta = static_cast<float>(simulated);  // what Update moves by agrees with the time simulated
    time_.Real += realSeconds;
    time_.Game += simulated;
    ++time_.Frame;
    clock_->Advance(realSeconds);
    sequences_.SetClock(time_.Game, time_.Frame);

    // 1. input, 2. UI events and service callbacks
    input_.BeginFrame();
    ui_.ProcessTouches(world_, input_.Touches());
    if (ads_) ads_->Pump(time_.Real);

    // 3. fixed steps
    time_.FixedAccumulator += simulated;
    time_.InFixedStep = true;
    // The small tolerance lets a step run when rounding leaves the sum a hair short. With an empty
    // accumulator, 0.125 s gives nine steps of 1/75 s and carries 0.005 s over.
    while (time_.FixedAccumulator + 1e-9 >= Time::FixedStep) {
        time_.FixedAccumulator -= Time::FixedStep;
        world_.FixedUpdatePass();
        physics_.Step(world_, static_cast<float>(Time::FixedStep));
    }
    time_.InFixedStep = false;

    // 4. start, 5. update
    world_.StartPass();
    world_.UpdatePass();
    Camera* shaken = shakenCamera_.Get();
    if (!shaken) shaken = Camera::Main();
    // Shake runs on unscaled time, so it goes on while the game is paused at scale 0, and it
    // advances even without a camera to show it.
    Vec3 offset = shake_.Advance(time_.UnscaledDelta);
    if (shaken) shaken->ShakeOffset = offset;

    // 6. sequences, 7. removals and scene load
    sequences_.ResumeDue(time_.Game, time_.Frame);
    world_.RemovalPass(time_.Game);
    if (!pendingScene_.empty()) DoLoadScene();
}

// ---- facades -------------------------------------------------------------------

float Time::DeltaTime() {
    const TimeState& t = Application::Current().Timing();
    return t.InFixedStep ? static_cast<float>(FixedStep) : t.Delta;
}
float Time::UnscaledDeltaTime() { return Application::Current().Timing().UnscaledDelta; }
double Time::GameTime() { return Application::Current().Timing().Game; }
double Time::RealTime() { return Application::Current().Timing().Real; }
float Time::TimeScale() { return Application::Current().Timing().Scale; }
// Negative and NaN scales both fail the comparison and become 0, so game time never runs
// backwards.
void Time::SetTimeScale(float scale) { Application::Current().Timing().Scale = scale > 0 ? scale : 0; }
uint64_t Time::FrameCount() { return Application::Current().Timing().Frame; }

double Time::Span(float seconds) {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0)) return 0;
    // The shortest text that reads back as the same float is the decimal its author wrote.
    char text[32];
    // For example, 0.1f widened directly is about 0.1000000015, but its text is "0.1", which reads
    // back as the double nearest to 0.1.
    auto written = std::to_chars(text, text + sizeof text, seconds);
    double span = seconds;
    std::from_chars(text, written.ptr, span);
    return span;
}

}  // namespace eng
