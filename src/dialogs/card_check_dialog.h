#pragma once

#include <QDialog>

#include "check/finding.h"
#include "settings/default_names.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace orvane {

class LibrarySession;
class Prompt;
class RandomSource;
struct RepairReport;

// "Check card": what a check found on the card, grouped by kind with their counts, and a
// Repair button. Repairing asks first (No is the default), then runs with its progress in the
// dialog while the window goes on drawing, and shows what it did and what is left.
class CardCheckDialog : public QDialog {
    Q_OBJECT

public:
    CardCheckDialog(LibrarySession& session, Prompt& prompt, const CardCheck& check,
                    const DefaultNames& defaults, RandomSource& random, QWidget* owner = nullptr);

    // What the Repair button runs.
    void Repair();

    // Not while a repair runs.
    void reject() override;

private:
    void AddFindings(const CardCheck& check);
    void ShowCheck(const CardCheck& check);
    void ShowReport(const RepairReport& report);

    LibrarySession& session_;
    Prompt& prompt_;
    CardCheck check_;
    DefaultNames defaults_;
    RandomSource& random_;
    bool repairing_ = false;
    QLabel* summary_;
    QTreeWidget* findings_;
    QProgressBar* progress_;
    QPushButton* repairButton_;
    QPushButton* closeButton_;
};

}  // namespace orvane
