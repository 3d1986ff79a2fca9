/*
 * Treats the project file as lines of text from which source paths are read and into which two
 * numbers are put. ReadProjectSources decodes the lines and keeps those in which SourcePathOf
 * finds a path. WriteProjectVersion reads the file afresh and has PutVersionValue edit the raw
 * bytes, so text outside the two values is never decoded and encoded again.
 */
#include "build_counter/project_file.h"

#include <optional>

#include "platform/text.h"

namespace orvane {

namespace {

// Without a name this gives the folder with its closing slash, ready to be put before a relative
// path.
QString InFolder(const QString& folder, const QString& name = QString()) {
    return (folder.endsWith(u'/') ? folder : folder + u'/') + name;
}

// The path of a Module or Class line follows its ";"; a line without one names the path
// alone. Form and UserControl lines hold the path up to a second "=".
std::optional<QString> SourcePathOf(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) {
        return std::nullopt;
    }
    const QString key = line.left(equals);
    if (key == u"Module" || key == u"Class") {
        const qsizetype semicolon = line.indexOf(u';');
        // "Module=Main; Main.bas" gives " Main.bas"; the caller trims the space.
        return line.mid(semicolon < 0 ? equals + 1 : semicolon + 1);
    }
    if (key == u"Form" || key == u"UserControl") {
        const qsizetype next = line.indexOf(u'=', equals + 1);
        // A length of -1 makes mid() take the rest of the line. "Form=a.frm=x" gives "a.frm".
        return line.mid(equals + 1, next < 0 ? -1 : next - equals - 1);
    }
    return std::nullopt;
}

void PutVersionValue(const QByteArray& key, qint32 value, QByteArray* text) {
    const QByteArray number = QByteArray::number(value);
    // Lowering the case keeps the length, so the position found in the copy also holds in the
    // original text.
    const qsizetype at = text->toLower().indexOf(key.toLower());
    if (at < 0) {
        // An unfinished last line is closed first, or the new key would be glued to its end.
        if (!text->isEmpty() && !text->endsWith('\n')) {
            text->append("\r\n");
        }
        text->append(key + number + "\r\n");
        return;
    }
    const qsizetype start = at + key.size();
    qsizetype end = start;
    // Stops before the line ending so that it is kept: with the value 12, "MinorVer=7\r\n" becomes
    // "MinorVer=12\r\n".
    while (end < text->size() && text->at(end) != '\r' && text->at(end) != '\n') {
        ++end;
    }
    text->replace(start, end - start, number);
}

}  // namespace

IoStatus ReadProjectSources(FileSystem& fileSystem, const QString& programFolder,
                            QList<SourceRecord>* sources) {
    QByteArray bytes;
    if (IoStatus status = fileSystem.ReadFile(InFolder(programFolder, kProjectFileName), bytes);
        !status.ok()) {
        return status;
    }
    // Cleared only after a successful read, so a failure leaves the caller's list alone.
    sources->clear();
    const QString projectFolder = InFolder(programFolder);
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        line.remove(u'\r');
        if (const auto relative = SourcePathOf(line)) {
            const QString path = TrimSpaces(*relative).replace(u'\\', u'/');
            sources->append(SourceRecord{projectFolder + path, 0});
        }
    }
    return {};
}

IoStatus WriteProjectVersion(FileSystem& fileSystem, const QString& programFolder, qint32 minor,
                             qint32 revision) {
    const QString path = InFolder(programFolder, kProjectFileName);
    QByteArray text;
    if (IoStatus status = fileSystem.ReadFile(path, text); !status.ok()) {
        return status;
    }
    // Both values go into one buffer that is written once, so the file never holds only one of the
    // new numbers.
    PutVersionValue("MinorVer=", minor, &text);
    PutVersionValue("RevisionVer=", revision, &text);
    return fileSystem.WriteFileAtomically(path, text);
}

}  // namespace orvane
