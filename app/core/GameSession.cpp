#include "app/core/GameSession.h"

#include <cstdlib>
#include <system_error>

#include "platform/Log.h"
#include "scenes/Scenes.h"

namespace swapline {

namespace {

// A fresh folder under the system's temporary directory; empty when none can be made.
std::filesystem::path MakeTemporaryDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && base[0] ? base : "/tmp") + "/swapline-XXXXXX";
    // mkdtemp replaces the six X's in place, so after success pattern holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

void RemoveTemporaryDir(const std::filesystem::path& dir) {
    // The error_code overload reports a failed removal here instead of throwing, which matters
    // because the destructor calls this.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace

GameSession::GameSession(SessionConfig config) : config_(std::move(config)) {}

std::unique_ptr<GameSession> GameSession::Create(SessionConfig config, std::string& error) {
    std::unique_ptr<GameSession> session(new GameSession(std::move(config)));
    GameSession& s = *session;

    std::string where;
    if (s.config_.DataDir) {
        s.dataDir_ = *s.config_.DataDir;
        where = "in " + s.dataDir_.string();
    } else {
        s.dataDir_ = MakeTemporaryDir();
        s.temporary_ = !s.dataDir_.empty();
        where = "in a temporary folder";
    }
    PrefsStore::OpenReport opened;
    if (!s.dataDir_.empty()) s.store_ = PrefsStore::Open(s.dataDir_, &opened);
    if (!s.store_) {
        if (s.temporary_) RemoveTemporaryDir(s.dataDir_);
        s.temporary_ = false;
        if (s.config_.StoreRequired) {
            error = "cannot open the saved progress " + where;
            if (!opened.Problem.empty()) error += " (" + opened.Problem + ")";
            return nullptr;
        }
        // The player can still play; what they win is kept until the game ends, and they are told.
        s.store_ = PrefsStore::OpenInMemory();
        s.storeProblem_ = "Progress will not be saved: the saved progress cannot be opened " + where;
        eng::Log::Write(s.storeProblem_ + "; playing on a store in memory");
    } else if (!opened.MovedAside.empty()) {
        // The player's progress is gone from view: they are told, not left to find a balance of 200.
        s.storeDamage_ = "The saved progress was damaged: it is kept aside as " +
                         opened.MovedAside.filename().string() + ", and the game starts afresh";
        eng::Log::Write(s.storeDamage_ + " (" + opened.MovedAside.string() + ")");
    }
    s.binding_.emplace(s.store_.get());
    s.settingsBinding_.emplace(&s.config_.Settings);

    if (s.config_.Now) s.clock_.Set(*s.config_.Now);
    eng::Application::Services services;
    services.Sound = s.config_.Sound;
    if (!services.Sound) {
        s.recording_ = std::make_unique<eng::RecordingAudioOutput>();
        services.Sound = s.recording_.get();
    }
    services.WallClock = &s.clock_;
    services.Links = s.config_.Links;
    services.Ads = s.config_.Ads;
    services.Seed = s.config_.Seed;
    s.app_ = std::make_unique<eng::Application>(services);
    s.app_->SetChecksWiring(s.config_.ChecksWiring);
    RegisterScenes(*s.app_);

    if (!s.config_.FirstScene.empty() && !s.LoadSceneNow(s.config_.FirstScene, &error)) return nullptr;
    return session;
}

GameSession::~GameSession() {
    // The scene ends first: its components may still write to the store while they end.
    app_.reset();
    settingsBinding_.reset();
    binding_.reset();
    store_.reset();
    if (temporary_) RemoveTemporaryDir(dataDir_);
}

bool GameSession::LoadSceneNow(std::string_view name, std::string* error) {
    if (!app_->HasScene(name)) {
        if (error) *error = "no scene named \"" + std::string(name) + "\"";
        return false;
    }
    app_->LoadSceneNow(name);
    return true;
}

}  // namespace swapline
