/*
 * Loads and saves the build counters and source records as a small binary file. StateReader hands
 * out the fields front to back and refuses any that would run past the end, which LoadBuildState
 * reports as a damaged file. Loading and saving must keep the same field order and widths.
 */
#include "build_counter/build_state.h"

#include <QtEndian>

#include "build_counter/build_counter_texts.h"

namespace orvane {

namespace {

QString StatePath(const QString& folder) {
    return (folder.endsWith(u'/') ? folder : folder + u'/') + kBuildStateFileName;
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
        // On failure neither the position nor the output changes.
        if (bytes_.size() - pos_ < 4) {
            return false;
        }
        *value = qFromLittleEndian<qint32>(bytes_.constData() + pos_);
        pos_ += 4;
        return true;
    }
    bool Text(qint32 length, QString* text) {
        // The length comes from the file. A negative one must not reach fromUtf8, which takes -1
        // to mean text that ends at a zero byte.
        if (length < 0 || bytes_.size() - pos_ < length) {
            return false;
        }
        *text = QString::fromUtf8(bytes_.constData() + pos_, length);
        pos_ += length;
        return true;
    }

private:
    // Held by reference, so the byte array must outlive the reader.
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

}  // namespace

IoStatus LoadBuildState(FileSystem& fileSystem, const QString& programFolder, BuildState* state) {
    *state = BuildState{};
    const QString path = StatePath(programFolder);
    if (!fileSystem.Stat(path)) {
        return {};
    }
    QByteArray bytes;
    if (IoStatus status = fileSystem.ReadFile(path, bytes); !status.ok()) {
        return status;
    }
    const auto damaged = [&path] {
        return IoStatus::Failure(IoStatus::Code::Other, texts::kBuildStateDamaged.arg(path));
    };
    StateReader reader(bytes);
    qint32 count = 0;
    // The reads run left to right and stop at the first failure, so their order here is the file's
    // field order, and count is tested only after it was read.
    if (!reader.Int32(&state->minor) || !reader.Int32(&state->revision) || !reader.Int32(&count) ||
        count < 0) {
        return damaged();
    }
    for (qint32 i = 0; i < count; ++i) {
        SourceRecord record;
        qint32 length = 0;
        if (!reader.Int32(&record.checksum) || !reader.Int32(&length) ||
            !reader.Text(length, &record.path)) {
            // The counters and the records read so far stay in the state on this path, so a caller
            // has to look at the status before using it.
            return damaged();
        }
        state->sources.append(record);
    }
    return {};
}

IoStatus SaveBuildState(FileSystem& fileSystem, const QString& programFolder,
                        const BuildState& state) {
    QByteArray bytes;
    AppendInt32(&bytes, state.minor);
    AppendInt32(&bytes, state.revision);
    AppendInt32(&bytes, static_cast<qint32>(state.sources.size()));
    // Records are written last to first, while loading appends them in file order, so one save and
    // load reverses the list.
    for (auto record = state.sources.crbegin(); record != state.sources.crend(); ++record) {
        // The path is encoded first because the stored length counts UTF-8 bytes, not characters:
        // "é.c" has 3 characters but takes 4 bytes.
        const QByteArray path = record->path.toUtf8();
        AppendInt32(&bytes, record->checksum);
        AppendInt32(&bytes, static_cast<qint32>(path.size()));
        bytes.append(path);
    }
    return fileSystem.WriteFileAtomically(StatePath(programFolder), bytes);
}

}  // namespace orvane
