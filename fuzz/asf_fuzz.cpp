#include <cstddef>
#include <cstdint>

#include "asf/asf_meta.h"
#include "asf/asf_parse_error.h"

// Any bytes may arrive as a file: the reader must answer with fstate 0, properties, or a
// parse error, and never read outside its buffers, crash or hang.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    orvane::ASFMeta meta;
    try {
        meta.ASFFromBytes(QByteArrayView(reinterpret_cast<const char*>(data),
                                         static_cast<qsizetype>(size)));
    } catch (const orvane::AsfParseError&) {
        // A malformed header is one of the expected answers.
    }
    QStringList prms;
    meta.RetvParamsByName(QStringLiteral("StreamType"), prms);
    QString name;
    meta.RetvParam(0, name);
    return 0;
}
