/*
 * Keeps one table that ties each kind of finding to its script name, its heading and whether it is
 * information, and answers questions about kinds from it. AllFindingKinds takes its order from the
 * rows, so moving a row changes the order it gives.
 */
#include "check/finding.h"

#include "check/check_texts.h"

namespace orvane {

namespace {

struct KindText {
    FindingKind kind;
    const char* name;  // for scripts (--json), so not a text to translate
    TrText title;
    bool information;
};

// A new FindingKind needs a row here: without one AllFindingKinds leaves it out, and TextOf falls
// back to the first row, which would show it as damage.
const KindText kKinds[] = {
    {FindingKind::DamagedLibrary, "damaged-library", texts::kFindingsDamagedLibrary, false},
    {FindingKind::PendingJournal, "pending-journal", texts::kFindingsPendingJournal, false},
    {FindingKind::UnusualHeader, "unusual-header", texts::kFindingsUnusualHeader, true},
    {FindingKind::TemporaryFile, "temporary-file", texts::kFindingsTemporaryFile, false},
    {FindingKind::UnfinishedSession, "unfinished-session", texts::kFindingsUnfinishedSession,
     false},
    {FindingKind::KeyCounter, "key-counter", texts::kFindingsKeyCounter, false},
    {FindingKind::DanglingRecord, "dangling-record", texts::kFindingsDanglingRecord, false},
    {FindingKind::BrokenReference, "broken-reference", texts::kFindingsBrokenReference, false},
    {FindingKind::UnusedRecord, "unused-record", texts::kFindingsUnusedRecord, false},
    {FindingKind::OrphanFile, "orphan-file", texts::kFindingsOrphanFile, false},
    {FindingKind::UnimportableFile, "unimportable-file", texts::kFindingsUnimportableFile, true},
    {FindingKind::DuplicateSongs, "duplicate-songs", texts::kFindingsDuplicateSongs, true},
};

const KindText& TextOf(FindingKind kind) {
    for (const KindText& text : kKinds) {
        if (text.kind == kind) {
            return text;
        }
    }
    return kKinds[0];
}

}  // namespace

const QList<FindingKind>& AllFindingKinds() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const QList<FindingKind> kinds = [] {
        QList<FindingKind> all;
        for (const KindText& text : kKinds) {
            all.append(text.kind);
        }
        return all;
    }();
    return kinds;
}

QString FindingKindName(FindingKind kind) {
    return QString::fromLatin1(TextOf(kind).name);
}

QString FindingKindTitle(FindingKind kind) {
    return TextOf(kind).title;
}

bool IsInformation(FindingKind kind) {
    return TextOf(kind).information;
}

int CardCheck::Problems() const {
    int problems = 0;
    for (const Finding& finding : findings) {
        // Two orphan files and one group of duplicate songs count as 2.
        problems += IsInformation(finding.kind) ? 0 : 1;
    }
    return problems;
}

QString CardRelativePath(const QString& cardFolder, const QString& hostPath) {
    // Cuts off just the folder's own length, so cardFolder must end in a slash for the result to
    // start without one: "/card/" and "/card/WM/One.wma" give "WM/One.wma". A path that does not
    // start with the folder comes back whole.
    return hostPath.startsWith(cardFolder) ? hostPath.mid(cardFolder.size()) : hostPath;
}

}  // namespace orvane
