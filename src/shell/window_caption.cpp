/*
 * Gives the plain window caption, or one combining it with a progress's label and percent text.
 */
#include "shell/window_caption.h"

#include "platform/texts.h"

namespace orvane {

QString WindowCaption() {
    return texts::kAppCaption;
}

QString WindowCaption(const Progress& progress) {
    return texts::kCaptionWithProgress.arg(texts::kAppCaption, progress.label,
                                           PercentText(progress));
}

}  // namespace orvane
