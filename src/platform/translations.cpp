/*
 * Finds the program's catalogue files and installs them as translators on the running application.
 * Two searches go through the same folders, English first and then the locale's languages, and the
 * order matters because Qt asks the translator installed last first. The translators are children
 * of the application, and that child list is also how a later call knows what is already
 * installed.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <memory>

namespace orvane {

namespace {

const QString kCatalogue = QStringLiteral("orvane");

bool IsInstalled(const QString& file) {
    const QList<QTranslator*> installed =
        QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    return std::any_of(installed.begin(), installed.end(), [&file](const QTranslator* translator) {
        return translator->filePath() == file;
    });
}

// Installs the first catalogue that `load` finds in `folders`, unless it is installed already.
void InstallFirst(const QStringList& folders,
                  const std::function<bool(QTranslator&, const QString&)>& load,
                  QStringList& installed) {
    for (const QString& folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        // A file that loads but holds no texts counts as missing, so the next folder gets its
        // turn.
        if (!load(*translator, folder) || translator->isEmpty()) {
            continue;
        }
        // For an English locale the second search can find orvane_en again; it is then neither
        // installed nor listed twice, and the search still ends here.
        if (!IsInstalled(translator->filePath())) {
            translator->setParent(QCoreApplication::instance());
            QCoreApplication::installTranslator(translator.get());
            // The application has been the parent since setParent(), so release() only ends the
            // unique_ptr's claim.
            installed.append(translator.release()->filePath());
        }
        return;
    }
}

}  // namespace

QStringList InstallTranslations(const QLocale& locale, const QStringList& folders) {
    QStringList installed;
    InstallFirst(
        folders,
        [](QTranslator& translator, const QString& folder) {
            return translator.load(kCatalogue + QStringLiteral("_en"), folder);
        },
        installed);
    InstallFirst(
        folders,
        [&locale](QTranslator& translator, const QString& folder) {
            return translator.load(locale, kCatalogue, QStringLiteral("_"), folder);
        },
        installed);
    return installed;
}

QStringList InstallUserTranslations() {
    return InstallTranslations(QLocale::system(), {QCoreApplication::applicationDirPath() + u'/' +
                                                       QStringLiteral(ORVANE_TRANSLATIONS_FROM_BIN),
                                                   QStringLiteral(ORVANE_TRANSLATIONS_BUILT)});
}

}  // namespace orvane
