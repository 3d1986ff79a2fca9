/*
 * Joins the translated introduction, the build's version literal and the release suffix.
 */
#include "window_model/about_text.h"

#include "window_model/window_model_texts.h"

namespace orvane {

QString AboutText() {
    return texts::kAboutText + QStringLiteral(ORVANE_VERSION_TEXT) + texts::kAboutRelease;
}

}  // namespace orvane
