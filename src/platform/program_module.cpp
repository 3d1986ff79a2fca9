#include "platform/program_module.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "platform/platform_texts.h"

namespace orvane {

LoadedModule LoadProgramModule(const QString& fromProgram, const QString& built,
                               const char* entry) {
    LoadedModule module;
    if (QCoreApplication::instance()) {
        module.places.append(QCoreApplication::applicationDirPath() + u'/' + fromProgram);
    }
    module.places.append(built);
    for (const QString& place : std::as_const(module.places)) {
        if (!QFileInfo::exists(place)) {
            continue;
        }
        QLibrary library(place);
        if ((module.entry = library.resolve(entry))) {
            return module;
        }
        module.errors.append(library.errorString());
    }
    return module;
}

QString LoadedModule::Failure(const QString& missing, const QString& unloadable) const {
    return errors.isEmpty() ? missing.arg(places.join(texts::kListSeparator.toString()))
                            : unloadable.arg(errors.join(QStringLiteral("; ")));
}

}  // namespace orvane
