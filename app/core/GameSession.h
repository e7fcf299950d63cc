#pragma once
// How every front end starts the game: the window, the headless runner, tests and benchmarks.
//
// A session opens the prefs store (a given folder, or a fresh temporary one that goes with the
// session) and binds it as Prefs(); when no store can be opened there (a read-only or full disk, a
// prefs file that is a link) it plays on a store in memory and says once in the log that progress
// will not be kept, unless the caller asked for that folder and nothing else (StoreRequired); when the
// store there was damaged and moved aside for a fresh one, it says that once in the log, and
// StoreNotice() is the line for the player. It binds its
// build settings as ActiveSettings(), sets up the clock (a set moment or the local time), creates the
// engine's Application with the services, registers every scene and loads the first one. Sessions can be made
// one after another in one process: each new Application resets the class-wide fields.
//
//     std::string error;
//     auto session = GameSession::Create({.Seed = 7}, error);
//     if (!session) { report(error); return; }
//     session->App().Frame(1.0 / 60);

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "save/BuildSettings.h"
#include "save/PrefsStore.h"

namespace swapline {

struct SessionConfig {
    // Folder of the prefs store; none: a fresh temporary store, removed when the session ends.
    std::optional<std::filesystem::path> DataDir;
    // Create fails when the store cannot be opened in DataDir, instead of playing on in memory: the
    // QA runner's --data-dir, which a test gives to read or keep what it saved.
    bool StoreRequired = false;
    uint64_t Seed = 1;
    // Start of a set clock that moves only with the frames (and when told); none: the local time.
    std::optional<eng::DateTime> Now;
    BuildSettings Settings;
    // Services; each left empty gets the engine's headless stand-in. Without an audio output the
    // session records what would be heard (Recording()).
    eng::AudioOutput* Sound = nullptr;
    eng::UrlOpener* Links = nullptr;
    eng::RewardedVideoService* Ads = nullptr;
    // The scene loaded at start; empty: none until LoadSceneNow (so a test or a script can write
    // prefs that the first scene reads when it starts).
    std::string FirstScene = "Menu";
    // Every scene's load checks the components' references (eng::Application::SetChecksWiring).
    bool ChecksWiring = eng::Application::ChecksWiringByDefault;
};

class GameSession {
public:
    // Null, with the reason in error, when the first scene is unknown, or when a required store
    // cannot be opened.
    static std::unique_ptr<GameSession> Create(SessionConfig config, std::string& error);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    eng::Application& App() { return *app_; }
    PrefsStore& Store() { return *store_; }
    eng::Clock& Clock() { return clock_; }
    const BuildSettings& Settings() const { return config_.Settings; }
    uint64_t Seed() const { return config_.Seed; }
    // The recorder of what would be heard; null when the session was given an audio output.
    eng::RecordingAudioOutput* Recording() { return recording_.get(); }
    // Where the store lives, and whether it is the session's own temporary folder.
    const std::filesystem::path& DataDir() const { return dataDir_; }
    bool HasTemporaryStore() const { return temporary_; }
    // False when the store could not be opened and the session plays on one in memory; then
    // StoreProblem() is the line to show the player.
    bool KeepsProgress() const { return storeProblem_.empty(); }
    const std::string& StoreProblem() const { return storeProblem_; }
    // The line the player is shown about the store for the whole session: StoreProblem(), or, when the
    // store found at start was damaged and moved aside for a fresh one, that; empty otherwise.
    const std::string& StoreNotice() const { return storeProblem_.empty() ? storeDamage_ : storeProblem_; }

    // Loads a registered scene at once, as at the start of the game; false (with the reason) for a
    // name that is not registered, and nothing changes.
    bool LoadSceneNow(std::string_view name, std::string* error = nullptr);
    bool HasScene() const { return !app_->SceneName().empty(); }

private:
    explicit GameSession(SessionConfig config);

    SessionConfig config_;
    std::filesystem::path dataDir_;
    bool temporary_ = false;
    std::string storeProblem_;
    std::string storeDamage_;
    std::unique_ptr<PrefsStore> store_;
    std::optional<PrefsStore::Binding> binding_;
    std::optional<BuildSettings::Binding> settingsBinding_;
    eng::Clock clock_;
    std::unique_ptr<eng::RecordingAudioOutput> recording_;
    std::unique_ptr<eng::Application> app_;
};

}  // namespace swapline
