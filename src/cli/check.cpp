/*
 * Checks the card's library and prints the findings, or repairs it and prints the steps taken and
 * what is left. Run resolves the card folder first, then Check or Repair opens a CardSession on
 * it. Check hands the shared card check command a CheckPrintout, which prints the result and
 * remembers the number of problems for the exit code. Repair works from a RepairReport instead and
 * prints that itself. Text for a terminal passes through TerminalText where it comes from findings
 * or steps, while JSON carries it unchanged.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "check/card_check.h"
#include "check/card_repair.h"
#include "check/check_texts.h"
#include "cli/card_folder.h"
#include "cli/cli_prompt.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/connected_library.h"
#include "cli/stop_signals.h"
#include "cli/stored_defaults.h"
#include "cli/terminal_text.h"
#include "commands/card_check_command.h"

namespace orvane::cli {

namespace {

QJsonArray Keys(const QList<qint32>& keys) {
    QJsonArray array;
    for (const qint32 key : keys) {
        array.append(key);
    }
    return array;
}

// Problems and information stand in one list in the order of the check; the "information" field
// tells them apart.
QJsonArray FindingsJson(const CardCheck& check) {
    QJsonArray findings;
    for (const Finding& finding : check.findings) {
        findings.append(
            QJsonObject{{QStringLiteral("kind"), FindingKindName(finding.kind)},
                        {QStringLiteral("information"), IsInformation(finding.kind)},
                        {QStringLiteral("what"), finding.what},
                        {QStringLiteral("keys"), Keys(finding.keys)},
                        {QStringLiteral("paths"), QJsonArray::fromStringList(finding.paths)},
                        {QStringLiteral("fix"), finding.fix}});
    }
    return findings;
}

// Unlike a finding, a step has no "information" or "fix" field, and "done" says what was carried
// out.
QJsonArray StepsJson(const QList<RepairStep>& steps) {
    QJsonArray array;
    for (const RepairStep& step : steps) {
        array.append(
            QJsonObject{{QStringLiteral("kind"), FindingKindName(step.kind)},
                        {QStringLiteral("done"), step.done},
                        {QStringLiteral("keys"), Keys(step.keys)},
                        {QStringLiteral("paths"), QJsonArray::fromStringList(step.paths)}});
    }
    return array;
}

// Compact form holds no line breaks, so a run gives one line of JSON.
void PrintJson(CliContext& context, const QJsonObject& object) {
    context.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << "\n";
}

void PrintFindings(CliContext& context, const CardCheck& check) {
    for (const Finding& finding : check.findings) {
        // The kind is one of the program's own names; the other two texts may hold names from the
        // card, so they pass through TerminalText.
        context.out << (IsInformation(finding.kind) ? texts::kCliInformationFinding
                                                    : texts::kCliFinding)
                           .arg(FindingKindName(finding.kind), TerminalText(finding.what),
                                TerminalText(finding.fix));
    }
}

// Whatever is not a problem counts as a note: 5 findings with 2 problems give 2 and 3.
QString Summary(const CardCheck& check) {
    const int problems = check.Problems();
    const int notes = static_cast<int>(check.findings.size()) - problems;
    return texts::kCliCheckCounts.arg(texts::kProblemCount.forCount(problems),
                                      texts::kNoteCount.forCount(notes));
}

// The check's findings and counts, or its JSON, on the output.
class CheckPrintout : public CardCheckView {
public:
    // Keeps a reference to the context, which must outlive the printout; the folder is copied.
    CheckPrintout(CliContext& context, const QString& cardFolder, bool json)
        : context_(context), cardFolder_(cardFolder), json_(json) {}

    // These three calls print nothing, so with JSON the output holds the one object and no
    // progress text.
    void LibraryOpened() override {}
    void LibraryClosed() override {}
    void CheckStarts() override {}
    void ShowCheck(const CardCheck& check) override {
        // Stored before printing, since both forms below and later Check use it.
        problems_ = check.Problems();
        if (json_) {
            PrintJson(context_, QJsonObject{{QStringLiteral("card"), cardFolder_},
                                            {QStringLiteral("problems"), problems_},
                                            {QStringLiteral("findings"), FindingsJson(check)}});
        } else {
            PrintFindings(context_, check);
            // The wording depends on problems alone: a card with nothing but notes is reported as
            // having none.
            context_.out << (problems_ > 0 ? texts::kCliCheckProblems : texts::kCliCheckNoProblems)
                                .arg(Summary(check));
        }
    }

    int Problems() const { return problems_; }

private:
    CliContext& context_;
    QString cardFolder_;
    bool json_;
    // Also 0 when ShowCheck never ran, so a zero here does not by itself mean that a check took
    // place.
    int problems_ = 0;
};

int Check(CliContext& context, const QString& cardFolder, bool json) {
    CardSession card(context, cardFolder);
    CliPrompt prompt(context.err, false);
    CheckPrintout printout(context, cardFolder, json);
    const bool checked = RunCardCheckCommand(card.Session(), prompt, StoredDefaults(context.paths),
                                             context.random, printout);
    // Both tests are needed: a check that did not complete leaves the count at 0 and would
    // otherwise pass as success.
    return checked && printout.Problems() == 0 ? kExitOk : kExitFailed;
}

// Prints the steps of the report even when the repair failed, so that the user learns what was
// changed before the failure.
int Repair(CliContext& context, const QString& cardFolder, bool json) {
    CardSession card(context, cardFolder);
    const RepairReport report =
        RepairCard(card.Session(), cardFolder, StoredDefaults(context.paths), context.random);
    if (json) {
        // "problems" counts what remains after the repair, not what was found before it.
        QJsonObject object{{QStringLiteral("card"), cardFolder},
                           {QStringLiteral("before"), FindingsJson(report.before)},
                           {QStringLiteral("repaired"), StepsJson(report.steps)},
                           {QStringLiteral("after"), FindingsJson(report.after)},
                           {QStringLiteral("problems"), report.after.Problems()},
                           {QStringLiteral("complete"), report.Complete()}};
        // "failure" and "warning" are added just when there is something to say, so a reader can
        // test for the key.
        if (!report.failure.isEmpty()) {
            object.insert(QStringLiteral("failure"), report.failure);
        }
        if (!report.warning.isEmpty()) {
            object.insert(QStringLiteral("warning"), report.warning);
        }
        PrintJson(context, object);
    } else {
        for (const RepairStep& step : report.steps) {
            context.out << texts::kCliRepairStep.arg(FindingKindName(step.kind),
                                                     TerminalText(step.done));
        }
        // After a failure the text form leaves out the remaining findings and the closing summary;
        // the failure message below takes their place.
        if (report.failure.isEmpty()) {
            PrintFindings(context, report.after);
            // Chosen by the steps, not by the findings: with no steps and 2 problems left, it is
            // the nothing to repair text that carries the count of 2.
            context.out << (report.steps.isEmpty() ? texts::kCliNothingToRepair
                                                   : texts::kCliRepaired)
                               .arg(Summary(report.after));
        }
    }
    // Written in JSON mode too, to the error stream, so the output stays one JSON object.
    if (!report.failure.isEmpty()) {
        context.err << texts::kCliMessage.arg(report.failure);
    }
    if (!report.warning.isEmpty()) {
        context.err << texts::kCliMessage.arg(report.warning);
    }
    // The report decides this, not the number of problems printed.
    return report.Complete() ? kExitOk : kExitFailed;
}

}  // namespace

CheckCommand::CheckCommand()
    : Command(QStringLiteral("check"), texts::kCliCheckHelp, texts::kCliCheckUsage,
              {{QStringLiteral("json"), QStringLiteral("repair")}, 0, 0}) {}

int CheckCommand::Run(CliContext& context, const Arguments& arguments) const {
    const bool json = arguments.Has(QStringLiteral("json"));
    const std::optional<QString> cardFolder = ResolveCardFolder(context);
    if (!cardFolder) {
        return kExitFailed;
    }
    // The repair runs inside RunStoppable, the plain check does not. The lambda borrows locals of
    // this method, so it has to finish before RunStoppable returns.
    return arguments.Has(QStringLiteral("repair"))
               ? RunStoppable(context, [&] { return Repair(context, *cardFolder, json); })
               : Check(context, *cardFolder, json);
}

}  // namespace orvane::cli
