/*
 * Hands the loading program a table of the module's two conversion functions through one exported
 * symbol with an unmangled name.
 */
#include "convert/ffmpeg_conversion.h"

extern "C" __attribute__((visibility("default"))) const orvane::FfmpegFunctions*
orvane_ffmpeg_functions() {
    static const orvane::FfmpegFunctions functions{&orvane::ffmpeg::ConvertToWma,
                                                   &orvane::ffmpeg::ReadConvertibleTags};
    return &functions;
}
