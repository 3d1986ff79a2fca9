/*
 * Runs whole programs as child processes, times them and compares two of them over many rounds. A
 * Contender's run callback is expected to give back a RunTime, usually from RunProgram;
 * CompareInTurns collects these for both sides and reduces them to medians, which PrintComparison
 * turns into ratios. A program that cannot be started, or that ends badly, stops the whole
 * benchmark, so no failed run enters a median.
 */
#include "cli_runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace orvane::bench {

namespace {

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "benchmark: %s\n", qPrintable(message));
    std::exit(1);
}

// Takes its list by value, so sorting leaves the caller's order alone. Needs at least one value;
// an even count gives the mean of the middle two: 4, 1, 3, 2 gives 2.5.
double Median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Ms(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

}  // namespace

RunTime operator+(const RunTime& a, const RunTime& b) {
    return RunTime{a.wallMs + b.wallMs, a.cpuMs + b.cpuMs};
}

QString OrvaneCli() {
    const QString chosen = qEnvironmentVariable("ORVANE_BENCH_CLI");
    return chosen.isEmpty() ? QStringLiteral(ORVANE_CLI) : chosen;
}

// Turns the empty string that findExecutable gives for a missing program into nullopt, so callers
// can skip a comparison.
std::optional<QString> FindProgram(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? std::nullopt : std::optional<QString>(found);
}

RunTime RunProgram(const QString& program, const QStringList& args, const QString& output,
                   const QStringList& environment, int allowedStatus) {
    // These arrays own the bytes that argv points into, so they must live until posix_spawn
    // returns. The first entry is also the path to start: posix_spawn does not search PATH.
    std::vector<QByteArray> argStore{QFile::encodeName(program)};
    for (const QString& arg : args) {
        argStore.push_back(arg.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& arg : argStore) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<QByteArray> envStore;
    for (char** variable = environ; *variable; ++variable) {
        envStore.emplace_back(*variable);
    }
    for (const QString& variable : environment) {
        envStore.push_back(variable.toLocal8Bit());
    }
    std::vector<char*> envp;
    for (QByteArray& variable : envStore) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray outputPath = QFile::encodeName(output);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.constData(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Started after the arguments and environment are built, so wall time covers only starting the
    // program, its run and its exit.
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        Fail(QStringLiteral("cannot run %1").arg(program));
    }
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also reports the processor time of this one child.
    if (wait4(pid, &status, 0, &usage) != pid) {
        Fail(QStringLiteral("lost %1").arg(program));
    }
    const double wall = timer.nsecsElapsed() / 1e6;
    // Death by a signal always fails; a non-zero exit passes only if it equals allowedStatus.
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != allowedStatus)) {
        Fail(QStringLiteral("%1 %2 failed (status %3)")
                 .arg(program, args.join(u' ').left(200))
                 .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
    }
    return RunTime{wall, Ms(usage.ru_utime) + Ms(usage.ru_stime)};
}

Comparison CompareInTurns(const Contender& ours, const Contender& peer, int rounds) {
    QList<double> oursWall, oursCpu, peerWall, peerCpu;
    const auto once = [](const Contender& side, QList<double>& wall, QList<double>& cpu) {
        // Runs before the side's own run and outside its timing.
        if (side.prepare) {
            side.prepare();
        }
        const RunTime time = side.run();
        wall.append(time.wallMs);
        cpu.append(time.cpuMs);
    };
    for (int round = 0; round < rounds; ++round) {
        // Ours goes first in even rounds and the peer in odd ones, so neither side always gains
        // from following the other.
        if (round % 2 == 0) {
            once(ours, oursWall, oursCpu);
            once(peer, peerWall, peerCpu);
        } else {
            once(peer, peerWall, peerCpu);
            once(ours, oursWall, oursCpu);
        }
    }
    // Wall and processor medians are taken separately and may come from different rounds.
    return Comparison{RunTime{Median(oursWall), Median(oursCpu)},
                      RunTime{Median(peerWall), Median(peerCpu)}};
}

void PrintComparison(const char* title, const Contender& ours, const Contender& peer,
                     const Comparison& result, int rounds, double goal) {
    std::printf("%s (median of %d runs each, in turns)\n", title, rounds);
    std::printf("  %-34s %8.1f ms wall %8.1f ms processor\n", qPrintable(ours.name),
                result.ours.wallMs, result.ours.cpuMs);
    std::printf("  %-34s %8.1f ms wall %8.1f ms processor\n", qPrintable(peer.name),
                result.peer.wallMs, result.peer.cpuMs);
    // Below 1 means ours took less: 60 ms against 100 ms prints 0.60. The goal is only printed,
    // and missing it fails nothing.
    std::printf("  ratio: %.2f wall (goal: at most %.2f), %.2f processor\n",
                result.ours.wallMs / result.peer.wallMs, goal,
                result.ours.cpuMs / result.peer.cpuMs);
}

}  // namespace orvane::bench
