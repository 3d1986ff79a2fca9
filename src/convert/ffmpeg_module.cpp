#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include "convert/conversion_preview.h"
#include "convert/ffmpeg_conversion.h"
#include "convert/wma_conversion.h"
#include "platform/texts.h"

namespace orvane {

namespace {

struct LoadedModule {
    const FfmpegFunctions* functions = nullptr;
    QString error;  // why there are none
};

// Installed beside the program first, then where this build made it.
QStringList ModulePlaces() {
    QStringList places;
    if (QCoreApplication::instance()) {
        places.append(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/" ORVANE_FFMPEG_FROM_BIN "/" ORVANE_FFMPEG_NAME));
    }
    places.append(QStringLiteral(ORVANE_FFMPEG_BUILT));
    return places;
}

LoadedModule Load() {
    const QStringList places = ModulePlaces();
    QStringList errors;
    for (const QString& place : places) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        // Never unloaded: conversions may run until the program ends.
        QLibrary library(place);
        if (const auto entry = reinterpret_cast<FfmpegEntry>(library.resolve(kFfmpegEntry))) {
            return {entry(), {}};
        }
        errors.append(library.errorString());
    }
    return {nullptr, errors.isEmpty()
                         ? texts::kFfmpegModuleMissing.arg(places.join(QStringLiteral(", ")))
                         : texts::kFfmpegModuleUnloadable.arg(errors.join(QStringLiteral("; ")))};
}

const LoadedModule& Module() {
    static const LoadedModule module = Load();
    return module;
}

}  // namespace

ConvertStatus ConvertToWma(const QString& source, const QString& target,
                           const ConversionOptions& options, const std::atomic<bool>& cancel) {
    if (const FfmpegFunctions* module = Module().functions) {
        return module->convertToWma(source, target, options, cancel);
    }
    return ConvertStatus::Failure(ConvertStatus::Code::Failed, Module().error);
}

ConvertStatus ReadConvertibleTags(const QString& path, AudioTags& tags) {
    if (const FfmpegFunctions* module = Module().functions) {
        return module->readConvertibleTags(path, tags);
    }
    return ConvertStatus::Failure(ConvertStatus::Code::Undecodable, Module().error);
}

}  // namespace orvane
