/*
 * Receives the ASF muxer's output through a custom AVIOContext and gives the file a header that
 * carries tags. Until BeginData, the bytes are held in header_; from then on, writes below the
 * header's end still change that copy, and the rest go to the file shift_ bytes further on. Finish
 * builds the tagged header from the final copy and writes it into the space left at the start. The
 * calls must come in the order Create, BeginData, Finish; without a successful Finish, the
 * destructor removes the file.
 */
#include "convert/tagged_asf_output.h"

#include <cstring>

#include "asf/asf_header_objects.h"
#include "convert/asf_header_tags.h"
#include "convert/convert_texts.h"
#include "convert/ffmpeg_support.h"

namespace orvane {

namespace {

constexpr int kBufferBytes = 64 * 1024;
constexpr qint64 kDataObjectPreamble = 50;

}  // namespace

TaggedAsfOutput::~TaggedAsfOutput() {
    if (!finished_) {
        Discard();
    }
    if (context_ != nullptr) {
        // FFmpeg may have replaced the buffer it was given, so the context's current one is freed;
        // avio_context_free does not do that itself.
        av_freep(&context_->buffer);
        avio_context_free(&context_);
    }
}

ConvertStatus TaggedAsfOutput::Failed(const IoStatus& status) {
    return ConvertStatus::Failure(ConvertStatus::Code::Failed, status.message());
}

ConvertStatus TaggedAsfOutput::Create(const QString& path) {
    if (const IoStatus created = files_.CreateFile(path, file_); !created.ok()) {
        return Failed(created);
    }
    // Set only now: a file that was there before is never this output's to remove.
    path_ = path;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
    context_ = avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr,
#if LIBAVFORMAT_VERSION_MAJOR < 61
                                  reinterpret_cast<int (*)(void*, uint8_t*, int)>(WritePacket),
#else
                                  WritePacket,
#endif
                                  Seek);
    if (context_ == nullptr) {
        av_free(buffer);
        Discard();
        return ConvertStatus::Failure(ConvertStatus::Code::Failed, texts::kOutOfMemory.arg(path));
    }
    return {};
}

int TaggedAsfOutput::WritePacket(void* opaque, const uint8_t* data, int size) {
    return static_cast<TaggedAsfOutput*>(opaque)->Write(reinterpret_cast<const char*>(data), size);
}

int64_t TaggedAsfOutput::Seek(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<TaggedAsfOutput*>(opaque);
    // A question about the size, which must leave the position as it is.
    if (whence & AVSEEK_SIZE) {
        return self->end_;
    }
    switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            self->position_ = offset;
            break;
        case SEEK_CUR:
            self->position_ += offset;
            break;
        case SEEK_END:
            self->position_ = self->end_ + offset;
            break;
        default:
            return AVERROR(EINVAL);
    }
    return self->position_;
}

int TaggedAsfOutput::Write(const char* data, qint64 size) {
    const int total = static_cast<int>(size);
    const qint64 start = position_;
    position_ += size;
    end_ = std::max(end_, position_);
    // Bytes for the header are kept: before the data begins, all of them.
    const qint64 heldEnd = dataBegun_ ? header_.size() : position_;
    // A write can straddle the boundary: with a header of 5000 bytes, 300 bytes at 4900 put 100 in
    // header_ and 200 in the file at 5000 + shift_.
    if (start < heldEnd) {
        const qint64 held = std::min(size, heldEnd - start);
        if (start + held > header_.size()) {
            header_.resize(start + held, '\0');
        }
        std::memcpy(header_.data() + start, data, held);
        data += held;
        size -= held;
    }
    if (size > 0 && !WriteToFile(data, size, position_ - size + shift_)) {
        return AVERROR(EIO);
    }
    return total;
}

bool TaggedAsfOutput::WriteToFile(const char* data, qint64 size, qint64 at) {
    const IoStatus written = file_->WriteAt(at, QByteArrayView(data, size));
    // Only the first failure is kept, since later ones may merely follow from it.
    if (!written.ok() && writeError_.ok()) {
        writeError_ = written;
    }
    return written.ok();
}

ConvertStatus TaggedAsfOutput::WriteFailure(const QString& what) const {
    return ConvertStatus::Failure(ConvertStatus::Code::Failed,
                                  texts::kCouldNotWriteQuoted.arg(path_, what));
}

ConvertStatus TaggedAsfOutput::BeginData(const AudioTags& tags) {
    // Bytes still in the context's buffer must reach header_ before it is measured and before
    // dataBegun_ fixes its size.
    avio_flush(context_);
    const std::optional<qint64> headerSize = AsfHeaderSize(header_);
    const std::optional<QByteArray> tagged = WithAsfTags(header_, tags);
    if (!headerSize || *headerSize + kDataObjectPreamble != header_.size() || !tagged) {
        return WriteFailure(texts::kUnexpectedMuxerHeader);
    }
    tags_ = tags;
    // If 5000 bytes become 5400 with the tags, the data that follows lands 400 bytes further on in
    // the file.
    shift_ = tagged->size() - header_.size();
    dataBegun_ = true;
    return {};
}

ConvertStatus TaggedAsfOutput::Finish() {
    avio_flush(context_);
    if (!writeError_.ok()) {
        return Failed(writeError_);
    }
    if (context_->error < 0) {
        return WriteFailure(FfmpegErrorText(context_->error));
    }
    // Built again from header_, as the muxer may have gone back to change header fields since
    // BeginData.
    const std::optional<QByteArray> tagged = WithAsfTags(header_, tags_);
    // The data is already in place behind shift_, so a header of another size would leave a gap or
    // overwrite the first packet.
    if (!tagged || tagged->size() != header_.size() + shift_) {
        return WriteFailure(texts::kMuxerHeaderResized);
    }
    IoStatus status = file_->WriteAt(0, *tagged);
    if (status.ok()) {
        status = file_->Sync();
    }
    if (status.ok()) {
        status = file_->Close();
    }
    if (!status.ok()) {
        return Failed(status);
    }
    file_.reset();
    finished_ = true;
    return {};
}

void TaggedAsfOutput::Discard() {
    // Discarding follows a failure already reported; a part left behind is a temporary name
    // that nothing reads.
    if (file_) {
        static_cast<void>(file_->Close());
        file_.reset();
    }
    if (!path_.isEmpty()) {
        static_cast<void>(files_.RemoveFile(path_));
        // With the path cleared, a second call, such as the destructor's, does nothing.
        path_.clear();
    }
}

}  // namespace orvane
