// swapline-giftcode: issues and checks the game's gift codes, with the key of the settings file.
//
//   swapline-giftcode issue --grant 500 --count 20     twenty new codes worth 500 diamonds each
//   swapline-giftcode issue --grant 200 --first 100    code number 100 of that grant (and on, with --count)
//   swapline-giftcode check 0123456789                 whether the game accepts it, and its grant
//   swapline-giftcode new-key                          a fresh key for [giftcode] key
//
// The settings file is found as the game finds it (--settings FILE, $SWAPLINE_SETTINGS, then the
// user's config folder). Codes go to standard output, one a line; messages go to standard error.
// Exit status: 0 done (check: the code is valid), 1 check: the code is not valid, 2 anything wrong
// with the command line, the settings or the key.

#include <sodium.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "menu/GiftCode.h"
#include "save/BuildSettings.h"

namespace {

constexpr int ExitValid = 0;
constexpr int ExitNotValid = 1;
constexpr int ExitProblem = 2;

// The key from the settings; a problem is reported and nullopt returned.
std::optional<std::string> LoadKey(const std::string& settingsFile) {
    std::optional<std::filesystem::path> flag;
    if (!settingsFile.empty()) flag = settingsFile;
    const swapline::SettingsResult result = swapline::LoadBuildSettings(flag);
    if (!result) {
        std::cerr << result.Error << '\n';
        return std::nullopt;
    }
    return result.Settings->GiftCode.Key;
}

// Code numbers for `count` codes: consecutive from `first`, or drawn at random without repeats.
std::vector<int> PickNumbers(int count, std::optional<int> first) {
    constexpr int All = swapline::GiftCode::CodesPerGrant;
    std::vector<int> numbers;
    if (first) {
        for (int number = *first; number < All; ++number) numbers.push_back(number);
        return numbers;
    }
    numbers.resize(All);
    for (int i = 0; i < All; ++i) numbers[static_cast<size_t>(i)] = i;
    // A partial Fisher-Yates shuffle with the system's random source: the first `count` are the draw,
    // the rest stand by for the rare number that carries no code.
    const size_t wanted = std::min<size_t>(numbers.size(), static_cast<size_t>(count) + 16);
    for (size_t i = 0; i < wanted; ++i) {
        const size_t j = i + randombytes_uniform(static_cast<uint32_t>(numbers.size() - i));
        std::swap(numbers[i], numbers[j]);
    }
    numbers.resize(wanted);
    return numbers;
}

int Issue(const swapline::GiftCode& codes, int grant, int count, std::optional<int> first) {
    int issued = 0;
    for (int number : PickNumbers(count, first)) {
        if (issued == count) break;
        const std::string code = codes.Issue(grant, number);
        if (code.empty()) continue;  // its tag is shared by another code of its serial
        std::cout << code << '\n';
        ++issued;
    }
    if (issued < count) {
        std::cerr << "only " << issued << " of " << count << " codes could be issued";
        if (first) std::cerr << " from number " << *first << " on (numbers end at 19999)";
        std::cerr << '\n';
        return ExitProblem;
    }
    return ExitValid;
}

int Check(const swapline::GiftCode& codes, const std::string& code) {
    if (code.size() != swapline::GiftCode::Length ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::cout << "not valid: a gift code is exactly ten digits\n";
        return ExitNotValid;
    }
    const int grant = codes.Check(code);
    if (grant == 0) {
        std::cout << "not valid\n";
        return ExitNotValid;
    }
    std::cout << "valid: " << grant << " diamonds\n";
    return ExitValid;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Issues and checks Swapline's gift codes with the key of the settings file."};
    app.require_subcommand(1);
    std::string settingsFile;
    app.add_option("--settings", settingsFile, "The settings file (default: as the game finds it)");

    CLI::App* issue = app.add_subcommand("issue", "Print new codes, one a line");
    int grant = 0;
    int count = 1;
    std::optional<int> first;
    issue->add_option("--grant", grant, "Diamonds per code: 200, 500 or 1000")
        ->required()
        ->check(CLI::IsMember({200, 500, 1000}));
    issue->add_option("--count", count, "How many codes (1 to 5000)")->check(CLI::Range(1, 5000));
    issue
        ->add_option("--first", first,
                     "Issue consecutive code numbers from this one (0 to 19999) instead of random ones")
        ->check(CLI::Range(0, swapline::GiftCode::CodesPerGrant - 1));

    CLI::App* check = app.add_subcommand("check", "Tell whether the game accepts a code, and its grant");
    std::string code;
    check->add_option("CODE", code, "The ten digits")->required();

    CLI::App* newKey = app.add_subcommand("new-key", "Print a fresh random key for [giftcode] key");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : ExitProblem;
    }

    if (*newKey) {
        const std::string key = swapline::GiftCode::NewKeyHex();
        if (key.empty()) {
            std::cerr << "the crypto library (libsodium) could not start\n";
            return ExitProblem;
        }
        std::cout << key << '\n';
        return ExitValid;
    }

    const std::optional<std::string> key = LoadKey(settingsFile);
    if (!key) return ExitProblem;
    const swapline::GiftCode codes(*key);
    if (!codes.HasKey()) {
        std::cerr << codes.KeyProblem() << '\n';
        return ExitProblem;
    }
    if (*issue) return Issue(codes, grant, count, first);
    return Check(codes, code);
}
