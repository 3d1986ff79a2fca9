/*
 * Builds captions that show a long operation's percentage, and restores the plain caption from a
 * destructor.
 */
#include "library/progress_caption.h"

#include "platform/app_texts.h"
#include "platform/host.h"
#include "platform/numbers.h"

namespace orvane {

QString ProgressCaption(const QString& label, const QString& percent) {
    // One arg() call fills all three places in a single pass, so a label containing "%3" stays as
    // it is.
    return QStringLiteral("%1 [%2 - %3%]").arg(kAppCaption, label, percent);
}

QString ProgressCaption(const QString& label, int percent) {
    return ProgressCaption(label, QString::number(percent));
}

int TruncatedPercent(qint64 done, qint64 total) {
    return TruncToInt32(static_cast<double>(done) / total * 100);
}

PlainCaptionOnExit::~PlainCaptionOnExit() {
    host_.SetCaption(kAppCaption);
}

}  // namespace orvane
