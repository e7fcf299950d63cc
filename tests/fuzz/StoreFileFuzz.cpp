// The prefs store's file on any bytes: whatever is found as prefs.sqlite, the store opens on a
// healthy disk, either on the file as it is or, when it is damaged, on a fresh one with the file
// moved aside unchanged (never removed). What opens reads every fixed key within its range and of
// its kind, and a write it acknowledges is there at the next start.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/Log.h"
#include "save/KeyRanges.h"
#include "save/Keys.h"
#include "save/PrefsStore.h"
#include "tests/fuzz/FuzzTargets.h"

namespace swapline::fuzz {

namespace {

// One folder for the program's life, emptied before every input and removed at exit. Every write
// of the store waits for the disk, so a folder in memory (/dev/shm) is taken where TMPDIR names none:
// the disk is not what is tried here.
const std::filesystem::path& Folder() {
    struct Owned {
        std::filesystem::path Path;
        ~Owned() {
            std::error_code ignored;
            std::filesystem::remove_all(Path, ignored);
        }
    };
    static const Owned folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::error_code ignored;
        const std::string root = base && base[0]                                  ? base
                                 : std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm"
                                                                                     : "/tmp";
        std::string pattern = root + "/swapline-store-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) Broken("no temporary folder");
        return Owned{pattern};
    }();
    return folder.Path;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void CheckReads(const PrefsStore& store) {
    for (const PrefsStore::Entry& entry : store.All()) {
        if (const auto range = keys::RangeOf(entry.Name)) {
            Check(entry.Kind == PrefKind::Int, "a fixed integer key reads as a text: " + entry.Name);
            Check(entry.IntValue >= range->Min && entry.IntValue <= range->Max,
                  "a fixed key reads outside its range: " + entry.Name);
        }
        if (keys::IsTextKey(entry.Name))
            Check(entry.Kind == PrefKind::Text, "a fixed text key reads as a number: " + entry.Name);
    }
}

}  // namespace

int StoreFile(const uint8_t* data, size_t size) {
    const std::filesystem::path& dir = Folder();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        std::filesystem::remove_all(entry.path(), error);
    const std::filesystem::path file = dir / "prefs.sqlite";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    {
        PrefsStore::OpenReport report;
        std::unique_ptr<PrefsStore> store = PrefsStore::Open(dir, &report);
        Check(store != nullptr, "no store opened on a healthy disk: " + report.Problem);
        if (!report.MovedAside.empty()) {
            Check(ReadAll(report.MovedAside) == bytes, "the file moved aside is not the one found");
            Check(store->All().empty(), "a fresh store that is not empty");
        }
        CheckReads(*store);
        Check(store->SetInt(keys::TotalCoins, 1234567), "a write refused on a healthy disk");
        Check(store->SetString(keys::ChanceTime, "01/15/2027 10:00:00"), "a write refused on a healthy disk");
    }
    PrefsStore::OpenReport again;
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(dir, &again);
    Check(store != nullptr, "the store does not open again: " + again.Problem);
    Check(again.MovedAside.empty(), "the store was taken for damaged after its own writes");
    Check(store->GetInt(keys::TotalCoins) == 1234567 &&
              store->GetString(keys::ChanceTime) == "01/15/2027 10:00:00",
          "an acknowledged write is gone at the next start");
    CheckReads(*store);
    eng::Log::Clear();
    return 0;
}

}  // namespace swapline::fuzz

#if defined(SWAPLINE_FUZZ_MAIN)
SWAPLINE_FUZZ_ENTRY(StoreFile)
#endif
