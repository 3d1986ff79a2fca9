#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "convert/audio_tags.h"
#include "convert/convert_status.h"
#include "platform/file_system.h"

struct AVIOContext;

namespace orvane {

// Where the ASF muxer writes a converted file. The muxer's header (up to its first data
// packet) stays in memory, so that it can be written with the tags at its new size at the
// end; everything after it goes straight to the file, moved by the bytes the tags add. Used
// by one thread; the file is written through `files`.
class TaggedAsfOutput {
public:
    explicit TaggedAsfOutput(FileSystem& files) : files_(files) {}
    // A file created but not finished is removed.
    ~TaggedAsfOutput();
    TaggedAsfOutput(const TaggedAsfOutput&) = delete;
    TaggedAsfOutput& operator=(const TaggedAsfOutput&) = delete;

    // Creates the file at `path`, which must not exist yet (never through a link).
    ConvertStatus Create(const QString& path);
    // The output to give the muxer (AVFormatContext::pb); owned here. REQUIRES: Create.
    AVIOContext* Context() const { return context_; }
    // To call once the muxer has written its header: measures it with `tags` in place. Fails
    // when the header is not one Header Object followed by the Data Object's preamble.
    ConvertStatus BeginData(const AudioTags& tags);
    // To call after the muxer's trailer: writes the tagged header, flushes the file to the
    // device and closes it. The file stays from then on.
    ConvertStatus Finish();
    // Closes and removes the file, finished or not.
    void Discard();
    // The first write to the file that failed (ok while none did): why the muxer failed.
    const IoStatus& WriteError() const { return writeError_; }

private:
    static int WritePacket(void* opaque, const uint8_t* data, int size);
    static int64_t Seek(void* opaque, int64_t offset, int whence);
    int Write(const char* data, qint64 size);
    [[nodiscard]] bool WriteToFile(const char* data, qint64 size, qint64 at);
    ConvertStatus WriteFailure(const QString& what) const;
    static ConvertStatus Failed(const IoStatus& status);

    FileSystem& files_;
    QString path_;
    std::unique_ptr<WritableFile> file_;
    bool finished_ = false;
    AVIOContext* context_ = nullptr;
    AudioTags tags_;
    QByteArray header_;  // the muxer's bytes before its first data packet
    bool dataBegun_ = false;
    qint64 shift_ = 0;     // bytes the tags add to the header
    qint64 position_ = 0;  // where the muxer writes next, in its own view of the file
    qint64 end_ = 0;       // the muxer's view of the file's length
    IoStatus writeError_;  // the first failed write
};

}  // namespace orvane
