/*
 * Joins the about text, the version and the release text.
 */
#include "shell/about_text.h"

#include "platform/texts.h"

namespace orvane {

QString AboutText() {
    return texts::kAboutText + QStringLiteral(ORVANE_VERSION_TEXT) + texts::kAboutRelease;
}

}  // namespace orvane
