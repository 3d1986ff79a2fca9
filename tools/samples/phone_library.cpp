/*
 * Creates SQLite library files and runs SQL on them for fixtures. Each public function opens its
 * own connection through RawDb, does its work and closes it on return, so no state is shared
 * between calls except the file itself. SQLite failures that are detected become
 * std::runtime_error.
 */
#include "phone_library.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace orvane::samples {

namespace {

// Opens a library file for the test's own use; throws so that a broken fixture is loud.
class RawDb {
public:
    RawDb(const QString& path, bool create) {
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) {
            Throw(QStringLiteral("open"));
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const QString& sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
            // Copied before the free, since the exception text still needs it.
            const QString text = QString::fromUtf8(message);
            sqlite3_free(message);
            Throw(text + QStringLiteral(" in ") + sql.left(200));
        }
    }

    QString Text(const QString& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &statement, nullptr) !=
            SQLITE_OK) {
            Throw(sql);
        }
        QString result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The column's text belongs to the statement, so it is copied before finalizing. An
            // SQL NULL gives an empty string, as no row does.
            result =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    [[noreturn]] void Throw(const QString& what) {
        // SQLite sets a handle even when opening fails, so its error text can be read here too.
        throw std::runtime_error((QStringLiteral("phone library: ") + what +
                                  QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_)))
                                     .toStdString());
    }
    sqlite3* db_ = nullptr;
};

}  // namespace

void CreateLibraryFile(const QString& path, const LibraryFormat& format) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    RawDb db(path, true);
    db.Exec(QStringLiteral("PRAGMA page_size = %1; PRAGMA encoding = '%2';")
                .arg(format.pageSize)
                .arg(format.encoding));
    db.Exec(PhoneSchemaSql());
}

void RunSql(const QString& libraryPath, const QString& sql) {
    // Without the create flag, a mistyped path throws instead of leaving a new empty database.
    RawDb(libraryPath, false).Exec(sql);
}

QString SqlText(const QString& libraryPath, const QString& sql) {
    return RawDb(libraryPath, false).Text(sql);
}

}  // namespace orvane::samples
