#pragma once

#include <QString>
#include <QTemporaryDir>

namespace orvane::test {

// The phone library's tables, from tests/fixtures/ldb_schema.sql.
QString PhoneSchemaSql();

// How the library file is laid out on disk; the phone's own files vary in both.
struct LibraryFormat {
    int pageSize = 4096;
    QString encoding = QStringLiteral("UTF-8");  // or "UTF-16le", "UTF-16be"
};

// Creates a library file at `path` from the schema fixture. Fails the test on error.
void CreateLibraryFile(const QString& path, const LibraryFormat& format = {});

// A phone card in a temporary folder: root/PRIVATE/DOCOMO/MMFILE/ with WM_SYSTEM/ldb.db
// made from the schema fixture and an empty WM/ song folder.
class FixtureCard {
public:
    explicit FixtureCard(const LibraryFormat& format = {});

    QString root() const { return dir_.path(); }
    // The card folder, with a trailing "/".
    QString cardFolder() const { return root() + QStringLiteral("/PRIVATE/DOCOMO/MMFILE/"); }
    QString libraryPath() const { return cardFolder() + QStringLiteral("WM_SYSTEM/ldb.db"); }
    QString songFolder() const { return cardFolder() + QStringLiteral("WM/"); }

private:
    QTemporaryDir dir_;
};

// The whole content of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

// Runs SQL on a library file directly, outside the program's own code.
void RunSql(const QString& libraryPath, const QString& sql);
// The first column of the first row of `sql`, as text ("" when there is no row).
QString SqlText(const QString& libraryPath, const QString& sql);

}  // namespace orvane::test
