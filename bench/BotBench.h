#pragma once
// What the bot benchmarks share: a session on the single run for a bot that never reaches the orange
// fight, so that a frame measured is always a frame of the streaming track.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/GameSession.h"
#include "save/Keys.h"

namespace swapline::bench {

// The orange milestone beyond any bot run's score.
inline constexpr const char* OrangeOutOfReach = "30,70,200,1000000";

// A session with a returning player's store (no tutorial); null, with the benchmark skipped, when
// it cannot start.
inline std::unique_ptr<GameSession> BotBenchSession(benchmark::State& state) {
    SessionConfig config;
    config.FirstScene.clear();
    std::string error;
    std::unique_ptr<GameSession> session = GameSession::Create(config, error);
    if (!session) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    session->Store().SetInt(keys::BestScore, 30);
    session->Store().SetInt(keys::SpeedUpMaxNum, 2);
    return session;
}

}  // namespace swapline::bench
