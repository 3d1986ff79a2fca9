/*
 * Turns FFmpeg's error codes into text and adds the last error message it logged on the thread. A
 * thread-local pointer names the string of the innermost living FfmpegErrorLog, and one
 * process-wide callback writes there. Each log saves the outer pointer and restores it when
 * destroyed, so logs must end in reverse order on the thread that made them.
 */
#include "convert/ffmpeg_support.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "convert/convert_texts.h"

namespace orvane {

namespace {

thread_local QString* tErrorLog = nullptr;

void LogCallback(void* object, int level, const char* format, va_list arguments) {
    if (tErrorLog == nullptr) {
        av_log_default_callback(object, level, format, arguments);
        return;
    }
    if (level > AV_LOG_ERROR) {
        return;
    }
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    const QString text = QString::fromUtf8(line).trimmed();
    // A blank line must not wipe out the reason logged just before it.
    if (!text.isEmpty()) {
        *tErrorLog = text;
    }
}

}  // namespace

QString FfmpegErrorText(int error) {
    char text[AV_ERROR_MAX_STRING_SIZE];
    if (av_strerror(error, text, sizeof text) < 0) {
        return texts::kFfmpegError.arg(error);
    }
    return QString::fromUtf8(text);
}

FfmpegErrorLog::FfmpegErrorLog() : outer_(tErrorLog) {
    static std::once_flag installed;
    std::call_once(installed, [] { av_log_set_callback(LogCallback); });
    tErrorLog = &last_;
}

FfmpegErrorLog::~FfmpegErrorLog() {
    tErrorLog = outer_;
}

QString FfmpegErrorLog::Reason(int error) const {
    const QString text = FfmpegErrorText(error);
    if (last_.isEmpty() || last_ == text) {
        return text;
    }
    return text + QStringLiteral(" (") + last_ + u')';
}

}  // namespace orvane
