#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace orvane::bench {

// How long one run of a program took: wall time, and the processor time of all its threads.
struct RunTime {
    double wallMs = 0;
    double cpuMs = 0;
};

RunTime operator+(const RunTime& a, const RunTime& b);

// The orvane-cli the end-to-end figures run: $ORVANE_BENCH_CLI when set (to measure another
// build), else the one built beside the benchmark.
QString OrvaneCli();

// Where `name` is found on PATH; nothing when it is not installed.
std::optional<QString> FindProgram(const QString& name);

// Runs `program` with `args`, `environment` ("NAME=value") added to this one's, standard
// output to `output`, and waits for it. Ends the benchmark when it cannot run or exits with a
// status other than 0 (or `allowedStatus`).
RunTime RunProgram(const QString& program, const QStringList& args,
                   const QString& output = QStringLiteral("/dev/null"),
                   const QStringList& environment = {}, int allowedStatus = 0);

// One side of a comparison: `prepare` (not timed) gets a run ready, `run` is timed.
struct Contender {
    QString name;
    std::function<void()> prepare;
    std::function<RunTime()> run;
};

// The medians of `rounds` runs of each side, taken in turns (the order switching every round)
// so that a busy moment of the machine weighs on both.
struct Comparison {
    RunTime ours;
    RunTime peer;
};
Comparison CompareInTurns(const Contender& ours, const Contender& peer, int rounds);

// Prints the two medians and their ratios (wall and processor time) under `title`, with the
// goal the wall ratio is held to.
void PrintComparison(const char* title, const Contender& ours, const Contender& peer,
                     const Comparison& result, int rounds, double goal);

}  // namespace orvane::bench
