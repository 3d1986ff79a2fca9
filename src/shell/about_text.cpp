#include "shell/about_text.h"

namespace orvane {

QString AboutText() {
    return QStringLiteral(
               "Docomo Orvane - music syncronization client for Docomo Sharp phones.\r\n\r\n"
               "                  'Sets you free from WMP and MTP'\r\n\r\n"
               "                           Version: ") +
           QStringLiteral(ORVANE_VERSION_TEXT) + QStringLiteral(" (beta 3)");
}

}  // namespace orvane
