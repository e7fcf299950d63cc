// swapline-giftcode: issues and checks the game's gift codes, with the key of the settings file, and
// keeps a ledger of what it issued so that no code is handed out twice.
//
//   swapline-giftcode issue --grant 500 --count 20     twenty new codes worth 500 diamonds each
//   swapline-giftcode issue --grant 200 --first 100    the first code from number 100 on not yet issued
//   swapline-giftcode remaining                        per grant: how many were issued, how many remain
//   swapline-giftcode check 0123456789                 whether the game accepts it, its grant, and
//                                                      whether and when it was issued
//   swapline-giftcode new-key                          a fresh key for [giftcode] key
//
// The settings file is found as the game finds it (--settings FILE, $SWAPLINE_SETTINGS, then the
// user's config folder); the ledger is giftcode-ledger.sqlite beside it unless --ledger FILE says
// otherwise. Codes go to standard output, one a line; messages go to standard error. A batch is
// recorded in the ledger before any of its codes is printed, and only whole: a batch that does not
// fit in what remains issues nothing.
// Exit status: 0 done (check: the code is valid), 1 check: the code is not valid, 2 anything wrong
// with the command line, the settings, the key or the ledger.

#include <sodium.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/giftcode/IssueLedger.h"
#include "menu/GiftCode.h"
#include "save/BuildSettings.h"

namespace {

constexpr int ExitValid = 0;
constexpr int ExitNotValid = 1;
constexpr int ExitProblem = 2;

using swapline::GiftCode;
using swapline::IssueLedger;

// The settings, or nullopt when they cannot be loaded (the problem is reported).
std::optional<swapline::BuildSettings> LoadSettings(const std::string& settingsFile) {
    std::optional<std::filesystem::path> flag;
    if (!settingsFile.empty()) flag = settingsFile;
    swapline::SettingsResult result = swapline::LoadBuildSettings(flag);
    if (!result) {
        std::cerr << result.Error << '\n';
        return std::nullopt;
    }
    return std::move(*result.Settings);
}

// The ledger's file: the one asked for, else beside the settings file.
std::filesystem::path LedgerFile(const std::string& ledgerFlag, const swapline::BuildSettings& settings) {
    if (!ledgerFlag.empty()) return ledgerFlag;
    return settings.Source.parent_path() / IssueLedger::DefaultFileName;
}

std::string NowStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Every code of a grant, by number; empty where a number carries no code.
std::vector<std::string> AllCodes(const GiftCode& codes, int grant) {
    std::vector<std::string> all(GiftCode::CodesPerGrant);
    for (int number = 0; number < GiftCode::CodesPerGrant; ++number)
        all[static_cast<size_t>(number)] = codes.Issue(grant, number);
    return all;
}

// Numbers not issued yet that carry a code.
std::vector<int> FreeNumbers(const std::vector<std::string>& all, const std::vector<bool>& issued) {
    std::vector<int> unissued;
    for (int number = 0; number < GiftCode::CodesPerGrant; ++number)
        if (!issued[static_cast<size_t>(number)] && !all[static_cast<size_t>(number)].empty())
            unissued.push_back(number);
    return unissued;
}

// `count` of the unissued numbers: consecutive from `first` on, or drawn at random without repeats.
std::vector<int> PickNumbers(std::vector<int> unissued, int count, std::optional<int> first) {
    if (first) {
        unissued.erase(unissued.begin(), std::lower_bound(unissued.begin(), unissued.end(), *first));
        if (unissued.size() > static_cast<size_t>(count)) unissued.resize(static_cast<size_t>(count));
        return unissued;
    }
    // A partial Fisher-Yates shuffle with the system's random source: the first `count` are the draw.
    const size_t wanted = std::min(unissued.size(), static_cast<size_t>(count));
    for (size_t i = 0; i < wanted; ++i) {
        const size_t j = i + randombytes_uniform(static_cast<uint32_t>(unissued.size() - i));
        std::swap(unissued[i], unissued[j]);
    }
    unissued.resize(wanted);
    return unissued;
}

int Issue(const GiftCode& codes, const std::filesystem::path& ledgerFile, int grant, int count,
          std::optional<int> first) {
    std::string error;
    std::optional<IssueLedger> ledger = IssueLedger::Open(ledgerFile, true, error);
    if (!ledger || !ledger->Begin(error)) {
        std::cerr << error << '\n';
        return ExitProblem;
    }
    const std::string key = codes.KeyFingerprint();
    const std::vector<bool> issued = ledger->Issued(key, grant, GiftCode::CodesPerGrant, error);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return ExitProblem;
    }
    const std::vector<std::string> all = AllCodes(codes, grant);
    const std::vector<int> unissued = FreeNumbers(all, issued);
    const std::vector<int> picked = PickNumbers(unissued, count, first);
    if (picked.size() < static_cast<size_t>(count)) {
        std::cerr << "only " << picked.size() << " codes of " << grant << " diamonds remain";
        if (first)
            std::cerr << " from number " << *first << " on (numbers end at " << GiftCode::CodesPerGrant - 1
                      << ")";
        std::cerr << ", not " << count << "; none issued\n";
        return ExitProblem;
    }
    const std::string stamp = NowStamp();
    for (int number : picked) {
        if (!ledger->Record(key, grant, number, stamp, error)) {
            std::cerr << error << "; none issued\n";
            return ExitProblem;
        }
    }
    if (!ledger->Commit(error)) {
        std::cerr << error << "; none issued\n";
        return ExitProblem;
    }
    for (int number : picked) std::cout << all[static_cast<size_t>(number)] << '\n';
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "the codes could not be written out; they are recorded as issued all the same\n";
        return ExitProblem;
    }
    if (first) {
        const int skipped = picked.back() - *first + 1 - count;
        if (skipped > 0)
            std::cerr << skipped << " numbers from " << *first
                      << " on were passed over (issued before, or carrying no code)\n";
    }
    std::cerr << "issued " << count << " codes of " << grant << " diamonds; "
              << unissued.size() - picked.size() << " remain (ledger " << ledgerFile.string() << ")\n";
    return ExitValid;
}

int Remaining(const GiftCode& codes, const std::filesystem::path& ledgerFile) {
    std::string error;
    std::optional<IssueLedger> ledger;
    std::error_code exists;
    if (std::filesystem::exists(ledgerFile, exists)) {
        ledger = IssueLedger::Open(ledgerFile, false, error);
        if (!ledger) {
            std::cerr << error << '\n';
            return ExitProblem;
        }
    }
    const std::string key = codes.KeyFingerprint();
    for (int grant : GiftCode::Grants) {
        std::vector<bool> issued(GiftCode::CodesPerGrant, false);
        if (ledger) issued = ledger->Issued(key, grant, GiftCode::CodesPerGrant, error);
        if (!error.empty()) {
            std::cerr << error << '\n';
            return ExitProblem;
        }
        const auto issuedCount = std::count(issued.begin(), issued.end(), true);
        std::cout << grant << " diamonds: " << issuedCount << " issued, "
                  << FreeNumbers(AllCodes(codes, grant), issued).size() << " remain\n";
    }
    std::cerr << "ledger " << ledgerFile.string() << (ledger ? "" : " (none yet)") << '\n';
    return ExitValid;
}

int Check(const GiftCode& codes, const std::filesystem::path& ledgerFile, const std::string& code) {
    if (code.size() != GiftCode::Length ||
        !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::cout << "not valid: a gift code is exactly ten digits\n";
        return ExitNotValid;
    }
    const int grant = codes.Check(code);
    if (grant == 0) {
        std::cout << "not valid\n";
        return ExitNotValid;
    }
    std::string error;
    std::optional<std::string> issuedAt;
    std::error_code exists;
    if (std::filesystem::exists(ledgerFile, exists)) {
        std::optional<IssueLedger> ledger = IssueLedger::Open(ledgerFile, false, error);
        if (ledger) issuedAt = ledger->IssuedAt(codes.KeyFingerprint(), grant, codes.Number(code), error);
        if (!error.empty()) {
            std::cerr << error << '\n';
            return ExitProblem;
        }
    }
    std::cout << "valid: " << grant << " diamonds; ";
    if (issuedAt)
        std::cout << "issued " << *issuedAt << '\n';
    else
        std::cout << "not issued (not in the ledger " << ledgerFile.string() << ")\n";
    return ExitValid;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Issues and checks Swapline's gift codes with the key of the settings file."};
    app.require_subcommand(1);
    app.set_version_flag("--version", "swapline-giftcode " SWAPLINE_VERSION, "Print the version and exit");
    std::string settingsFile;
    app.add_option("--settings", settingsFile, "The settings file (default: as the game finds it)");
    std::string ledgerFlag;
    app.add_option("--ledger", ledgerFlag,
                   "The ledger of issued codes, an SQLite file (default: giftcode-ledger.sqlite beside the "
                   "settings file)");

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
                     "Issue the next code numbers not yet issued from this one on (0 to 19999) instead of "
                     "random ones")
        ->check(CLI::Range(0, GiftCode::CodesPerGrant - 1));

    CLI::App* remaining =
        app.add_subcommand("remaining", "Per grant, how many codes were issued and how many remain");

    CLI::App* check = app.add_subcommand(
        "check", "Tell whether the game accepts a code, its grant, and whether the ledger has it issued");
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
        const std::string key = GiftCode::NewKeyHex();
        if (key.empty()) {
            std::cerr << "the crypto library (libsodium) could not start\n";
            return ExitProblem;
        }
        std::cout << key << '\n';
        return ExitValid;
    }

    const std::optional<swapline::BuildSettings> settings = LoadSettings(settingsFile);
    if (!settings) return ExitProblem;
    const GiftCode codes(settings->GiftCode.Key);
    if (!codes.HasKey()) {
        std::cerr << codes.KeyProblem() << '\n';
        return ExitProblem;
    }
    const std::filesystem::path ledgerFile = LedgerFile(ledgerFlag, *settings);
    if (*issue) return Issue(codes, ledgerFile, grant, count, first);
    if (*remaining) return Remaining(codes, ledgerFile);
    return Check(codes, ledgerFile, code);
}
