/*
 * Forwards the two conversion calls to the FFmpeg module, which the first of them loads. The
 * outcome of the load, a function table or an error text, is kept for the life of the process. A
 * failed load is therefore not tried again, and later calls report the same error.
 */
#include "convert/conversion_preview.h"
#include "convert/convert_texts.h"
#include "convert/ffmpeg_conversion.h"
#include "convert/wma_conversion.h"
#include "platform/program_module.h"

namespace orvane {

namespace {

struct FfmpegModule {
    const FfmpegFunctions* functions = nullptr;
    QString error;  // why there are none
};

FfmpegModule Load() {
    const LoadedModule module = LoadProgramModule(
        QStringLiteral(ORVANE_FFMPEG_FROM_BIN), QStringLiteral(ORVANE_FFMPEG_BUILT), kFfmpegEntry);
    if (module.entry) {
        // The cast is unchecked: the real signature of the symbol must match FfmpegEntry.
        return {reinterpret_cast<FfmpegEntry>(module.entry)(), {}};
    }
    return {nullptr, module.Failure(texts::kFfmpegModuleMissing, texts::kFfmpegModuleUnloadable)};
}

const FfmpegModule& Module() {
    // Initialised once even when two threads convert at the same time: the second waits for the
    // first one's load.
    static const FfmpegModule module = Load();
    return module;
}

}  // namespace

ConvertStatus ConvertToWma(FileSystem& files, const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel,
                           ConvertedAudio* converted) {
    if (const FfmpegFunctions* module = Module().functions) {
        return module->convertToWma(files, source, target, options, cancel, converted);
    }
    return ConvertStatus::Failure(ConvertStatus::Code::Failed, Module().error);
}

ConvertStatus ReadConvertibleTags(const QString& path, AudioTags& tags) {
    if (const FfmpegFunctions* module = Module().functions) {
        return module->readConvertibleTags(path, tags);
    }
    return ConvertStatus::Failure(ConvertStatus::Code::Undecodable, Module().error);
}

}  // namespace orvane
