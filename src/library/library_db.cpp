/*
 * Wraps one SQLite connection and turns its failures into DbError. QueryRow takes statements from
 * a cache and returns them to it reset, while ForEachRow, and QueryRows through it, prepare a
 * statement for one listing and finalize it. Both bind by position and read cells through
 * ColumnValue, which depends on the text encoding OpenFile found. CloseFile ends the cached
 * statements before the connection. Transaction builds nestable savepoints on ExecuteBatch and
 * rolls back unless Commit succeeded.
 */
#include "library/library_db.h"

#include <sqlite3.h>

#include <QHash>

#include "library/card_layout.h"
#include "library/library_texts.h"
#include "platform/platform_texts.h"
#include "platform/regular_file.h"

namespace orvane {

namespace {

QString EngineMessage(sqlite3* db) {
    // The handle is null when nothing is open, or when SQLite had no memory to create one.
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : texts::kLibraryNotOpen;
}

// Texts are read in the file's own encoding, so that the engine converts nothing: Qt decodes
// UTF-8 faster, and UTF-16 comes through exactly as stored.
DbValue ColumnValue(sqlite3_stmt* statement, int column, bool utf8) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return DbValue(static_cast<qint64>(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return DbValue(sqlite3_column_double(statement, column));
        case SQLITE_NULL:
            return DbValue();
        default: {
            // Text, and blobs read as text.
            if (utf8) {
                // The text is fetched before its length: the byte count then refers to the
                // encoding just asked for.
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                return DbValue(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
            }
            const void* text = sqlite3_column_text16(statement, column);
            const int bytes = sqlite3_column_bytes16(statement, column);
            // The count is in bytes and QString wants 16-bit units, so 10 bytes make 5. The
            // constructor copies them, which matters because the engine's buffer is gone after the
            // next step.
            return DbValue(QString(static_cast<const QChar*>(text), bytes / 2));
        }
    }
}

// A text seen before in the same listing comes back as the copy decoded then: looked up by its
// stored bytes, without decoding or allocating.
DbValue SharedColumnValue(sqlite3_stmt* statement, int column, bool utf8,
                          QHash<QByteArray, QString>& known) {
    // The type is tested before the text is fetched, since fetching a number as text can convert
    // the cell.
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) {
        return ColumnValue(statement, column, utf8);
    }
    const auto* data = static_cast<const char*>(utf8 ? sqlite3_column_text(statement, column)
                                                     : sqlite3_column_text16(statement, column));
    const int bytes =
        utf8 ? sqlite3_column_bytes(statement, column) : sqlite3_column_bytes16(statement, column);
    // fromRawData only wraps the engine's buffer, which is enough for a lookup but must not be
    // stored. The insert below builds a QByteArray that owns its bytes.
    const auto found = known.constFind(QByteArray::fromRawData(data, bytes));
    if (found != known.cend()) {
        return DbValue(*found);
    }
    // Fetches the cell again in the same encoding, so nothing is converted and `data` still holds
    // for the insert below.
    const DbValue value = ColumnValue(statement, column, utf8);
    known.insert(QByteArray(data, bytes), value.toString());
    return value;
}

DbRow RowValues(sqlite3_stmt* statement, bool utf8) {
    DbRow row;
    const int columns = sqlite3_column_count(statement);
    row.reserve(columns);
    for (int i = 0; i < columns; ++i) {
        row.append(ColumnValue(statement, i, utf8));
    }
    return row;
}

// Puts a kept statement back in its unused state on every way out, so that it holds no
// read lock and no bound texts.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        sqlite3_reset(statement_);
        // Needed besides the reset, which leaves bound values in place.
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// For statements outside the cache. One from the cache must not be given to it, or the cache would
// hand out a finalized statement later.
class FinalizeOnExit {
public:
    explicit FinalizeOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~FinalizeOnExit() { sqlite3_finalize(statement_); }
    FinalizeOnExit(const FinalizeOnExit&) = delete;
    FinalizeOnExit& operator=(const FinalizeOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

}  // namespace

DbError::DbError(const QString& engineMessage, const QString& statement)
    : Error(texts::kDatabaseFailed.arg(engineMessage, statement)),
      engineMessage_(engineMessage),
      statement_(statement) {}

// The first column doubles as the result's single value, so a query for one number needs no index.
// Without a row the value stays empty.
QueryResult::QueryResult(DbRow row) : list_(std::move(row)) {
    if (!list_.isEmpty()) {
        value_ = list_.front();
    }
}

LibraryDb::~LibraryDb() {
    CloseFile();
}

// Replaces whatever was open. After a failure no connection is left, but openedFile_ already names
// the new path.
void LibraryDb::OpenFile(const QString& path, Access access) {
    CloseFile();
    openedFile_ = path;
    // SQLite would wait for good on a FIFO in the place of the library or of a file beside it.
    for (const QString& suffix : {QString(), kJournalSuffix, kWalSuffix, kWalIndexSuffix}) {
        const IoStatus regular =
            RegularFileStatus(path + suffix, texts::kCouldNotRead.arg(path + suffix));
        // NotFound passes: the files beside the library are often absent, and a missing library is
        // refused by the open call itself, as the flags do not include SQLITE_OPEN_CREATE.
        if (!regular.ok() && regular.code() != IoStatus::Code::NotFound) {
            throw DbError(regular.message(), texts::kOpenStatement.arg(path));
        }
    }
    // A connection serves one thread at a time (an import's copying thread never touches
    // it), so the engine need not lock it on every call: long listings read millions of cells.
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                      SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even from a failed open. The message belongs to it and
        // has to be read before it is closed.
        const QString message = EngineMessage(db_);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(message, texts::kOpenStatement.arg(path));
    }
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // Opening is lazy: read the schema now, so that a file that is no database fails here.
    try {
        QueryRows(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        // Read once per file and used for each cell. The other possible answers are the two UTF-16
        // forms, both read through the 16-bit calls.
        utf8Text_ = QueryRow(QStringLiteral("PRAGMA encoding")).value().toString() == u"UTF-8";
    } catch (const DbError&) {
        CloseFile();
        throw;
    }
}

void LibraryDb::OpenOption(const QString&) {}

void LibraryDb::CloseFile() {
    // Statements go first: sqlite3_close refuses to close a connection that still has any, and
    // would leave the file open.
    for (sqlite3_stmt* statement : std::as_const(cache_)) {
        sqlite3_finalize(statement);
    }
    cache_.clear();
    if (db_ != nullptr) {
        // The engine's count ends with its connection. Adding it here keeps ChangeCount from
        // dropping: 5 changes, a reopen and 2 more give 7.
        closedChanges_ += sqlite3_total_changes64(db_);
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

void LibraryDb::RequireOpen(const QString& sql) const {
    if (db_ == nullptr) {
        throw DbError(texts::kLibraryNotOpen, sql);
    }
}

void LibraryDb::Fail(const QString& sql) const {
    throw DbError(EngineMessage(db_), sql);
}

// With `keep` the cache owns the statement, which lives until CloseFile; without it the caller
// must finalize it. The cache goes by the exact SQL text, so values belong in parameters: written
// into the text, each would add an entry.
sqlite3_stmt* LibraryDb::Prepare(const QString& sql, bool keep) {
    RequireOpen(sql);
    if (keep) {
        if (sqlite3_stmt* cached = cache_.value(sql)) {
            return cached;
        }
    }
    sqlite3_stmt* statement = nullptr;
    const void* tail = nullptr;
    // The engine wants the length in bytes, two for each UTF-16 unit.
    const int bytes = static_cast<int>(sql.size() * 2);
    const unsigned prepFlags = keep ? SQLITE_PREPARE_PERSISTENT : 0;
    if (sqlite3_prepare16_v3(db_, sql.utf16(), bytes, prepFlags, &statement, &tail) != SQLITE_OK) {
        Fail(sql);
    }
    // Blank text or a lone comment compiles without an error but gives no statement.
    if (statement == nullptr) {
        throw DbError(texts::kNoStatement, sql);
    }
    // `tail` points just past the compiled part. For "SELECT 1; SELECT 2" this is 9, and the rest
    // is refused rather than silently ignored; trailing blanks are accepted.
    const auto consumed = static_cast<const ushort*>(tail) - sql.utf16();
    if (!sql.mid(consumed).trimmed().isEmpty()) {
        sqlite3_finalize(statement);
        throw DbError(texts::kOneStatementOnly, sql);
    }
    if (keep) {
        cache_.insert(sql, statement);
    }
    return statement;
}

void LibraryDb::Bind(sqlite3_stmt* statement, const DbRow& params, const QString& sql) {
    // Checked because SQLite takes a parameter left unbound as NULL and would run the statement
    // anyway.
    if (sqlite3_bind_parameter_count(statement) != params.size()) {
        throw DbError(texts::kWrongValueCount.forCount(sqlite3_bind_parameter_count(statement))
                          .arg(params.size()),
                      sql);
    }
    for (int i = 0; i < params.size(); ++i) {
        const DbValue& value = params[i];
        const int index = i + 1;  // bind positions count from 1
        int rc = SQLITE_OK;
        if (value.isEmpty()) {
            rc = sqlite3_bind_null(statement, index);
        } else if (value.isInteger()) {
            rc = sqlite3_bind_int64(statement, index, value.toInt64());
        } else if (value.isDouble()) {
            rc = sqlite3_bind_double(statement, index, value.toDouble());
        } else {
            const QString text = value.toString();
            // SQLITE_TRANSIENT makes the engine copy the text, as `text` is destroyed at the end
            // of this block, before the statement runs.
            rc = sqlite3_bind_text16(statement, index, text.utf16(),
                                     static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            Fail(sql);
        }
    }
}

QList<DbRow> LibraryDb::QueryRows(const QString& sql, const DbRow& params) {
    QList<DbRow> rows;
    ForEachRow(sql, params, [&](const DbRow& row) { rows.append(row); });
    return rows;
}

void LibraryDb::ForEachRow(const QString& sql, const DbRow& params,
                           const std::function<void(const DbRow&)>& onRow,
                           const QList<int>& sharedTextColumns) {
    // A statement of its own, not the cached one, so `onRow` may call QueryRow, even with the same
    // SQL, without resetting this listing.
    sqlite3_stmt* statement = Prepare(sql, false);
    FinalizeOnExit finalize(statement);
    Bind(statement, params, sql);
    // One row is refilled for each step, so `onRow` has to copy what it wants to keep, as
    // QueryRows does.
    DbRow row(sqlite3_column_count(statement));
    QList<bool> shared(row.size(), false);
    for (const int column : sharedTextColumns) {
        // Column numbers outside the result are ignored.
        if (column >= 0 && column < row.size()) {
            shared[column] = true;
        }
    }
    // Lives for this listing and gains an entry for each distinct text, so sharing pays for
    // columns that repeat few texts, not for those that differ in each row.
    QHash<QByteArray, QString> known;
    for (;;) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            for (int i = 0; i < row.size(); ++i) {
                row[i] = shared[i] ? SharedColumnValue(statement, i, utf8Text_, known)
                                   : ColumnValue(statement, i, utf8Text_);
            }
            onRow(row);
        } else if (rc == SQLITE_DONE) {
            return;
        } else {
            Fail(sql);
        }
    }
}

// Steps once, so further rows are dropped. That is enough for an INSERT or DELETE as well, which
// does its whole work in that step and then reports SQLITE_DONE.
QueryResult LibraryDb::QueryRow(const QString& sql, const DbRow& params) {
    sqlite3_stmt* statement = Prepare(sql, true);
    // Created before Bind, so that a failure halfway through binding is cleaned up too.
    ResetOnExit reset(statement);
    Bind(statement, params, sql);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        // The values are copied out before `reset` runs, which would invalidate the engine's
        // column buffers.
        return QueryResult(RowValues(statement, utf8Text_));
    }
    if (rc != SQLITE_DONE) {
        Fail(sql);
    }
    return QueryResult();
}

// Runs several statements without parameters. Those before a failing one stay done unless a
// Transaction surrounds the call.
void LibraryDb::ExecuteBatch(const QString& sql) {
    RequireOpen(sql);
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : EngineMessage(db_);
        // The engine allocated the message, so it is freed with its own function, after the copy.
        sqlite3_free(message);
        throw DbError(text, sql);
    }
}

qint64 LibraryDb::ChangeCount() const {
    return closedChanges_ + (db_ ? sqlite3_total_changes64(db_) : 0);
}

// Savepoints can nest where BEGIN cannot, and the running number gives each one its own name to
// roll back to.
Transaction::Transaction(LibraryDb& db) : db_(db) {
    static quint64 counter = 0;
    name_ = QStringLiteral("orvane_%1").arg(++counter);
    db_.ExecuteBatch(QStringLiteral("SAVEPOINT ") + name_);
}

Transaction::~Transaction() {
    if (done_ || !db_.IsOpen()) {
        return;
    }
    // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow to end it. An
    // exception leaving a destructor would end the program, hence the catch.
    try {
        db_.ExecuteBatch(QStringLiteral("ROLLBACK TO ") + name_ + QStringLiteral("; RELEASE ") +
                         name_);
    } catch (const DbError&) {
        // Already unwinding from the error that brought us here; that one is reported.
    }
}

void Transaction::Commit() {
    db_.ExecuteBatch(QStringLiteral("RELEASE ") + name_);
    // Set only once RELEASE went through; if that throws, the destructor still rolls back.
    // Releasing an inner savepoint merely hands its changes to the outer one, whose rollback would
    // undo them too.
    done_ = true;
}

}  // namespace orvane
