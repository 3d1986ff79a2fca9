#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/error.h"

namespace orvane {

// What a card check can find. Problems are what a repair mends; information is told and left
// as it is.
enum class FindingKind {
    DamagedLibrary,
    PendingJournal,
    UnusualHeader,  // information
    TemporaryFile,
    UnfinishedSession,
    KeyCounter,
    DanglingRecord,
    BrokenReference,
    UnusedRecord,
    OrphanFile,
    UnimportableFile,  // information
    DuplicateSongs,    // information
};

// Every kind, in the order a check reports them.
const QList<FindingKind>& AllFindingKinds();
// A kind's name for scripts, e.g. "dangling-record"; stable.
QString FindingKindName(FindingKind kind);
// A heading for the findings of one kind, e.g. "Songs whose file is missing".
QString FindingKindTitle(FindingKind kind);
bool IsInformation(FindingKind kind);

// One thing found: what is wrong, the records and files it concerns, and what a repair does
// about it (for information, why it does nothing).
struct Finding {
    FindingKind kind = FindingKind::DamagedLibrary;
    QString what;
    QList<qint32> keys;
    QStringList paths;  // relative to the card folder, e.g. "WM/Nova/Blue/One_123.wma"
    QString fix;
};

// What a check found on one card, in the order of AllFindingKinds.
struct CardCheck {
    QString cardFolder;
    QList<Finding> findings;

    // The findings that are not information.
    int Problems() const;
};

// One thing a repair did, for the findings of one kind.
struct RepairStep {
    FindingKind kind = FindingKind::DamagedLibrary;
    QString done;
    QList<qint32> keys;
    QStringList paths;  // relative to the card folder
};

// A repair that cannot go on: the message says why and what is true now.
class RepairError : public Error {
public:
    using Error::Error;
};

// A card path relative to the card folder: "WM/…", "WM_SYSTEM/…".
QString CardRelativePath(const QString& cardFolder, const QString& hostPath);

}  // namespace orvane
