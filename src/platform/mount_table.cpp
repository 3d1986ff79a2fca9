#include "platform/mount_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <optional>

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

// One line of mountinfo: ID, parent ID, MAJ:MIN, root within the file system, mount point,
// options, optional fields ended by "-", then the file system's type, source and options.
struct MountLine {
    QString majorMinor;
    QString mountPoint;
    QString source;
};

std::optional<MountLine> ParseMountLine(const QByteArray& line) {
    static const QRegularExpression kMajorMinor(QStringLiteral("^\\d+:\\d+$"));
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype separator = fields.indexOf("-", 6);
    if (fields.size() < 7 || separator < 0) {
        return std::nullopt;
    }
    MountLine parsed{QString::fromLatin1(fields[2]), DecodeMountPoint(fields[4]), {}};
    if (!kMajorMinor.match(parsed.majorMinor).hasMatch() || !parsed.mountPoint.startsWith(u'/')) {
        return std::nullopt;
    }
    if (separator + 2 < fields.size()) {
        parsed.source = DecodeMountPoint(fields[separator + 2]);
    }
    return parsed;
}

}  // namespace

QList<Volume> VolumesFromMountInfo(const QByteArray& mountInfo, const QString& sysfsRoot) {
    // Keyed by the mount point: sorted by root path, and a later mount replaces the one it
    // hides.
    QMap<QString, Volume> byRoot;
    for (const QByteArray& line : mountInfo.split('\n')) {
        if (const std::optional<MountLine> mount = ParseMountLine(line)) {
            byRoot.insert(
                mount->mountPoint,
                Volume{mount->mountPoint, IsRemovableDevice(sysfsRoot, mount->majorMinor)});
        }
    }
    return byRoot.values();
}

std::optional<QString> MountSourceAt(const QByteArray& mountInfo, const QString& mountPoint) {
    std::optional<QString> source;
    for (const QByteArray& line : mountInfo.split('\n')) {
        if (const std::optional<MountLine> mount = ParseMountLine(line);
            mount && mount->mountPoint == mountPoint) {
            source = mount->source;  // a later mount hides an earlier one
        }
    }
    return source;
}

std::optional<QString> UuidOfDevice(const QString& device, const QString& byUuidFolder) {
    const QString target = QFileInfo(device).canonicalFilePath();
    if (target.isEmpty()) {
        return std::nullopt;
    }
    const QDir folder(byUuidFolder);
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        if (QFileInfo(folder.filePath(name)).canonicalFilePath() == target) {
            return name;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
