/*
 * Copies or moves libraries into the backups folder under dated names and prunes the old copies.
 * Keep and KeepUnsaved both create the folder, build a base name from the clock and let NewPath
 * make it unique; only Keep prunes afterwards. Age is read back from the names, not from file
 * times, so the names NewPath builds and the way AgeOf cuts them must change together.
 */
#include "library/library_backups.h"

#include <algorithm>

#include "library/card_layout.h"
#include "library/library_files.h"
#include "platform/clock.h"
#include "platform/folder_path.h"

namespace orvane {

namespace {

constexpr int kBackupsKept = 10;
const QString kPrefix = QStringLiteral("ldb-");
const QString kSuffix = QStringLiteral(".db");
const QString kUnsaved = QStringLiteral("-unsaved");
// Fixed width, largest unit first: comparing two dates as text orders them in time, and AgeOf can
// cut the date out by this length.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");

// A backup's place in time: its date, then its number within that second.
std::pair<QString, int> AgeOf(const QString& name) {
    const QString stem = name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const QString date = stem.left(kDateFormat.size());
    // "ldb-<date>-12.db" gives 12 and a name without a number gives 0, so the first of a second
    // sorts before "-2". As a number, 10 also sorts after 2.
    return {date, stem.mid(date.size() + 1).toInt()};
}

}  // namespace

LibraryBackups::LibraryBackups(FileSystem& fileSystem, const Clock& clock, QString folder)
    : fileSystem_(fileSystem), clock_(clock), folder_(std::move(folder)) {}

QString LibraryBackups::NewPath(const QString& base) {
    // Above every number of that second ever used and still there, so that a new backup
    // never sorts before one the rotation keeps.
    int highest = 0;
    for (const FolderEntry& entry :
         fileSystem_.ListFolder(folder_).value_or(QList<FolderEntry>{})) {
        // A journal left without its library also takes the name, because SQLite would apply it to
        // a new library placed beside it.
        if (entry.name == base + kSuffix || entry.name == base + kSuffix + kJournalSuffix) {
            highest = std::max(highest, 1);
        } else if (entry.name.startsWith(base + u'-') && entry.name.endsWith(kSuffix)) {
            bool number = false;
            const int n =
                entry.name
                    .mid(base.size() + 1, entry.name.size() - base.size() - 1 - kSuffix.size())
                    .toInt(&number);
            // For a plain base, "-unsaved" names get this far too; "unsaved" is no number, so they
            // are passed over.
            if (number) {
                highest = std::max(highest, n);
            }
        }
    }
    // The unnumbered name counts as 1, so the next is "-2". Gaps are not filled: with only "-3"
    // left the new one is "-4".
    const QString name = highest == 0 ? base : base + u'-' + QString::number(highest + 1);
    return folder_ + u'/' + name + kSuffix;
}

IoStatus LibraryBackups::Keep(const QString& library) {
    if (const IoStatus made = CreateFolderPath(fileSystem_, folder_, QStringLiteral("/"));
        !made.ok()) {
        return made;
    }
    const QString target = NewPath(kPrefix + clock_.Now().toString(kDateFormat));
    const IoStatus copied = fileSystem_.CopyFile(library, target, {});
    // Pruning waits for a good copy, so that a failed one costs no older backup.
    if (copied.ok()) {
        RemoveOldest();
    }
    return copied;
}

IoStatus LibraryBackups::KeepUnsaved(const QString& workingCopy, QString& keptAs) {
    if (const IoStatus made = CreateFolderPath(fileSystem_, folder_, QStringLiteral("/"));
        !made.ok()) {
        return made;
    }
    // Set before the move, so it holds a path even when the move fails; the returned status
    // decides whether a library is there.
    keptAs = NewPath(kPrefix + clock_.Now().toString(kDateFormat) + kUnsaved);
    return MoveLibraryFiles(fileSystem_, workingCopy, keptAs);
}

void LibraryBackups::RemoveOldest() {
    QStringList names;
    for (const FolderEntry& entry :
         fileSystem_.ListFolder(folder_).value_or(QList<FolderEntry>{})) {
        if (entry.kind == FolderEntry::Kind::File && entry.name.startsWith(kPrefix) &&
            entry.name.endsWith(kSuffix) && !entry.name.contains(kUnsaved)) {
            names.append(entry.name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return AgeOf(a) < AgeOf(b); });
    // With 12 names sorted oldest first, indexes 0 and 1 are removed; with 10 or fewer the loop
    // does not run.
    for (qsizetype i = 0; i + kBackupsKept < names.size(); ++i) {
        // An old backup that stays is only one more kept; the next write-back tries again.
        static_cast<void>(fileSystem_.RemoveFile(folder_ + u'/' + names[i]));
    }
}

}  // namespace orvane
