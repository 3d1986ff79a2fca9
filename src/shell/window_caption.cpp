#include "shell/window_caption.h"

#include "platform/app_texts.h"

namespace orvane {

QString WindowCaption() {
    return kAppCaption;
}

QString WindowCaption(const Progress& progress) {
    return QStringLiteral("%1 [%2 - %3%]").arg(kAppCaption, progress.label, PercentText(progress));
}

}  // namespace orvane
