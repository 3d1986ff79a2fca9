#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

#include "library/db_value.h"
#include "platform/error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

// A statement the library engine refused or could not run. Carries the engine's message
// and the statement, so that the caller can tell the user what failed.
class DbError : public Error {
public:
    DbError(const QString& engineMessage, const QString& statement);
    const QString& engineMessage() const { return engineMessage_; }
    const QString& statement() const { return statement_; }

private:
    QString engineMessage_;
    QString statement_;
};

// One statement and the values of its "?" placeholders, in order.
struct BoundStatement {
    QString sql;
    DbRow params;
};

// What QueryRow returns: no row gives the empty value; one column gives that value; several
// columns give the list of the first row's values.
class QueryResult {
public:
    QueryResult() = default;
    explicit QueryResult(DbRow row);

    bool isEmpty() const { return !isList() && value_.isEmpty(); }
    bool isList() const { return list_.size() > 1; }
    // The value of a one-column result; for a list, its first value.
    const DbValue& value() const { return value_; }
    // The first row's values; empty when there was no row.
    const DbRow& list() const { return list_; }

private:
    DbValue value_;
    DbRow list_;
};

// The open library database: one SQLite file, reached through seven operations. The tables
// and columns the statements name (songinfo.DB_Song_ID, FK_Artist_ID...) are the phone's own,
// described in doc/card-layout.md: they keep the phone's spelling, not the program's naming. Every
// failing statement throws DbError; nothing fails silently. The file's format (page size,
// text encoding, journal mode, schema) is never changed, so the phone can still read it.
class LibraryDb {
public:
    enum class Access { ReadWrite, ReadOnly };

    LibraryDb() = default;
    ~LibraryDb();
    LibraryDb(const LibraryDb&) = delete;
    LibraryDb& operator=(const LibraryDb&) = delete;

    // Opens an existing library file; never creates one. Throws DbError when the file is
    // missing or is not a database, or when it, or its journal or log beside it, is no
    // regular file (a FIFO there would hold SQLite for good).
    void OpenFile(const QString& path, Access access = Access::ReadWrite);
    // Accepted for the callers' sake; no option changes anything.
    void OpenOption(const QString& option);
    void CloseFile();
    // The path last given to OpenFile, also after CloseFile.
    QString OpenedFile() const { return openedFile_; }
    bool IsOpen() const { return db_ != nullptr; }

    // Runs one statement with "?" placeholders bound to `params` in order and returns all its
    // rows, front to back.
    QList<DbRow> QueryRows(const QString& sql, const DbRow& params = {});
    // Runs one statement with "?" placeholders bound to `params` in order and hands its rows
    // to `onRow` one at a time, front to back, without keeping them: for long listings. The
    // row lives until `onRow` returns; a throw from `onRow` ends the statement and passes on.
    // Texts of `sharedTextColumns` that repeat (names) are handed over as one shared copy,
    // decoded once.
    void ForEachRow(const QString& sql, const DbRow& params,
                    const std::function<void(const DbRow&)>& onRow,
                    const QList<int>& sharedTextColumns = {});
    // Runs one statement with "?" placeholders bound to `params` in order. Prepared
    // statements are kept per SQL text, so repeated statements are prepared once.
    QueryResult QueryRow(const QString& sql, const DbRow& params = {});
    // Runs several statements joined by "; ", in order.
    void ExecuteBatch(const QString& sql);

    // Rows inserted, updated or deleted through this object so far, over every file it
    // opened, also those a rollback undid later: a change that it does not count did not
    // come through it.
    qint64 ChangeCount() const;

private:
    friend class LibrarySnapshot;

    sqlite3_stmt* Prepare(const QString& sql, bool keep);
    [[noreturn]] void Fail(const QString& sql) const;
    void Bind(sqlite3_stmt* statement, const DbRow& params, const QString& sql);
    void RequireOpen(const QString& sql) const;

    sqlite3* db_ = nullptr;
    QString openedFile_;
    qint64 closedChanges_ = 0;  // counted by the connections closed before this one
    bool utf8Text_ = false;
    QHash<QString, sqlite3_stmt*> cache_;
};

// Runs a group of changes as one: Commit() keeps them, leaving the scope without it undoes
// them. Scopes nest.
class Transaction {
public:
    explicit Transaction(LibraryDb& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    LibraryDb& db_;
    QString name_;
    bool done_ = false;
};

}  // namespace orvane
