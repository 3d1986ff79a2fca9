/*
 * Turns the location written in a playlist into an absolute, cleaned local path, or into an empty
 * text when it names no local file. LocalPathOfEntry tries the forms of a location in a fixed
 * order, and each test relies on the ones before it; LocalPathOfUri lets URL resolution do that
 * work.
 */
#include "playlist_files/playlist_location.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace orvane {

namespace {

// "http://", "rtsp://" and the like; "C:/" and "C:\" are Windows paths, not schemes.
bool HasUrlScheme(const QString& location) {
    // The scheme needs two characters or more before the colon, which keeps a lone drive letter
    // out.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(location).hasMatch();
}

QString Resolved(const QString& path, const QString& playlistFolder) {
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : playlistFolder + u'/' + path);
}

QString FileUrlPath(const QString& url) {
    const QUrl parsed(url);
    return parsed.isLocalFile() ? QDir::cleanPath(parsed.toLocalFile()) : QString();
}

}  // namespace

QString LocalPathOfEntry(const QString& location, const QString& playlistFolder,
                         const FileExists& exists) {
    const QString written = location.trimmed();
    if (written.isEmpty()) {
        return {};
    }
    // Stands before HasUrlScheme, which matches "file:" too and would make the entry a stream.
    if (written.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        return FileUrlPath(written);
    }
    if (HasUrlScheme(written)) {
        return {};
    }
    // "C:\Music\a.mp3": a path on another computer, which no file here has.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    if (drive.match(written).hasMatch()) {
        return QDir::cleanPath(QString(written).replace(u'\\', u'/'));
    }
    const QString asWritten = Resolved(written, playlistFolder);
    // A "\" may be part of a file's real name, so the written form wins if it exists. With the
    // folder "/m", "Rock\a.mp3" otherwise becomes "/m/Rock/a.mp3", returned without asking whether
    // that exists.
    if (!written.contains(u'\\') || exists(asWritten)) {
        return asWritten;
    }
    QString slashed = written;
    slashed.replace(u'\\', u'/');
    return Resolved(slashed, playlistFolder);
}

QString LocalPathOfUri(const QString& uri, const QString& playlistFolder) {
    const QString written = uri.trimmed();
    if (written.isEmpty()) {
        return {};
    }
    // Without the closing "/", "a.mp3" against "/m/Rock" would resolve to "/m/a.mp3".
    const QUrl base = QUrl::fromLocalFile(playlistFolder + u'/');
    return FileUrlPath(base.resolved(QUrl(written)).toString());
}

}  // namespace orvane
