#pragma once
// The issuing tool's memory: which code numbers of each grant have been handed out under a key, so
// that no code is issued twice and the tool can say how many are left.
//
// What it must guarantee:
// - A number recorded for a key and grant stays recorded; recording it again fails, so two batches
//   never share a code, whether they ran one after the other or at the same time (a batch is read,
//   drawn and written inside one write transaction, and a second tool waits for the first).
// - Nothing is recorded unless the whole batch is: Commit writes every number of it or none.
// - The ledger holds numbers, never codes: without the key they tell nothing about a code. A key
//   is known by its fingerprint (GiftCode::KeyFingerprint), so a new key starts with nothing issued.
// - A file that is not a ledger is refused, never written.
//
// The ledger is an SQLite file; `giftcode-ledger.sqlite` beside the settings file unless the tool
// is given another.

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace swapline {

class IssueLedger {
public:
    static constexpr const char* DefaultFileName = "giftcode-ledger.sqlite";

    // Opens the ledger; with create, a missing file is made (its folder must exist). nullopt and a
    // message in error when it cannot be opened, or is not a ledger.
    static std::optional<IssueLedger> Open(const std::filesystem::path& file, bool create,
                                           std::string& error);

    // One batch: Begin takes the write lock (waiting for another tool's batch to end), Record adds
    // numbers, Commit makes them all permanent. A ledger dropped before Commit records nothing.
    bool Begin(std::string& error);
    bool Record(const std::string& keyFingerprint, int grant, int number, const std::string& issuedAt,
                std::string& error);
    bool Commit(std::string& error);

    // The numbers of a grant issued under a key, as flags indexed by number (size count).
    std::vector<bool> Issued(const std::string& keyFingerprint, int grant, int count,
                             std::string& error) const;
    // When a number was issued ("2026-12-25T04:10:00Z"), nullopt when it was not.
    std::optional<std::string> IssuedAt(const std::string& keyFingerprint, int grant, int number,
                                        std::string& error) const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    explicit IssueLedger(sqlite3* db) : db_(db) {}
    bool Exec(const char* sql, std::string& error) const;

    std::unique_ptr<sqlite3, Close> db_;
    bool inBatch_ = false;
};

}  // namespace swapline
