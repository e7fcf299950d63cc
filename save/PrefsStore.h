#pragma once
// The persistent key-value store of the saved progress: 32-bit integers and texts, on SQLite.
//
// Guarantees:
// - A Set* that returns true is on disk: every write is its own transaction, committed with
//   synchronous=FULL in a WAL journal, so a crash or a kill right after loses nothing.
// - A Set* that fails (disk full, read-only file, locked by another process) returns false, changes
//   nothing that reads see, and logs one line until a write succeeds again.
// - Begin() gathers several writes that Commit() makes one transaction: all of them land or none
//   does, with the same durability and the same failure rules as a single write. One player action
//   that changes several keys (a purchase: coins and level) goes through one.
// - A saved integer outside its key's range (save/KeyRanges.h) reads as the nearest bound, with one
//   log line per key; what is on disk stays as it was until the game writes the key again.
// - Each key has one kind. Reading it as the other kind reads as missing (0 or the empty text);
//   writing it as the other kind replaces it. A fixed key (save/Keys.h) found holding the other kind
//   than its own (a hand-edited file: "Music" as a text) is missing to every read, HasKey included,
//   with one log line per key, so the game gives it its first value as for a new player.
//   Names are case-sensitive and are always bound as parameters, never spliced into SQL.
// - A damaged file is moved aside to "prefs.sqlite.damaged-<time>" with its -wal and -shm files (never
//   removed), one log line says so, the OpenReport tells where, and the store starts fresh. Damaged
//   is: empty, not a database, of another schema, failing the full integrity check, any failure
//   while it is checked and read that is not the disk's or another program's doing (a header SQLite
//   refuses), and a test write refused by the file itself (a header that makes it read-only).
//
// Reads come from an in-memory copy of the table that only successful writes change, so a read
// costs a map lookup and allocates nothing (the run reads some keys every frame).

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace swapline {

enum class PrefKind { Int, Text };

class PrefsStore {
public:
    struct Entry {
        std::string Name;
        PrefKind Kind = PrefKind::Int;
        int32_t IntValue = 0;   // when Kind is Int
        std::string TextValue;  // when Kind is Text

        bool operator==(const Entry&) const = default;
    };

    // What an Open met, for the player to be told.
    struct OpenReport {
        std::string Problem;              // why no store could be opened (Open returned null)
        std::filesystem::path MovedAside;  // where a damaged file went; empty when none was found
        std::string Damage;               // what was wrong with it
    };

    // Opens (or creates) dir/prefs.sqlite, creating dir if needed. Null, with a log line, only when
    // no store can be had there at all: the folder cannot be created, the file cannot be opened (a
    // symbolic link is not followed) or written (a read-only disk), a new one cannot be set up (a
    // full disk; the empty file it would leave is removed), or a damaged one cannot be moved aside.
    // A file that opens but whose test write the disk refuses (full, locked) opens as it is: its
    // reads are right and its writes report their refusal.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& dir, OpenReport* report = nullptr);
    // A store that lives in memory only, for tests and as the last resort of Prefs().
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(std::string_view name) const;
    int32_t GetInt(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    bool SetInt(std::string_view name, int32_t value);
    bool SetString(std::string_view name, std::string_view value);
    // Every key with its kind and value (as read, so within its range), sorted by name (byte order).
    std::vector<Entry> All() const;

    // Writes gathered for one transaction. Nothing reaches the store before Commit, so reads still
    // give the old values meanwhile, and one dropped without Commit writes nothing:
    //     const bool saved = Prefs().Begin()
    //                            .SetInt(keys::TotalCoins, coins - price)
    //                            .SetInt(keys::ShildNum, shields + 1)
    //                            .Commit();
    //     if (!saved) { /* tell the player; show no success */ }
    class Transaction {
    public:
        Transaction& SetInt(std::string_view name, int32_t value);
        Transaction& SetString(std::string_view name, std::string_view value);
        // Writes them all as one transaction. True: every one is on disk, as after a Set*. False
        // (refused by the disk or locked): none is, the store and its reads are as before, and one
        // line is logged as for a single write. Either way the transaction is empty afterwards.
        [[nodiscard]] bool Commit();
        bool Empty() const { return writes.empty(); }

    private:
        friend class PrefsStore;
        explicit Transaction(PrefsStore& store) : store(&store) {}

        PrefsStore* store;
        std::vector<Entry> writes;  // in order; a later write of a key replaces an earlier one
    };
    Transaction Begin() { return Transaction(*this); }

    // The database file; empty for a store in memory.
    const std::filesystem::path& File() const { return file; }

    // The store that Prefs() returns while this object lives; the one bound before comes back when it
    // ends. The app binds its store for its whole life, the test harness one per test:
    //     auto store = PrefsStore::Open(dir);
    //     auto binding = PrefsStore::Bind(store.get());
    class Binding {
    public:
        explicit Binding(PrefsStore* store);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        PrefsStore* previous;
    };
    [[nodiscard]] static Binding Bind(PrefsStore* store) { return Binding(store); }

private:
    struct Value {
        PrefKind Kind = PrefKind::Int;
        int32_t IntValue = 0;
        std::string TextValue;
    };
    struct Statements;

    PrefsStore() = default;
    static std::unique_ptr<PrefsStore> OpenAt(const std::string& location, const std::filesystem::path& file,
                                              OpenReport& report);
    bool Write(std::string_view name, PrefKind kind, int32_t intValue, std::string_view textValue);
    bool WriteAll(const std::vector<Entry>& writes);
    // Binds one write to the upsert statement and runs it (inside whatever transaction is open).
    // SQLite's message goes to problem when it fails.
    int StepUpsert(std::string_view name, PrefKind kind, int32_t intValue, std::string_view textValue,
                   std::string& problem);
    // Puts a value into the in-memory copy, an integer bounded to its key's range.
    void Remember(std::string_view name, PrefKind kind, int32_t intValue, std::string_view textValue);
    int32_t Bounded(std::string_view name, int32_t value);
    // False, with one log line per key, for a fixed key of the other kind than its own.
    bool KindFits(std::string_view name, PrefKind kind);
    void ReloadKey(std::string_view name);
    void ReportWriteFailure(std::string_view names, std::string_view problem);

    std::filesystem::path file;
    sqlite3* db = nullptr;
    std::unique_ptr<Statements> statements;
    std::map<std::string, Value, std::less<>> values;
    bool writeFailureReported = false;
    // Keys whose out-of-range value has been logged; each is logged once per store.
    std::set<std::string, std::less<>> reportedOutOfRange;
    // Fixed keys found holding the other kind; each is logged once per store.
    std::set<std::string, std::less<>> reportedWrongKind;
};

// The store bound by PrefsStore::Bind. Components reach the saved progress through it. Unbound, it is
// a store in memory (with one log line), so a forgotten binding loses progress instead of crashing.
PrefsStore& Prefs();

// $XDG_DATA_HOME/swapline, else $HOME/.local/share/swapline.
std::filesystem::path DefaultDataDir();

}  // namespace swapline
