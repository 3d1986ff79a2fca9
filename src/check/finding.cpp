#include "check/finding.h"

namespace orvane {

namespace {

struct KindText {
    FindingKind kind;
    const char* name;
    const char* title;
    bool information;
};

const KindText kKinds[] = {
    {FindingKind::DamagedLibrary, "damaged-library", "The library file is damaged", false},
    {FindingKind::PendingJournal, "pending-journal", "An unfinished change lies beside the library",
     false},
    {FindingKind::UnusualHeader, "unusual-header",
     "The library file is laid out unlike the phone's", true},
    {FindingKind::TemporaryFile, "temporary-file", "Temporary files left by Orvane", false},
    {FindingKind::KeyCounter, "key-counter", "The key counter is wrong", false},
    {FindingKind::DanglingRecord, "dangling-record", "Songs whose file is missing", false},
    {FindingKind::BrokenReference, "broken-reference", "Records that name a missing record", false},
    {FindingKind::UnusedRecord, "unused-record", "Records that nothing uses", false},
    {FindingKind::OrphanFile, "orphan-file", "Song files the library does not list", false},
    {FindingKind::UnimportableFile, "unimportable-file",
     "Files the library does not list that cannot be imported", true},
    {FindingKind::DuplicateSongs, "duplicate-songs", "Songs listed more than once", true},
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
    return QString::fromLatin1(TextOf(kind).title);
}

bool IsInformation(FindingKind kind) {
    return TextOf(kind).information;
}

int CardCheck::Problems() const {
    int problems = 0;
    for (const Finding& finding : findings) {
        problems += IsInformation(finding.kind) ? 0 : 1;
    }
    return problems;
}

QString CardRelativePath(const QString& cardFolder, const QString& hostPath) {
    return hostPath.startsWith(cardFolder) ? hostPath.mid(cardFolder.size()) : hostPath;
}

}  // namespace orvane
