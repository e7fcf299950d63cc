/*
 * Keeps issued gift-code numbers in one SQLite table and lets a caller add them in batches. Open
 * accepts a file only after checking its header marks and schema version, laying out the table
 * first if the file is blank and creation was asked for. Begin, Record and Commit then share one
 * connection and the inBatch_ flag, while Issued and IssuedAt can read inside or outside a batch.
 * Failures come back as text in the error argument.
 */
#include "app/giftcode/IssueLedger.h"

#include <system_error>

namespace swapline {

namespace {

// Written into the file's header, so that a ledger is told apart from any other SQLite file.
constexpr int LedgerApplicationId = 0x53574743;  // "SWGC"
constexpr int SchemaVersion = 1;
constexpr int BusyTimeoutMs = 10000;

// The primary key makes a second insert of the same key, grant and number fail. Its leading
// columns also serve the lookup by key and grant.
constexpr const char* SchemaSql =
    "CREATE TABLE issued ("
    " key TEXT NOT NULL,"
    " diamonds INTEGER NOT NULL,"
    " number INTEGER NOT NULL,"
    " issued_at TEXT NOT NULL,"
    " PRIMARY KEY (key, diamonds, number)"
    ") WITHOUT ROWID";

std::string Problem(sqlite3* db, const std::string& what) { return what + ": " + sqlite3_errmsg(db); }

// Gives SQLITE_OK only when a row was read; a query without rows gives SQLITE_DONE and leaves
// value as it was.
int QueryInt(sqlite3* db, const char* sql, int& value) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
            code = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return code;
}

// A prepared statement, finalised when it goes.
class Statement {
public:
    // A failed prepare or bind stays in code_: later Binds do nothing and Step returns it, so
    // callers need to check only Step.
    Statement(sqlite3* db, const char* sql) { code_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return code_ == SQLITE_OK; }
    // Parameters count from 1, the columns below from 0. SQLITE_TRANSIENT has SQLite copy the
    // text, so the string need not outlive the call.
    void Bind(int index, const std::string& text) {
        if (Ok())
            code_ = sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                      SQLITE_TRANSIENT);
    }
    void Bind(int index, int number) {
        if (Ok()) code_ = sqlite3_bind_int(statement_, index, number);
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return Ok() ? sqlite3_step(statement_) : code_; }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int code_ = SQLITE_OK;
};

}  // namespace

// Closing rolls back an open transaction, which is what undoes an abandoned batch or a failed
// Open.
void IssueLedger::Close::operator()(sqlite3* db) const { sqlite3_close(db); }

std::optional<IssueLedger> IssueLedger::Open(const std::filesystem::path& file, bool create,
                                             std::string& error) {
    const std::string name = file.string();
    std::error_code status;
    if (!std::filesystem::exists(file, status) && !create) {
        error = name + ": no ledger there";
        return std::nullopt;
    }
    sqlite3* raw = nullptr;
    const int flags = create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int opened = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Takes ownership before the result is checked, since SQLite usually hands back a handle even
    // when opening fails, and that must be closed too.
    IssueLedger ledger(raw);
    if (opened != SQLITE_OK) {
        error = raw ? Problem(raw, name + ": cannot open the ledger") : name + ": cannot open the ledger";
        return std::nullopt;
    }
    // Set before the first BEGIN; without it a lock held by another tool would fail at once
    // instead of being waited for.
    sqlite3_busy_timeout(raw, BusyTimeoutMs);

    // Looked at, and made when new, inside one transaction: another tool making the same new file
    // meanwhile is either wholly before or wholly after this one.
    if (!ledger.Exec(create ? "BEGIN IMMEDIATE" : "BEGIN", error)) {
        error = name + ": " + error;
        return std::nullopt;
    }
    int applicationId = 0;
    int tables = 0;
    int version = 0;
    // Opening and a plain BEGIN read nothing from the file, so without create this is where a file
    // that is not a database is first noticed.
    if (QueryInt(raw, "PRAGMA application_id", applicationId) != SQLITE_OK ||
        QueryInt(raw, "SELECT count(*) FROM sqlite_schema", tables) != SQLITE_OK ||
        QueryInt(raw, "PRAGMA user_version", version) != SQLITE_OK) {
        error = Problem(raw, name + ": is not a gift-code ledger");
        return std::nullopt;
    }
    // All three are zero only in a blank database. One with 3 tables and application id 0 skips
    // this block and is refused below, unchanged.
    if (applicationId == 0 && tables == 0 && version == 0) {
        if (!create) {
            error = name + ": is an empty file, not a gift-code ledger";
            return std::nullopt;
        }
        const std::string schema = std::string(SchemaSql) +
                                   "; PRAGMA application_id = " + std::to_string(LedgerApplicationId) +
                                   "; PRAGMA user_version = " + std::to_string(SchemaVersion);
        if (!ledger.Exec(schema.c_str(), error)) {
            error = name + ": " + error;
            return std::nullopt;
        }
        applicationId = LedgerApplicationId;
        version = SchemaVersion;
    }
    if (applicationId != LedgerApplicationId) {
        error = name + ": is not a gift-code ledger";
        return std::nullopt;
    }
    if (version != SchemaVersion) {
        error = name + ": is a gift-code ledger of another version (" + std::to_string(version) + ")";
        return std::nullopt;
    }
    // Ends the transaction for reading too; left open, it would make the BEGIN of a later batch
    // fail.
    if (!ledger.Exec("COMMIT", error)) {
        error = name + ": " + error;
        return std::nullopt;
    }
    return ledger;
}

bool IssueLedger::Exec(const char* sql, std::string& error) const {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = Problem(db_.get(), "the ledger");
    return false;
}

bool IssueLedger::Begin(std::string& error) {
    // The lock is taken here and not at the first insert, so numbers read as free within the batch
    // cannot be taken by another tool before they are recorded.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    inBatch_ = true;
    return true;
}

bool IssueLedger::Record(const std::string& keyFingerprint, int grant, int number,
                         const std::string& issuedAt, std::string& error) {
    // Outside a transaction SQLite would commit each insert by itself, and a batch that failed
    // halfway would leave numbers behind.
    if (!inBatch_) {
        error = "the ledger: a number is recorded only inside a batch";
        return false;
    }
    Statement insert(db_.get(), "INSERT INTO issued (key, diamonds, number, issued_at) VALUES (?, ?, ?, ?)");
    insert.Bind(1, keyFingerprint);
    insert.Bind(2, grant);
    insert.Bind(3, number);
    insert.Bind(4, issuedAt);
    if (insert.Step() == SQLITE_DONE) return true;
    // Numbers recorded earlier in the batch are still pending after a failure such as a duplicate,
    // so the caller must drop the ledger, not Commit, to record none.
    error = Problem(db_.get(), "the ledger: cannot record number " + std::to_string(number));
    return false;
}

bool IssueLedger::Commit(std::string& error) {
    if (!inBatch_) return true;
    // On failure inBatch_ stays set, so a commit refused because the file was busy can be tried
    // again.
    if (!Exec("COMMIT", error)) return false;
    inBatch_ = false;
    return true;
}

std::vector<bool> IssueLedger::Issued(const std::string& keyFingerprint, int grant, int count,
                                      std::string& error) const {
    // count must not be negative, as the cast would turn it into a huge size.
    std::vector<bool> issued(static_cast<size_t>(count), false);
    Statement select(db_.get(), "SELECT number FROM issued WHERE key = ? AND diamonds = ?");
    select.Bind(1, keyFingerprint);
    select.Bind(2, grant);
    int code = SQLITE_ROW;
    while ((code = select.Step()) == SQLITE_ROW) {
        const int number = select.Int(0);
        // With count 3, numbers 0 to 2 set their flags and a stored 5 is skipped.
        if (number >= 0 && number < count) issued[static_cast<size_t>(number)] = true;
    }
    // The flags may be incomplete after a failure, so the caller has to look at error, which is
    // left untouched on success.
    if (code != SQLITE_DONE) error = Problem(db_.get(), "the ledger: cannot read what was issued");
    return issued;
}

std::optional<std::string> IssueLedger::IssuedAt(const std::string& keyFingerprint, int grant, int number,
                                                 std::string& error) const {
    Statement select(db_.get(), "SELECT issued_at FROM issued WHERE key = ? AND diamonds = ? AND number = ?");
    select.Bind(1, keyFingerprint);
    select.Bind(2, grant);
    select.Bind(3, number);
    // One step is enough, as the primary key allows at most one row. Both no row and a failure
    // give nullopt; only the failure sets error.
    const int code = select.Step();
    if (code == SQLITE_ROW) return select.Text(0);
    if (code != SQLITE_DONE) error = Problem(db_.get(), "the ledger: cannot read what was issued");
    return std::nullopt;
}

}  // namespace swapline
