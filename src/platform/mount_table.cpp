#include "platform/mount_table.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

namespace orvane {

namespace {

bool IsOctalDigit(char c) {
    return c >= '0' && c <= '7';
}

// The kernel writes space, tab, line feed and backslash in a mount point as \ooo.
QString DecodeMountPoint(const QByteArray& field) {
    QByteArray decoded;
    decoded.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3])) {
            decoded.append(static_cast<char>(((field[i + 1] - '0') << 6) |
                                             ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
            i += 3;
        } else {
            decoded.append(field[i]);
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

QList<Volume> VolumesFromMountInfo(const QByteArray& mountInfo, const QString& sysfsRoot) {
    static const QRegularExpression kMajorMinor(QStringLiteral("^\\d+:\\d+$"));
    // Keyed by the mount point: sorted by root path, and a later mount replaces the one it
    // hides.
    QMap<QString, Volume> byRoot;
    for (const QByteArray& line : mountInfo.split('\n')) {
        // ID, parent ID, MAJ:MIN, root within the file system, mount point, options, optional
        // fields ended by "-", then the file system's type, source and options.
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 7 || !fields.mid(6).contains("-")) {
            continue;
        }
        const QString majorMinor = QString::fromLatin1(fields[2]);
        const QString root = DecodeMountPoint(fields[4]);
        if (!kMajorMinor.match(majorMinor).hasMatch() || !root.startsWith(u'/')) {
            continue;
        }
        byRoot.insert(root, Volume{root, IsRemovableDevice(sysfsRoot, majorMinor)});
    }
    return byRoot.values();
}

}  // namespace orvane
