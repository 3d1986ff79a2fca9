#pragma once

#include <QList>
#include <QString>

namespace orvane {

// One file waiting to be imported: its full host path and its size in bytes.
struct ImportEntry {
    QString path;
    quint64 size = 0;
    // Found in a folder under a name that is not valid UTF-8: `path` is a lossy reading of it
    // that cannot open the file.
    bool nameUndecodable = false;
    qint64 modifiedNs = 0;  // when its content last changed; 0 when not known

    bool operator==(const ImportEntry&) const = default;
};

// The pending import, in the order the files were dropped or chosen.
using ImportList = QList<ImportEntry>;

}  // namespace orvane
