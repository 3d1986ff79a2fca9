#pragma once

#include <QString>
#include <QTemporaryDir>

#include "samples.h"

namespace orvane::test {

// A phone card in a temporary folder: root/PRIVATE/DOCOMO/MMFILE/ with WM_SYSTEM/ldb.db
// made from the schema fixture and an empty WM/ song folder.
class FixtureCard {
public:
    explicit FixtureCard(const LibraryFormat& format = {});

    QString Root() const { return dir_.path(); }
    // The card folder, with a trailing "/".
    QString CardFolder() const;
    QString LibraryPath() const;
    QString SongFolder() const;

private:
    QTemporaryDir dir_;
};

// The whole content of a file; empty when it cannot be read.
QByteArray FileBytes(const QString& path);

}  // namespace orvane::test
