#pragma once

#include <QString>

namespace orvane::samples {

// The phone library's tables, from tests/fixtures/ldb_schema.sql.
QString PhoneSchemaSql();

// How the library file is laid out on disk; the phone's own files vary in both.
struct LibraryFormat {
    int pageSize = 4096;
    QString encoding = QStringLiteral("UTF-8");  // or "UTF-16le", "UTF-16be"
};

// The layout the phone gives its own library: pages of 1024 bytes, text in UTF-8.
inline const LibraryFormat kPhoneLibraryFormat{1024, QStringLiteral("UTF-8")};

// Creates a library file at `path` from the schema fixture, and its folder when missing.
// Throws std::runtime_error saying why it could not.
void CreateLibraryFile(const QString& path, const LibraryFormat& format = {});

// Runs SQL on a library file directly, outside the program's own code. Throws
// std::runtime_error when SQLite refuses it.
void RunSql(const QString& libraryPath, const QString& sql);

// The first column of the first row of `sql`, as text ("" when there is no row).
QString SqlText(const QString& libraryPath, const QString& sql);

}  // namespace orvane::samples
