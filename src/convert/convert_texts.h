/*
 * Holds the message templates of the conversions, each a constant that pairs a translation context
 * with its English source text. The places %1, %2 and %3 are filled in when a message is made, so
 * a translation has to keep them. Texts that begin in lower case are worded as a reason to stand
 * inside a longer message.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the conversions, marked for translation in the context "convert".
namespace orvane::texts {

// The macro marks the text for Qt's lupdate and yields it unchanged. The context is therefore
// written twice, and both must agree.
inline constexpr TrText kFfmpegError{"convert", QT_TRANSLATE_NOOP("convert", "error %1")};
inline constexpr TrText kOutOfMemory{
    "convert", QT_TRANSLATE_NOOP("convert", "Could not write \"%1\": out of memory")};
inline constexpr TrText kCouldNotWriteQuoted{
    "convert", QT_TRANSLATE_NOOP("convert", "Could not write \"%1\": %2")};
inline constexpr TrText kUnexpectedMuxerHeader{
    "convert", QT_TRANSLATE_NOOP("convert", "the ASF muxer wrote a header of an unexpected form")};
inline constexpr TrText kMuxerHeaderResized{
    "convert", QT_TRANSLATE_NOOP("convert", "the ASF muxer changed the size of its header")};
// For a file that cannot be opened: %1 is its path, %2 FFmpeg's reason. Trouble after opening uses
// kCouldNotDecode.
inline constexpr TrText kNotAudio{
    "convert", QT_TRANSLATE_NOOP("convert", "Could not read \"%1\" as audio: %2")};
// Used when no audio stream is found, and when decoding ends with neither a frame nor an error.
inline constexpr TrText kNoAudio{"convert", QT_TRANSLATE_NOOP("convert", "\"%1\" holds no audio.")};
inline constexpr TrText kFfmpegModuleMissing{
    "convert", QT_TRANSLATE_NOOP("convert",
                                 "Music cannot be converted here: Orvane's FFmpeg module is not "
                                 "installed (looked for %1).")};
inline constexpr TrText kFfmpegModuleUnloadable{
    "convert",
    QT_TRANSLATE_NOOP("convert",
                      "Music cannot be converted here: Orvane's FFmpeg module did not load: %1")};
inline constexpr TrText kNoWmaEncoder{
    "convert", QT_TRANSLATE_NOOP("convert", "FFmpeg here has no Windows Media Audio 2 encoder")};
inline constexpr TrText kNoWmaDecoder{
    "convert", QT_TRANSLATE_NOOP("convert", "FFmpeg here has no Windows Media Audio 2 decoder")};
inline constexpr TrText kTargetTaken{
    "convert", QT_TRANSLATE_NOOP("convert", "a file of that name is there already")};
inline constexpr TrText kNotWma2{
    "convert", QT_TRANSLATE_NOOP("convert", "the written file is no Windows Media Audio 2 file")};
inline constexpr TrText kCouldNotDecode{
    "convert", QT_TRANSLATE_NOOP("convert", "Could not decode \"%1\": %2")};
inline constexpr TrText kCouldNotConvert{
    "convert", QT_TRANSLATE_NOOP("convert", "Could not convert \"%1\" to \"%2\": %3")};
inline constexpr TrText kConversionCancelled{
    "convert", QT_TRANSLATE_NOOP("convert", "The conversion of \"%1\" was cancelled.")};

}  // namespace orvane::texts
