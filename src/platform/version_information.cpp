/*
 * Turns the build's version macros into one record and formats it as the text of --version.
 */
#include "platform/version_information.h"

#include "platform/platform_texts.h"

namespace orvane {

VersionInformation ProgramVersionInformation() {
    return {QStringLiteral(ORVANE_PRODUCT_NAME), QStringLiteral(ORVANE_INTERNAL_NAME),
            QStringLiteral(ORVANE_FILE_VERSION), QStringLiteral(ORVANE_NUMERIC_VERSION)};
}

QString VersionDetails() {
    const VersionInformation info = ProgramVersionInformation();
    // The order of the arguments binds them to %1 to %4, so every translation must keep those
    // numbers.
    return texts::kVersionDetails.arg(info.productName, info.fileVersion, info.numericVersion,
                                      info.internalName);
}

}  // namespace orvane
