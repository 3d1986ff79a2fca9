/*
 * Shows the findings of a card check as a grouped tree and runs the repair from the same window.
 * ShowCheck fills the dialog at construction; Repair asks, runs RepairCard and passes its report
 * to ShowReport, which replaces the tree and the summary. check_ holds the findings the dialog
 * currently stands for and decides whether Repair is enabled; it changes only after a repair
 * without a failure. repairing_ bars a second repair and closing while one runs.
 */
#include "dialogs/card_check_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "check/card_repair.h"
#include "check/check_texts.h"
#include "dialogs/dialogs_texts.h"
#include "platform/platform_texts.h"
#include "platform/prompt.h"

namespace orvane {

namespace {

// Findings that are not problems: 5 findings with 2 problems leave 3 notes.
int Notes(const CardCheck& check) {
    return static_cast<int>(check.findings.size()) - check.Problems();
}

// Picks the sentence by which of the two counts is zero. With 2 problems and 3 notes, forCount(2)
// chooses the plural form for the problems, and the separately counted text for 3 notes fills %1.
QString Summary(const CardCheck& check) {
    if (check.findings.isEmpty()) {
        return texts::kCheckNothingWrong;
    }
    if (check.Problems() == 0) {
        return texts::kCheckNoProblem.forCount(Notes(check));
    }
    if (Notes(check) == 0) {
        return texts::kCheckFound.forCount(check.Problems());
    }
    return texts::kCheckFoundWithNotes.forCount(check.Problems())
        .arg(texts::kNoteCount.forCount(Notes(check)));
}

// What a repair leaves.
QString Left(const CardCheck& check) {
    const int notes = Notes(check);
    if (check.Problems() == 0) {
        // toString gives both branches of the conditional the same type.
        return notes == 0 ? texts::kCheckRepairedAll.toString()
                          : texts::kCheckRepairedAllWithNotes.forCount(notes);
    }
    if (notes == 0) {
        return texts::kCheckRepairedSome.forCount(check.Problems());
    }
    return texts::kCheckRepairedSomeWithNotes.forCount(check.Problems())
        .arg(texts::kNoteCount.forCount(notes));
}

// The tree owns the group, as its parent. The item is expanded after construction because that
// only takes effect once it belongs to a tree.
QTreeWidgetItem* AddGroup(QTreeWidget* tree, const QString& title, int count, bool information) {
    auto* group = new QTreeWidgetItem(
        tree,
        {(information ? texts::kCheckInformationGroup : texts::kCheckGroup).arg(title).arg(count)});
    group->setExpanded(true);
    return group;
}

}  // namespace

// The check and the default names are copied, but session, prompt and random are kept as
// references and must outlive the dialog.
CardCheckDialog::CardCheckDialog(LibrarySession& session, Prompt& prompt, const CardCheck& check,
                                 const DefaultNames& defaults, RandomSource& random, QWidget* owner)
    : QDialog(owner),
      session_(session),
      prompt_(prompt),
      check_(check),
      defaults_(defaults),
      random_(random) {
    setObjectName(QStringLiteral("cardCheck"));
    setWindowTitle(texts::kCheckTitle.arg(check.cardFolder));
    resize(720, 420);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("checkSummary"));
    summary_->setWordWrap(true);
    findings_ = new QTreeWidget(this);
    findings_->setObjectName(QStringLiteral("checkFindings"));
    findings_->setHeaderLabels({texts::kCheckColumnFound, texts::kCheckColumnRepair});
    findings_->header()->setSectionResizeMode(QHeaderView::Interactive);
    findings_->setColumnWidth(0, 440);
    findings_->setWordWrap(true);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("repairProgress"));
    progress_->hide();

    auto* buttons = new QDialogButtonBox(this);
    repairButton_ = buttons->addButton(texts::kCheckRepairButton, QDialogButtonBox::ActionRole);
    repairButton_->setObjectName(QStringLiteral("repairButton"));
    closeButton_ = buttons->addButton(QDialogButtonBox::Close);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    connect(repairButton_, &QPushButton::clicked, this, &CardCheckDialog::Repair);
    connect(closeButton_, &QPushButton::clicked, this, &CardCheckDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(findings_, 1);
    layout->addWidget(progress_);
    layout->addWidget(buttons);
    // Comes last because it writes to the tree, the summary label and the repair button, which
    // must exist by then.
    ShowCheck(check);
}

// Groups follow the order of AllFindingKinds, and findings keep the check's order within their
// group; kinds without findings get no heading. The pointers refer into check.findings and are
// used only during this call. Nothing is cleared here, so ShowReport can put its own group above.
void CardCheckDialog::AddFindings(const CardCheck& check) {
    for (const FindingKind kind : AllFindingKinds()) {
        QList<const Finding*> ofKind;
        for (const Finding& finding : check.findings) {
            if (finding.kind == kind) {
                ofKind.append(&finding);
            }
        }
        if (ofKind.isEmpty()) {
            continue;
        }
        QTreeWidgetItem* group = AddGroup(findings_, FindingKindTitle(kind),
                                          static_cast<int>(ofKind.size()), IsInformation(kind));
        for (const Finding* finding : ofKind) {
            auto* item = new QTreeWidgetItem(group, {finding->what, finding->fix});
            // The tooltips repeat the texts in full for when a column is too narrow to show them.
            item->setToolTip(0, finding->what);
            item->setToolTip(1, finding->fix);
        }
    }
}

void CardCheckDialog::ShowCheck(const CardCheck& check) {
    findings_->clear();
    AddFindings(check);
    summary_->setText(Summary(check));
    repairButton_->setEnabled(check.Problems() > 0);
}

// Lists the steps done first, even when the repair then failed, and below them the findings.
void CardCheckDialog::ShowReport(const RepairReport& report) {
    findings_->clear();
    if (!report.steps.isEmpty()) {
        QTreeWidgetItem* done = AddGroup(findings_, texts::kCheckDoneByRepair,
                                         static_cast<int>(report.steps.size()), false);
        for (const RepairStep& step : report.steps) {
            new QTreeWidgetItem(done, {step.done, FindingKindTitle(step.kind)});
        }
    }
    QString text;
    if (!report.failure.isEmpty()) {
        // After a failure the findings from before the repair are shown again and check_ stays as
        // it was, so Repair can be pressed once more.
        AddFindings(check_);
        text = texts::kCheckRepairUnfinished.arg(report.failure);
    } else {
        AddFindings(report.after);
        check_ = report.after;
        text = Left(check_);
    }
    if (!report.warning.isEmpty()) {
        text += u'\n' + report.warning;
    }
    summary_->setText(text);
    repairButton_->setEnabled(check_.Problems() > 0);
}

void CardCheckDialog::Repair() {
    // repairing_ is tested first, so a call during a running repair returns without asking a
    // second question. The final false makes No the default answer.
    if (repairing_ ||
        !prompt_.Ask(Prompt::Question{texts::kTitleOrvane, texts::kCheckRepairQuestion,
                                      texts::kCheckRepairExplained, false})) {
        return;
    }
    repairing_ = true;
    repairButton_->setEnabled(false);
    closeButton_->setEnabled(false);
    // A range of 0 to 0 makes the bar show a busy indicator until the first progress call brings
    // the real total.
    progress_->setRange(0, 0);
    progress_->show();
    const RepairReport report =
        RepairCard(session_, check_.cardFolder, defaults_, random_, [this](int done, int total) {
            progress_->setRange(0, total);
            progress_->setValue(done);
        });
    repairing_ = false;
    closeButton_->setEnabled(true);
    ShowReport(report);
}

// Escape and the window's close button also end up here, so disabling the Close button alone would
// not keep the dialog open during a repair.
void CardCheckDialog::reject() {
    if (!repairing_) {
        QDialog::reject();
    }
}

}  // namespace orvane
