#pragma once
// Store entries as the tests write them in expectations: Int("Coins", 5), Text("Code", "1").

#include <cstdint>
#include <string>
#include <utility>

#include "save/PrefsStore.h"

namespace swapline::testing {

inline PrefsStore::Entry Int(std::string name, int32_t value) { return {std::move(name), PrefKind::Int, value, {}}; }
inline PrefsStore::Entry Text(std::string name, std::string value) {
    return {std::move(name), PrefKind::Text, 0, std::move(value)};
}

}  // namespace swapline::testing
