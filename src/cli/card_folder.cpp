/*
 * Settles which card folder a command works on. A folder given by option is decisive: if it holds
 * no library, the search of the volumes is not tried instead.
 */
#include "cli/card_folder.h"

#include <QDir>

#include "cli/cli_texts.h"
#include "library/card_detection.h"
#include "library/card_layout.h"
#include "platform/file_system.h"
#include "platform/host.h"

namespace orvane::cli {

namespace {

// A folder that bears the library file's name does not count.
bool HoldsLibrary(FileSystem& fileSystem, const QString& cardFolder) {
    const std::optional<FileInfo> info = fileSystem.Stat(CardLibraryPath(cardFolder));
    return info && !info->isFolder;
}

std::optional<QString> CardFolderFromOption(CliContext& context) {
    QString folder = QDir::cleanPath(QDir(context.cardOption).absolutePath());
    // cleanPath drops a closing slash except on a root such as "/", hence the test.
    if (!folder.endsWith(u'/')) {
        folder += u'/';
    }
    // The folder as given wins over the one below it: "/media/a/" is tried before
    // "/media/a/PRIVATE/DOCOMO/MMFILE/".
    for (const QString& candidate : {folder, CardFolderOf(folder)}) {
        if (HoldsLibrary(context.fileSystem, candidate)) {
            return candidate;
        }
    }
    context.err << texts::kCliNoLibraryIn.arg(context.cardOption);
    return std::nullopt;
}

}  // namespace

std::optional<QString> ResolveCardFolder(CliContext& context) {
    if (!context.cardOption.isEmpty()) {
        return CardFolderFromOption(context);
    }
    SilentHost host;
    QString cardFolder;
    if (DetectPhoneCard(context.volumes, context.fileSystem, host, cardFolder)) {
        return cardFolder;
    }
    context.err << texts::kCliNoCardFound;
    return std::nullopt;
}

}  // namespace orvane::cli
