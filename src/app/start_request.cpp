/*
 * Maps the command line to one request, and that request to the text to print. The first option
 * recognised wins, so "--version --help" gives Version; other arguments are passed over.
 */
#include "app/start_request.h"

#include "app/app_texts.h"
#include "platform/version_information.h"

namespace orvane {

StartRequest ReadStartRequest(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        if (argument == u"--") {
            break;
        }
        if (argument == u"--help" || argument == u"-h") {
            return StartRequest::Help;
        }
        if (argument == u"--version") {
            return StartRequest::Version;
        }
    }
    return StartRequest::OpenWindow;
}

QString StartAnswer(StartRequest request) {
    switch (request) {
        case StartRequest::Help:
            return texts::kAppHelp;
        case StartRequest::Version:
            return texts::kAppVersion.arg(QStringLiteral(ORVANE_VERSION_TEXT)) + VersionDetails();
        case StartRequest::OpenWindow:
            break;
    }
    // OpenWindow has nothing to print, so its answer is a null string.
    return {};
}

}  // namespace orvane
