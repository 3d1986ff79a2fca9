#include "build_counter/build_version.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <limits>

#include "platform/text.h"

namespace orvane {

namespace {

constexpr qint64 kBlockBytes = 16384;
constexpr qint64 kNineDigits = 1000000000;

QString InFolder(const QString& folder, const QString& name = QString()) {
    return (folder.endsWith(u'/') ? folder : folder + u'/') + name;
}

IoStatus ReadWhole(const QString& path, QByteArray* bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const auto code = file.exists() ? IoStatus::Code::Other : IoStatus::Code::NotFound;
        return IoStatus::Failure(
            code, QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return IoStatus::Failure(
            IoStatus::Code::Other,
            QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
    }
    return {};
}

IoStatus WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return IoStatus::Failure(
            IoStatus::Code::Other,
            QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
    }
    return {};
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
        return line.mid(semicolon < 0 ? equals + 1 : semicolon + 1);
    }
    if (key == u"Form" || key == u"UserControl") {
        const qsizetype next = line.indexOf(u'=', equals + 1);
        return line.mid(equals + 1, next < 0 ? -1 : next - equals - 1);
    }
    return std::nullopt;
}

void AppendInt32(QByteArray* bytes, qint32 value) {
    char word[4];
    qToLittleEndian(value, word);
    bytes->append(word, 4);
}

// Reads the state file's fields in order, never past its end.
class StateReader {
public:
    explicit StateReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool Int32(qint32* value) {
        if (bytes_.size() - pos_ < 4) {
            return false;
        }
        *value = qFromLittleEndian<qint32>(bytes_.constData() + pos_);
        pos_ += 4;
        return true;
    }
    bool Text(qint32 length, QString* text) {
        if (length < 0 || bytes_.size() - pos_ < length) {
            return false;
        }
        *text = QString::fromUtf8(bytes_.constData() + pos_, length);
        pos_ += length;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

// Minor: how many sources came or went. Revision: how many kept paths changed content.
IoStatus CountChanges(const QList<SourceRecord>& sources, BuildState* state) {
    qint64 minor = state->minor;
    minor += qAbs(static_cast<qint64>(sources.size()) - state->sources.size());
    qint64 revision = state->revision;
    for (const SourceRecord& now : sources) {
        for (const SourceRecord& before : state->sources) {
            if (now.path == before.path && now.checksum != before.checksum) {
                ++revision;
            }
        }
    }
    constexpr qint64 kMax = std::numeric_limits<qint32>::max();
    if (minor > kMax || revision > kMax) {
        return IoStatus::Failure(IoStatus::Code::Other,
                                 QStringLiteral("The build counters have run past %1").arg(kMax));
    }
    state->minor = static_cast<qint32>(minor);
    state->revision = static_cast<qint32>(revision);
    state->sources = sources;
    return {};
}

void PutVersionValue(const QByteArray& key, qint32 value, QByteArray* text) {
    const QByteArray number = QByteArray::number(value);
    const qsizetype at = text->toLower().indexOf(key.toLower());
    if (at < 0) {
        if (!text->isEmpty() && !text->endsWith('\n')) {
            text->append("\r\n");
        }
        text->append(key + number + "\r\n");
        return;
    }
    const qsizetype start = at + key.size();
    qsizetype end = start;
    while (end < text->size() && text->at(end) != '\r' && text->at(end) != '\n') {
        ++end;
    }
    text->replace(start, end - start, number);
}

}  // namespace

bool IsDevelopmentRun(const QString& executablePath) {
    return QFileInfo(executablePath)
        .fileName()
        .startsWith(kDevelopmentExecutablePrefix, Qt::CaseInsensitive);
}

IoStatus ReadProjectSources(const QString& programFolder, QList<SourceRecord>* sources) {
    QByteArray bytes;
    if (IoStatus status = ReadWhole(InFolder(programFolder, kProjectFileName), &bytes);
        !status.ok()) {
        return status;
    }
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

std::optional<qint32> SourceChecksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const qint64 length = file.size();
    QByteArray block(kBlockBytes, '\0');
    qint64 position = 0;
    qint64 sum = 0;
    while (position < length) {
        block.fill('\0');
        const qint64 read = file.read(block.data(), kBlockBytes);
        if (read <= 0) {
            return std::nullopt;
        }
        position += read;
        for (qint64 offset = 0; offset < kBlockBytes; offset += 4) {
            sum += qFromLittleEndian<qint32>(block.constData() + offset);
        }
        // C++'s remainder keeps the dividend's sign: the last nine digits, sign kept.
        sum %= kNineDigits;
    }
    return static_cast<qint32>(sum);
}

IoStatus LoadBuildState(const QString& programFolder, BuildState* state) {
    *state = BuildState{};
    const QString path = InFolder(programFolder, kBuildStateFileName);
    if (!QFileInfo::exists(path)) {
        return {};
    }
    QByteArray bytes;
    if (IoStatus status = ReadWhole(path, &bytes); !status.ok()) {
        return status;
    }
    const auto damaged = [&path] {
        return IoStatus::Failure(IoStatus::Code::Other,
                                 QStringLiteral("%1 is damaged; delete it to start counting "
                                                "afresh")
                                     .arg(path));
    };
    StateReader reader(bytes);
    qint32 count = 0;
    if (!reader.Int32(&state->minor) || !reader.Int32(&state->revision) || !reader.Int32(&count) ||
        count < 0) {
        return damaged();
    }
    for (qint32 i = 0; i < count; ++i) {
        SourceRecord record;
        qint32 length = 0;
        if (!reader.Int32(&record.checksum) || !reader.Int32(&length) ||
            !reader.Text(length, &record.path)) {
            return damaged();
        }
        state->sources.append(record);
    }
    return {};
}

IoStatus SaveBuildState(const QString& programFolder, const BuildState& state) {
    QByteArray bytes;
    AppendInt32(&bytes, state.minor);
    AppendInt32(&bytes, state.revision);
    AppendInt32(&bytes, static_cast<qint32>(state.sources.size()));
    for (auto record = state.sources.crbegin(); record != state.sources.crend(); ++record) {
        const QByteArray path = record->path.toUtf8();
        AppendInt32(&bytes, record->checksum);
        AppendInt32(&bytes, static_cast<qint32>(path.size()));
        bytes.append(path);
    }
    return WriteWhole(InFolder(programFolder, kBuildStateFileName), bytes);
}

IoStatus WriteProjectVersion(const QString& programFolder, qint32 minor, qint32 revision) {
    const QString path = InFolder(programFolder, kProjectFileName);
    QByteArray text;
    if (IoStatus status = ReadWhole(path, &text); !status.ok()) {
        return status;
    }
    PutVersionValue("MinorVer=", minor, &text);
    PutVersionValue("RevisionVer=", revision, &text);
    return WriteWhole(path, text);
}

BuildVersionReport UpdateBuildVersion(const QString& executablePath, const QString& programFolder) {
    BuildVersionReport report;
    if (!IsDevelopmentRun(executablePath)) {
        return report;
    }
    report.developmentRun = true;
    QList<SourceRecord> sources;
    report.status = ReadProjectSources(programFolder, &sources);
    if (!report.status.ok()) {
        return report;
    }
    for (SourceRecord& source : sources) {
        const auto checksum = SourceChecksum(source.path);
        if (!checksum) {
            report.unreadableSources.append(source.path);
        }
        source.checksum = checksum.value_or(0);
    }
    BuildState state;
    report.status = LoadBuildState(programFolder, &state);
    if (!report.status.ok()) {
        return report;
    }
    report.status = CountChanges(sources, &state);
    if (!report.status.ok()) {
        return report;
    }
    report.minor = state.minor;
    report.revision = state.revision;
    report.status = SaveBuildState(programFolder, state);
    if (!report.status.ok()) {
        return report;
    }
    report.status = WriteProjectVersion(programFolder, state.minor, state.revision);
    return report;
}

}  // namespace orvane
