/*
 * Holds the English source texts of the ASF reader's messages as compile-time constants.
 * QT_TRANSLATE_NOOP only marks a literal for Qt's translation tools and leaves it as it is, so the
 * translated text must be looked up when a message is made. The context and the English text
 * together identify a translation: rewording a literal here detaches it from the translations made
 * so far.
 */
#pragma once

#include "platform/tr_text.h"

// The texts of the ASF reader, marked for translation in the context "asf".
namespace orvane::texts {

// Reading ASF headers.
inline constexpr TrText kMalformedAsf{"asf", QT_TRANSLATE_NOOP("asf", "Malformed ASF header: %1")};
// Why a file is not one the phone plays, after "not a WMA 9 file: ".
inline constexpr TrText kNoWindowsMediaHeader{
    "asf", QT_TRANSLATE_NOOP("asf", "it has no Windows Media header")};
// The N form marks a text that depends on a count. Qt puts the count in place of %n and picks the
// plural form of the language by it, which a plain %1 cannot do.
inline constexpr TrCountedText kStreamCount{
    "asf",
    QT_TRANSLATE_N_NOOP("asf", "it has %n stream(s); the phone plays files with one audio stream")};
inline constexpr TrText kStreamNotAudio{"asf",
                                        QT_TRANSLATE_NOOP("asf", "its one stream is not audio")};
inline constexpr TrText kNoAudioFormat{"asf",
                                       QT_TRANSLATE_NOOP("asf", "its audio format is not given")};
// Takes the name of a format as a phrase without an article or a full stop: with kFormatWma1 it
// reads "it is in Windows Media Audio 1".
inline constexpr TrText kAudioFormatIs{"asf", QT_TRANSLATE_NOOP("asf", "it is in %1")};
inline constexpr TrText kFormatWma1{"asf", QT_TRANSLATE_NOOP("asf", "Windows Media Audio 1")};
inline constexpr TrText kFormatWmaPro{
    "asf", QT_TRANSLATE_NOOP("asf", "Windows Media Audio 9 Professional")};
inline constexpr TrText kFormatWmaLossless{
    "asf", QT_TRANSLATE_NOOP("asf", "Windows Media Audio 9 Lossless")};
inline constexpr TrText kFormatWmaVoice{"asf",
                                        QT_TRANSLATE_NOOP("asf", "Windows Media Audio 9 Voice")};
// The text brings its own "0x", so the argument must be bare hexadecimal digits: "55" reads "audio
// format 0x55".
inline constexpr TrText kFormatOther{"asf", QT_TRANSLATE_NOOP("asf", "audio format 0x%1")};
inline constexpr TrText kAsfHeaderTooSmall{
    "asf", QT_TRANSLATE_NOOP("asf", "header size %1 is below its 30-byte preamble")};
inline constexpr TrText kAsfObjectCutOff{
    "asf",
    QT_TRANSLATE_NOOP("asf", "the object at file offset %1 is cut off by the end of the header")};
inline constexpr TrText kAsfObjectTooSmall{
    "asf",
    QT_TRANSLATE_NOOP(
        "asf", "the object at file offset %1 declares %2 bytes, below its 24-byte preamble")};
// Place %1 is the offset and %2 the size, as in kAsfObjectTooSmall. A translation may change their
// order in the sentence, but not their numbers.
inline constexpr TrText kAsfObjectTooLarge{
    "asf", QT_TRANSLATE_NOOP(
               "asf", "the object at file offset %1 (%2 bytes) runs past the end of the header")};
inline constexpr TrText kAsfFieldPastBody{
    "asf", QT_TRANSLATE_NOOP("asf", "%1: a field at offset %2 runs past its %3-byte body")};
inline constexpr TrText kAsfPacketCountTooLarge{
    "asf", QT_TRANSLATE_NOOP("asf", "DataPacketsCount %1 does not fit 32 bits")};
inline constexpr TrText kAsfPacketSizeOverflows{
    "asf", QT_TRANSLATE_NOOP("asf", "MaximumDataPacketSize less the packet overhead overflows")};
inline constexpr TrText kAsfPayloadOverflows{
    "asf", QT_TRANSLATE_NOOP("asf", "the payload size overflows")};
inline constexpr TrText kAsfNoBitrate{"asf", QT_TRANSLATE_NOOP("asf", "MaximumBitrate is 0")};
inline constexpr TrText kAsfDurationOverflows{"asf",
                                              QT_TRANSLATE_NOOP("asf", "CalcDuration overflows")};
inline constexpr TrText kAsfPaddingTooLarge{
    "asf", QT_TRANSLATE_NOOP("asf", "the first data packet's padding length is too large")};

}  // namespace orvane::texts
