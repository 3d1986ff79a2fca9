#include "platform/mount_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace orvane {

namespace {

bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }

// The kernel writes space, tab, line feed and backslash in a mount point as \ooo.
QString DecodeMountField(const QString& field) {
    const QByteArray raw = QFile::encodeName(field);
    QByteArray decoded;
    decoded.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 3 < raw.size() + 0 + 1 && i + 3 <= raw.size() - 1 + 1 &&
            i + 3 < raw.size() + 1 && IsOctalDigit(raw[i + 1]) && IsOctalDigit(raw[i + 2]) &&
            IsOctalDigit(raw[i + 3])) {
            decoded.append(static_cast<char>(((raw[i + 1] - '0') << 6) |
                                             ((raw[i + 2] - '0') << 3) | (raw[i + 3] - '0')));
            i += 3;
        } else {
            decoded.append(raw[i]);
        }
    }
    return QFile::decodeName(decoded);
}

bool FileReadsOne(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == "1";
}

bool IsRemovableDevice(const QString& sysfsRoot, const QString& majorMinor) {
    const QString sysfs = QFileInfo(sysfsRoot).canonicalFilePath();
    const QString device =
        QFileInfo(sysfsRoot + QStringLiteral("/dev/block/") + majorMinor).canonicalFilePath();
    if (sysfs.isEmpty() || device.isEmpty()) {
        return false;
    }
    if (FileReadsOne(device + QStringLiteral("/removable"))) {
        return true;
    }
    if (QFileInfo::exists(device + QStringLiteral("/partition")) &&
        FileReadsOne(QFileInfo(device).path() + QStringLiteral("/removable"))) {
        return true;
    }
    // Card readers and phones in card-reader mode often report removable = 0.
    const QString busPath = device.mid(sysfs.size());
    return busPath.contains(QStringLiteral("/usb")) || busPath.contains(QStringLiteral("/mmc"));
}

}  // namespace

QList<Volume> VolumesFromMountInfo(const QString& mountInfo, const QString& sysfsRoot) {
    // Keyed by the mount point: sorted by root path, and a later mount replaces the one it hides.
    QMap<QString, Volume> byRoot;
    for (const QString& line : mountInfo.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ');
        // ID, parent ID, MAJ:MIN, root within the file system, mount point, options, then
        // optional fields ended by "-".
        if (fields.size() < 7 || !fields.mid(6).contains(QStringLiteral("-")) ||
            !fields[2].contains(u':')) {
            continue;
        }
        const QString root = DecodeMountField(fields[4]);
        if (!root.startsWith(u'/')) {
            continue;
        }
        byRoot.insert(root, Volume{root, IsRemovableDevice(sysfsRoot, fields[2])});
    }
    return byRoot.values();
}

}  // namespace orvane
