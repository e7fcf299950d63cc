#include "save/PrefsStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/Log.h"
#include "save/KeyRanges.h"

namespace swapline {
namespace {

constexpr const char* FileName = "prefs.sqlite";
constexpr int SchemaVersion = 1;
// Only another copy of the game can hold the lock, and its writes are tiny.
constexpr int BusyTimeoutMs = 500;

// STRICT and the CHECK keep every row one of the two kinds, whatever wrote the file.
constexpr const char* CreateTableSql =
    "CREATE TABLE prefs ("
    "name TEXT NOT NULL PRIMARY KEY, "
    "kind TEXT NOT NULL, "
    "value ANY NOT NULL, "
    "CHECK ((kind = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) "
    "OR (kind = 'text' AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID";

constexpr const char* UpsertSql =
    "INSERT INTO prefs (name, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (name) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* SelectOneSql = "SELECT kind, value FROM prefs WHERE name = ?1";
constexpr const char* SelectAllSql = "SELECT name, kind, value FROM prefs";

PrefsStore* boundStore = nullptr;

// How an attempt to open the file ended.
enum class OpenResult { Opened, Damaged, Failed };

struct OpenOutcome {
    OpenResult Result = OpenResult::Opened;
    std::string Reason;
};

bool IsDamageCode(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Failures that come from around the file (the disk, memory, another program holding it), not from
// what it holds: a file that meets one of them is no damaged file.
bool IsSurroundingsCode(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_AUTH:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

OpenOutcome ErrorOutcome(sqlite3* db, int code, std::string_view doing) {
    std::string reason(doing);
    reason += ": ";
    reason += sqlite3_errmsg(db);
    return {IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Failed, reason};
}

// While the file is checked and read, any failure that is not the surroundings' is the file's own:
// a header SQLite refuses ("unsupported file format"), a schema it cannot read.
OpenOutcome CheckOutcome(sqlite3* db, int code, std::string_view doing) {
    OpenOutcome outcome = ErrorOutcome(db, code, doing);
    if (!IsSurroundingsCode(code)) outcome.Result = OpenResult::Damaged;
    return outcome;
}

// Text bound by pointer and length; an empty view may have no pointer, which SQLite would read as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement, column));
}

// A local time like 20250131-235959, for the names of moved-aside files.
std::string FileStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local) == 0) return "unknown";
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += std::string(suffix);
    return result;
}

// Moves file and its -wal and -shm to "<file>.damaged-<stamp>" (and that name's -wal, -shm, so that
// SQLite pairs them again when someone opens the copy to recover it). Returns the new name; empty,
// with what went wrong in problem, when something could not be moved (nothing is ever removed: a
// store that cannot be moved aside stays where it is, and no fresh one starts over it).
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& problem) {
    const std::string stamp = ".damaged-" + FileStamp();
    std::filesystem::path target = WithSuffix(file, stamp);
    std::error_code existsError;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, existsError)); ++n) {
        target = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    for (const char* journal : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = WithSuffix(file, journal);
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) continue;
        std::filesystem::rename(from, WithSuffix(target, journal), error);
        if (error) {
            problem = "cannot move " + from.string() + " aside: " + error.message();
            return {};
        }
    }
    return target;
}

}  // namespace

struct PrefsStore::Statements {
    sqlite3_stmt* Upsert = nullptr;
    sqlite3_stmt* SelectOne = nullptr;

    ~Statements() {
        sqlite3_finalize(Upsert);
        sqlite3_finalize(SelectOne);
    }
};

namespace {

// Runs a statement that yields one text row (a pragma); the text goes to result.
int QueryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            result = ColumnText(statement, 0);
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            result.clear();
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code;
}

// The file must hold exactly our table at our version, or nothing at all (a new file).
OpenOutcome CheckSchema(sqlite3* db, bool& isEmpty) {
    std::string version;
    int code = QueryText(db, "PRAGMA user_version", version);
    if (code != SQLITE_OK) return ErrorOutcome(db, code, "reading the schema version");

    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema", -1, &statement, nullptr);
    int objects = 0;
    bool ours = false;
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        ++objects;
        ours = ColumnText(statement, 0) == "table" && ColumnText(statement, 1) == "prefs" &&
               ColumnText(statement, 2) == CreateTableSql;
        code = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) return ErrorOutcome(db, code, "reading the schema");

    isEmpty = objects == 0 && version == "0";
    if (isEmpty) return {};
    if (objects != 1 || !ours || version != std::to_string(SchemaVersion)) {
        return {OpenResult::Damaged, "it is not a prefs store of this game (schema version " + version + ")"};
    }
    return {};
}

OpenOutcome CreateSchema(sqlite3* db) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + CreateTableSql +
                            "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT;";
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        OpenOutcome outcome = ErrorOutcome(db, code, "creating the table");
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return outcome;
    }
    return {};
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& dir, OpenReport* report) {
    OpenReport ignored;
    OpenReport& told = report != nullptr ? *report : ignored;
    told = {};
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        told.Problem = "cannot create the folder " + dir.string() + ": " + error.message();
        eng::Log::Write("Prefs store: " + told.Problem);
        return nullptr;
    }
    const std::filesystem::path file = dir / FileName;
    return OpenAt(file.string(), file, told);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    OpenReport ignored;
    std::unique_ptr<PrefsStore> store = OpenAt(":memory:", {}, ignored);
    // Memory is the last resort; a store that cannot even write there still answers reads.
    if (!store) store.reset(new PrefsStore());
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenAt(const std::string& location, const std::filesystem::path& file,
                                               OpenReport& report) {
    const bool inMemory = file.empty();

    // One attempt at opening; a damaged file gets a second one after it is moved aside.
    auto attempt = [&](std::unique_ptr<PrefsStore>& store) -> OpenOutcome {
        store.reset(new PrefsStore());
        store->file = file;
        // SQLite takes an empty file for a new database, but the game never leaves one: a store
        // is created with its table in one go. Empty means cut short by something else.
        std::error_code sizeError;
        if (!inMemory && std::filesystem::is_regular_file(std::filesystem::symlink_status(file, sizeError)) &&
            std::filesystem::file_size(file, sizeError) == 0 && !sizeError) {
            return {OpenResult::Damaged, "it is empty"};
        }
        int code =
            sqlite3_open_v2(location.c_str(), &store->db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
        if (code != SQLITE_OK) {
            return {OpenResult::Failed, store->db ? sqlite3_errmsg(store->db) : sqlite3_errstr(code)};
        }
        sqlite3* db = store->db;
        // SQLite opens a file it may not write read-only; a store that keeps nothing is no store.
        if (sqlite3_db_readonly(db, "main") == 1) {
            return {OpenResult::Failed, "the file cannot be written (a read-only disk or folder)"};
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, BusyTimeoutMs);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);

        // The whole check, not the quick one: the table is tiny, and the quick check misses rows
        // out of key order, after which a write can land on one copy of a key and read back as
        // the other at the next start.
        std::string check;
        code = QueryText(db, "PRAGMA integrity_check", check);
        if (code != SQLITE_OK) return CheckOutcome(db, code, "checking the file");
        if (check != "ok") return {OpenResult::Damaged, "its check failed: " + check};

        // Checked before anything writes, so that a file of someone else's stays as it was.
        bool isEmpty = false;
        OpenOutcome outcome = CheckSchema(db, isEmpty);
        if (outcome.Result != OpenResult::Opened) return outcome;
        if (isEmpty) {
            outcome = CreateSchema(db);
            if (outcome.Result != OpenResult::Opened) return outcome;
        }

        if (!inMemory) {
            std::string mode;
            code = QueryText(db, "PRAGMA journal_mode = WAL", mode);
            if (code != SQLITE_OK) return ErrorOutcome(db, code, "turning on the WAL journal");
            if (mode != "wal")
                eng::Log::Write("Prefs store: " + file.string() + " keeps journal mode " + mode);
        }
        code = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return ErrorOutcome(db, code, "setting synchronous writes");

        sqlite3_stmt* all = nullptr;
        code = sqlite3_prepare_v2(db, SelectAllSql, -1, &all, nullptr);
        while (code == SQLITE_OK && (code = sqlite3_step(all)) == SQLITE_ROW) {
            if (ColumnText(all, 1) == "int") {
                store->Remember(ColumnText(all, 0), PrefKind::Int,
                                static_cast<int32_t>(sqlite3_column_int64(all, 2)), {});
            } else {
                store->Remember(ColumnText(all, 0), PrefKind::Text, 0, ColumnText(all, 2));
            }
            code = SQLITE_OK;
        }
        sqlite3_finalize(all);
        if (code != SQLITE_DONE) return CheckOutcome(db, code, "reading the keys");

        store->statements = std::make_unique<Statements>();
        code = sqlite3_prepare_v3(db, UpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &store->statements->Upsert,
                                  nullptr);
        if (code == SQLITE_OK) {
            code = sqlite3_prepare_v3(db, SelectOneSql, -1, SQLITE_PREPARE_PERSISTENT,
                                      &store->statements->SelectOne, nullptr);
        }
        if (code != SQLITE_OK) return CheckOutcome(db, code, "preparing the statements");

        // A write proves the store writable: a header can open for writing and still refuse every
        // write ("attempt to write a readonly database"), which is the file's own doing. The disk's
        // refusals (full, locked) leave the store open as it is: it reads what is saved, and every
        // write the game tries says it could not be saved.
        if (!inMemory) {
            const std::string probe =
                "BEGIN IMMEDIATE; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT;";
            code = sqlite3_exec(db, probe.c_str(), nullptr, nullptr, nullptr);
            if (code != SQLITE_OK) {
                OpenOutcome outcome = CheckOutcome(db, code, "a test write");
                if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                // Opened for writing (checked above), so a plain refusal to write is the header's.
                if (code == SQLITE_READONLY) outcome.Result = OpenResult::Damaged;
                if (outcome.Result == OpenResult::Damaged || (code & 0xff) == SQLITE_READONLY) return outcome;
                store->ReportWriteFailure("a test write", outcome.Reason);
            }
        }
        return {};
    };

    std::error_code existsError;
    const bool existed =
        !inMemory && std::filesystem::exists(std::filesystem::symlink_status(file, existsError));
    std::unique_ptr<PrefsStore> store;
    OpenOutcome outcome = attempt(store);
    if (outcome.Result == OpenResult::Damaged && !inMemory) {
        // Close without the checkpoint and the journal clean-up of a normal close, so the damaged
        // file and its journal move aside exactly as they were found.
        if (store->db != nullptr) {
            sqlite3_db_config(store->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            int keepJournal = 1;
            sqlite3_file_control(store->db, "main", SQLITE_FCNTL_PERSIST_WAL, &keepJournal);
        }
        store.reset();
        std::string moveProblem;
        const std::filesystem::path movedTo = MoveAside(file, moveProblem);
        if (movedTo.empty()) {
            outcome = {OpenResult::Failed, "it is damaged (" + outcome.Reason + ") and " + moveProblem};
        } else {
            eng::Log::Write("Prefs store: " + file.string() + " is damaged (" + outcome.Reason +
                            "); moved it to " + movedTo.string() + " and started a fresh store");
            report.MovedAside = movedTo;
            report.Damage = outcome.Reason;
            outcome = attempt(store);
        }
    }
    if (outcome.Result != OpenResult::Opened) {
        store.reset();
        // A file this attempt created and could not fill (a full disk) would read as damaged at
        // the next start; it held nothing, so it goes.
        std::error_code removeError;
        if (!existed &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(file, removeError)) &&
            std::filesystem::file_size(file, removeError) == 0 && !removeError) {
            for (const char* journal : {"-journal", "-wal", "-shm", ""})
                std::filesystem::remove(WithSuffix(file, journal), removeError);
        }
        report.Problem = "cannot open " + (inMemory ? std::string("a store in memory") : file.string()) +
                         ": " + outcome.Reason;
        eng::Log::Write("Prefs store: " + report.Problem);
        return nullptr;
    }
    return store;
}

PrefsStore::~PrefsStore() {
    statements.reset();
    sqlite3_close_v2(db);
}

bool PrefsStore::HasKey(std::string_view name) const { return values.find(name) != values.end(); }

int32_t PrefsStore::GetInt(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end() || found->second.Kind != PrefKind::Int) return 0;
    return found->second.IntValue;
}

std::string PrefsStore::GetString(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end() || found->second.Kind != PrefKind::Text) return {};
    return found->second.TextValue;
}

bool PrefsStore::SetInt(std::string_view name, int32_t value) {
    if (!Write(name, PrefKind::Int, value, {})) return false;
    Remember(name, PrefKind::Int, value, {});
    return true;
}

bool PrefsStore::SetString(std::string_view name, std::string_view value) {
    if (!Write(name, PrefKind::Text, 0, value)) return false;
    Remember(name, PrefKind::Text, 0, value);
    return true;
}

PrefsStore::Transaction& PrefsStore::Transaction::SetInt(std::string_view name, int32_t value) {
    writes.push_back({std::string(name), PrefKind::Int, value, {}});
    return *this;
}

PrefsStore::Transaction& PrefsStore::Transaction::SetString(std::string_view name, std::string_view value) {
    writes.push_back({std::string(name), PrefKind::Text, 0, std::string(value)});
    return *this;
}

bool PrefsStore::Transaction::Commit() {
    std::vector<Entry> pending;
    pending.swap(writes);
    if (pending.empty()) return true;
    return store->WriteAll(pending);
}

void PrefsStore::Remember(std::string_view name, PrefKind kind, int32_t intValue,
                          std::string_view textValue) {
    const auto found = values.find(name);
    if (!KindFits(name, kind)) {
        // Read as missing, so that the game gives it its first value (and writes it of its kind).
        if (found != values.end()) values.erase(found);
        return;
    }
    Value& slot = found != values.end() ? found->second : values[std::string(name)];
    slot.Kind = kind;
    slot.IntValue = kind == PrefKind::Int ? Bounded(name, intValue) : 0;
    slot.TextValue.assign(kind == PrefKind::Text ? textValue : std::string_view());
}

bool PrefsStore::KindFits(std::string_view name, PrefKind kind) {
    const bool wantsText = keys::IsTextKey(name);
    const bool wantsInt = keys::RangeOf(name).has_value();
    if ((kind == PrefKind::Int || !wantsInt) && (kind == PrefKind::Text || !wantsText)) return true;
    if (reportedWrongKind.insert(std::string(name)).second) {
        eng::Log::Write("Prefs store: \"" + std::string(name) + "\" holds " +
                        (kind == PrefKind::Text ? "a text where a number" : "a number where a text") +
                        " belongs; it reads as missing until the game writes it again");
    }
    return false;
}

int32_t PrefsStore::Bounded(std::string_view name, int32_t value) {
    const std::optional<keys::IntRange> range = keys::RangeOf(name);
    if (!range || (value >= range->Min && value <= range->Max)) return value;
    const int32_t bound = value < range->Min ? range->Min : range->Max;
    if (reportedOutOfRange.insert(std::string(name)).second) {
        eng::Log::Write("Prefs store: \"" + std::string(name) + "\" holds " + std::to_string(value) +
                        ", outside " + std::to_string(range->Min) + ".." + std::to_string(range->Max) +
                        "; it reads as " + std::to_string(bound));
    }
    return bound;
}

std::vector<PrefsStore::Entry> PrefsStore::All() const {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [name, value] : values) {
        entries.push_back({name, value.Kind, value.IntValue, value.TextValue});
    }
    return entries;
}

int PrefsStore::StepUpsert(std::string_view name, PrefKind kind, int32_t intValue, std::string_view textValue,
                           std::string& problem) {
    sqlite3_stmt* upsert = statements->Upsert;
    BindText(upsert, 1, name);
    if (kind == PrefKind::Int) {
        BindText(upsert, 2, "int");
        sqlite3_bind_int64(upsert, 3, intValue);
    } else {
        BindText(upsert, 2, "text");
        BindText(upsert, 3, textValue);
    }
    const int code = sqlite3_step(upsert);
    if (code != SQLITE_DONE) problem = sqlite3_errmsg(db);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return code;
}

bool PrefsStore::Write(std::string_view name, PrefKind kind, int32_t intValue, std::string_view textValue) {
    if (!statements) {
        ReportWriteFailure("\"" + std::string(name) + "\"", "the store has no database");
        return false;
    }
    // Autocommit: the step is the whole transaction, and with synchronous=FULL it returns after the
    // commit reached the disk.
    std::string problem;
    const int code = StepUpsert(name, kind, intValue, textValue, problem);
    if (code != SQLITE_DONE) {
        ReportWriteFailure("\"" + std::string(name) + "\"", problem);
        ReloadKey(name);
        return false;
    }
    writeFailureReported = false;
    return true;
}

bool PrefsStore::WriteAll(const std::vector<Entry>& writes) {
    std::string names;
    for (const Entry& entry : writes) names += (names.empty() ? "\"" : ", \"") + entry.Name + "\"";
    if (!statements) {
        ReportWriteFailure(names, "the store has no database");
        return false;
    }
    // IMMEDIATE takes the write lock at once, so a store locked by someone else fails here, before
    // any row is touched. COMMIT is where a full disk shows: the WAL frames are written and synced
    // (synchronous=FULL) there, and a commit that does not complete leaves no commit frame.
    std::string problem;
    int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) problem = sqlite3_errmsg(db);
    for (size_t i = 0; code == SQLITE_OK && i < writes.size(); ++i) {
        const Entry& entry = writes[i];
        code = StepUpsert(entry.Name, entry.Kind, entry.IntValue, entry.TextValue, problem);
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code == SQLITE_OK) {
        code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) problem = sqlite3_errmsg(db);
    }
    if (code != SQLITE_OK) {
        // A failed COMMIT may leave the transaction open (a busy lock); SQLite has rolled back
        // the others already.
        if (sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        ReportWriteFailure(names, problem);
        for (const Entry& entry : writes) ReloadKey(entry.Name);
        return false;
    }
    writeFailureReported = false;
    for (const Entry& entry : writes) Remember(entry.Name, entry.Kind, entry.IntValue, entry.TextValue);
    return true;
}

void PrefsStore::ReloadKey(std::string_view name) {
    // A failed write normally changes nothing; reading the key back makes sure the copy agrees with
    // the disk even if the failure came after the commit.
    sqlite3_stmt* select = statements->SelectOne;
    BindText(select, 1, name);
    const int code = sqlite3_step(select);
    if (code == SQLITE_ROW) {
        if (ColumnText(select, 0) == "int") {
            Remember(name, PrefKind::Int, static_cast<int32_t>(sqlite3_column_int64(select, 1)), {});
        } else {
            Remember(name, PrefKind::Text, 0, ColumnText(select, 1));
        }
    } else if (code == SQLITE_DONE) {
        const auto found = values.find(name);
        if (found != values.end()) values.erase(found);
    }
    sqlite3_reset(select);
    sqlite3_clear_bindings(select);
}

void PrefsStore::ReportWriteFailure(std::string_view names, std::string_view problem) {
    // Once until a write succeeds: a full disk must not flood the log with one line per event.
    if (writeFailureReported) return;
    writeFailureReported = true;
    eng::Log::Write("Prefs store: could not save " + std::string(names) + " in " +
                    (file.empty() ? std::string("memory") : file.string()) + ": " + std::string(problem) +
                    "; every key keeps its saved value");
}

PrefsStore::Binding::Binding(PrefsStore* store) : previous(boundStore) { boundStore = store; }

PrefsStore::Binding::~Binding() { boundStore = previous; }

PrefsStore& Prefs() {
    if (boundStore != nullptr) return *boundStore;
    static std::unique_ptr<PrefsStore> fallback;
    if (!fallback) {
        eng::Log::Write("Prefs store: none is bound; saved progress is kept in memory only");
        fallback = PrefsStore::OpenInMemory();
    }
    return *fallback;
}

std::filesystem::path DefaultDataDir() {
    // Relative XDG paths are to be ignored, as the base-directory convention says.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "swapline";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::filesystem::path(home) / ".local/share/swapline";
    return std::filesystem::path(".swapline");
}

}  // namespace swapline
