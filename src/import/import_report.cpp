#include "import/import_report.h"

#include "asf/asf_meta.h"
#include "platform/leading_number.h"
#include "platform/text.h"

namespace orvane {

namespace {

const QString kNotWma9 = QStringLiteral("not a WMA 9 file: ");

// The Windows Media formats the phone does not play, by their format tag.
QString FormatName(double formatTag) {
    if (formatTag == 0x160) {
        return QStringLiteral("Windows Media Audio 1");
    }
    if (formatTag == 0x162) {
        return QStringLiteral("Windows Media Audio 9 Professional");
    }
    if (formatTag == 0x163) {
        return QStringLiteral("Windows Media Audio 9 Lossless");
    }
    if (formatTag == 0x00A) {
        return QStringLiteral("Windows Media Audio 9 Voice");
    }
    return QStringLiteral("audio format 0x%1")
        .arg(static_cast<qint64>(formatTag) & 0xFFFF, 4, 16, QLatin1Char('0'));
}

}  // namespace

QString NotAcceptedReason(const ASFMeta& meta) {
    if (meta.fstate != 1) {
        return kNotWma9 + QStringLiteral("it has no Windows Media header");
    }
    QStringList found;
    const qint32 streams = meta.RetvParamsByName(QStringLiteral("StreamType"), found);
    if (streams != 1) {
        return kNotWma9 +
               QStringLiteral("it has %1; the phone plays files with one audio stream")
                   .arg(Counted(streams, QStringLiteral("stream"), QStringLiteral("streams")));
    }
    if (found[1] != u"Audio") {
        return kNotWma9 + QStringLiteral("its stream is not audio");
    }
    meta.RetvParamsByName(QStringLiteral("FormatTag"), found);
    return kNotWma9 + FormatName(LeadingNumber(found[1]));
}

QString UnreadableHeaderReason(const QString& why) {
    return QStringLiteral("header could not be read: ") + why;
}

QString TooLargeReason() {
    return QStringLiteral("too large: the library records files below 2 GiB");
}

QString AlreadyInLibraryReason() {
    return QStringLiteral("already in the library");
}

QString CopyFailedReason(const QString& why) {
    return QStringLiteral("could not be copied: ") + why;
}

QStringList ImportReportLines(const ImportReport& report) {
    QStringList lines;
    for (const ImportNote& note : report.notImported) {
        lines.append(note.path + QStringLiteral(": ") + note.reason);
    }
    return lines;
}

QString ImportReportSummary(const ImportReport& report) {
    QStringList parts;
    if (report.skipped > 0) {
        parts.append(QStringLiteral("%1 skipped").arg(report.skipped));
    }
    if (report.alreadyInLibrary > 0) {
        parts.append(QStringLiteral("%1 already in the library").arg(report.alreadyInLibrary));
    }
    if (report.failedToCopy > 0) {
        parts.append(QStringLiteral("%1 could not be copied").arg(report.failedToCopy));
    }
    const qsizetype total = report.notImported.size();
    return QStringLiteral("%1 %2 not imported: %3.")
        .arg(Counted(total, QStringLiteral("file"), QStringLiteral("files")),
             total == 1 ? QStringLiteral("was") : QStringLiteral("were"), parts.join(u", "));
}

}  // namespace orvane
