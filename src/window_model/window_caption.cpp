/*
 * Builds the window's caption, either the plain application name or that name with the running
 * operation's label and percentage.
 */
#include "window_model/window_caption.h"

#include "platform/platform_texts.h"
#include "window_model/window_model_texts.h"

namespace orvane {

QString WindowCaption() {
    return texts::kAppCaption;
}

QString WindowCaption(const Progress& progress) {
    return texts::kCaptionWithProgress.arg(texts::kAppCaption, progress.label,
                                           PercentText(progress));
}

}  // namespace orvane
