#pragma once
// Every fixed key of the prefs store, spelled once. The names are the saved data's contract and are
// written letter for letter, odd spellings included ("ExteaHeartsNum", "ShildNum", "WhatchAddsTime").
// Gift codes are keys too, but their names are the codes the player types, so they have no constant.

#include <string_view>

namespace swapline::keys {

// Integers.
inline constexpr std::string_view TotalCoins = "TotalCoins";              // coin balance, shown as diamonds
inline constexpr std::string_view BestScore = "BestScore";                // best single-run score
inline constexpr std::string_view Music = "Music";                        // 1 on, 0 off
inline constexpr std::string_view Sound = "Sound";                        // 1 on, 0 off
inline constexpr std::string_view ExteaHeartsNum = "ExteaHeartsNum";      // extra hearts held, 0..3
inline constexpr std::string_view ShildNum = "ShildNum";                  // shields held, 0..3
inline constexpr std::string_view ExtraChanceNum = "ExtraChanceNum";      // extra wheel spins held
inline constexpr std::string_view SpeedUpMaxNum = "SpeedUpMaxNum";        // highest score ratio, 2..6
inline constexpr std::string_view ElectricityNum = "ElectricityNum";      // orange-fight energy, 3..7
inline constexpr std::string_view BombNum = "BombNum";                    // bomb power-up level, 1..5
inline constexpr std::string_view ColorInverterNum = "ColorInverterNum";  // colour changer level, 1..5
inline constexpr std::string_view BumpNum = "BumpNum";                    // stones power-up level, 1..5
inline constexpr std::string_view AutorunTime = "AutorunTime";            // auto-run seconds, 15..35
inline constexpr std::string_view WinNum = "WinNum";                      // versus runs won
inline constexpr std::string_view NeedPowerHelp = "NeedPowerHelp";        // 1 while the fight help is due

// Texts.
inline constexpr std::string_view HardshipLevel = "HardshipLevel";    // "Easy", "Medium" or "Hard"
inline constexpr std::string_view ChanceTime = "ChanceTime";          // date stamp: last free spin ended
inline constexpr std::string_view WhatchAddsTime = "WhatchAddsTime";  // date stamp: last video spin

// Whether a fixed key holds a text (the integers are those of save/KeyRanges.h).
constexpr bool IsTextKey(std::string_view key) {
    return key == HardshipLevel || key == ChanceTime || key == WhatchAddsTime;
}

}  // namespace swapline::keys
