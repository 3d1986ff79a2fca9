#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "asf/asf_property.h"
#include "platform/file_system.h"

namespace orvane {

class AsfSource;

// Reads the header of one Windows Media (ASF) file into an ordered list of name/value texts:
// file properties, streams, the content description, every extended content descriptor and
// the stream bit rates, plus an estimated play length "CalcDuration" in 100-ns ticks. Reads
// only. One object serves any number of files in turn; each call describes its file alone.
class ASFMeta {
public:
    ASFMeta();

    // Reads the file at `path` and replaces the property list. A file that cannot be opened,
    // is not ASF or is shorter than its header plus the first data packet leaves fstate 0
    // and no properties. Throws AsfParseError for a header that cannot be walked; the
    // properties read before the error stay, and the file is closed either way.
    void ASF(const QString& path);
    // The same read over the bytes of a whole file held in memory (for fuzzing).
    void ASFFromBytes(QByteArrayView fileBytes);

    // 1 when the last read found an ASF header and walked it, else 0.
    quint8 fstate = 0;
    // A failure when the last file read could not be opened (or is no regular file) or a read
    // of it failed: then fstate 0 says nothing about its content.
    IoStatus readStatus;

    // Replaces `prms` with the properties whose names contain `ptemplate` (letter case
    // ignored; "" matches all), flat: name, value, name, value... in list order, or with two
    // empty texts when none matches. Returns the number of matches.
    qint32 RetvParamsByName(const QString& ptemplate, QStringList& prms) const;
    // The value of the property at `index` (from 0), setting `pname` to its name; for any
    // other index a text holding one NUL character, `pname` untouched.
    QString RetvParam(qint32 index, QString& pname) const;

    const AsfProperties& Properties() const { return properties_; }

private:
    void Read(AsfSource& source);

    AsfProperties properties_;
};

}  // namespace orvane
