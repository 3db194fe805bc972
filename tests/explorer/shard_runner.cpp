/*
 * Runs each window with each seed in a child process and reports how it went. runShard makes one
 * fixture database, then calls exploreInItsOwnProcess for one pair after another. That starts this
 * same program with the window's name, reads the lines the child writes to standard output, sorts
 * its findings into expected and unexpected, and kills it when steps stop coming. The Outcome it
 * returns decides whether the pair prints a one-line result or the full record with a replay
 * command.
 */
#include "shard_runner.h"

#include "expected_behaviours.h"
#include "fixture_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace explorer {

namespace {

void print(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // Flushed at each line, so that a result shows as soon as it is known, even when standard
    // output goes to a file or a pipe.
    std::fflush(stdout);
}

struct Outcome {
    QStringList lines;        // the steps as the exploration wrote them
    QStringList findings;     // those not expected
    QStringList expected;
    // Anything here makes the exploration fail, even with no findings.
    QString ending;           // a crash, a hang, a window that would not open
    qint64 milliseconds = 0;
};

Outcome exploreInItsOwnProcess(const QString& window, unsigned seed, const QString& templatePath, int hangSeconds)
{
    Outcome outcome;
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments({window, QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--template"), templatePath});
    // Keeps error output out of the lines parsed below; it is read once the process is over.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer total;
    total.start();
    process.start();
    // Started along with the process, so the time before the first step counts against the limit
    // too.
    QElapsedTimer sinceStep;
    sinceStep.start();
    QByteArray pending;
    bool hung = false;
    // Takes only whole lines out of pending; a piece without its newline waits for the next read.
    // Decoding after the cut also keeps a UTF-8 character whole when it arrives in two reads.
    auto readLines = [&] {
        pending += process.readAllStandardOutput();
        int end = 0;
        while ((end = int(pending.indexOf('\n'))) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            outcome.lines << line;
            // Notes and findings do not restart the clock, so they cannot put off the hang limit.
            if (line.startsWith(u"step "))
                sinceStep.restart();
            if (line.startsWith(u"FINDING")) {
                // The text is everything after the first ": ", later ones included: "FINDING after
                // step 12: title: empty" gives "title: empty".
                const QString text = line.section(QStringLiteral(": "), 1);
                (isExpected(window, text) ? outcome.expected : outcome.findings) << line;
            }
        }
    };
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        // Waits at most 100 ms, so the hang check below runs even while the child is silent.
        process.waitForReadyRead(100);
        readLines();
        if (process.state() == QProcess::NotRunning)
            break;
        if (sinceStep.elapsed() > hangSeconds * 1000) {
            hung = true;
            process.kill();
            process.waitForFinished(5000);
            break;
        }
    }
    // Picks up what arrived after the last read in the loop.
    readLines();
    outcome.milliseconds = total.elapsed();
    const QString last = [&] {
        for (auto line = outcome.lines.crbegin(); line != outcome.lines.crend(); ++line)
            if (line->startsWith(u"step "))
                return *line;
        return QStringLiteral("(before the first step)");
    }();
    // The hang is tested first because a killed process can report CrashExit as well. Codes 0 and
    // 1 both count as a normal exit, and then the last line written is checked for "done".
    if (hung)
        outcome.ending = QStringLiteral("hang: no step ended within %1 s; the last was %2").arg(hangSeconds).arg(last);
    else if (process.exitStatus() == QProcess::CrashExit)
        outcome.ending = QStringLiteral("crash: the program ended by a signal at %1").arg(last);
    else if (process.exitCode() == 2)
        outcome.ending = QStringLiteral("the window could not be opened as its openers open it");
    else if (process.exitCode() != 0 && process.exitCode() != 1)
        outcome.ending = QStringLiteral("the program ended with code %1 at %2").arg(process.exitCode()).arg(last);
    else if (!outcome.lines.isEmpty() && !outcome.lines.last().startsWith(u"done"))
        outcome.ending = QStringLiteral("the program ended before the exploration did, at %1").arg(last);
    const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    // Added only after the last line has been checked for "done", since these lines would take its
    // place; at most 40 of them are kept.
    if (!outcome.ending.isEmpty() && !errors.isEmpty())
        outcome.lines << QStringLiteral("standard error:") << errors.split(u'\n').mid(0, 40);
    return outcome;
}

} // namespace

int runShard(const ShardRun& run)
{
    QTemporaryDir folder;
    // One template is shared by all the explorations; it lasts until runShard returns, when
    // QTemporaryDir removes the folder.
    const QString templatePath = folder.filePath(QStringLiteral("fixture.db"));
    QString error;
    if (!makeFixtureDatabase(templatePath, &error)) {
        print(QStringLiteral("the fixture database could not be made: %1").arg(error));
        return 1;
    }
    int failed = 0;
    QElapsedTimer clock;
    clock.start();
    for (const QString& window : run.windows)
        for (const unsigned seed : run.seeds) {
            const Outcome outcome = exploreInItsOwnProcess(window, seed, templatePath, run.hangSeconds);
            const bool fails = !outcome.findings.isEmpty() || !outcome.ending.isEmpty();
            // The ending counts as one more finding: two unexpected findings and a crash print as
            // "3 finding(s)".
            print(QStringLiteral("%1 %2 --seed %3: %4 (%5 s)")
                      .arg(fails ? QStringLiteral("FAIL") : QStringLiteral("ok  "), window)
                      .arg(seed)
                      .arg(fails ? QString::number(outcome.findings.size() + (outcome.ending.isEmpty() ? 0 : 1)) +
                                       QStringLiteral(" finding(s)")
                                 : QStringLiteral("%1 expected").arg(outcome.expected.size()))
                      .arg(double(outcome.milliseconds) / 1000.0, 0, 'f', 1));
            if (!fails)
                continue;
            ++failed;
            print(QStringLiteral("---- window %1, seed %2").arg(window).arg(seed));
            if (!outcome.ending.isEmpty())
                print(QStringLiteral("FINDING: %1").arg(outcome.ending));
            for (const QString& finding : outcome.findings)
                print(finding);
            // The steps up to the last finding (the replay takes them all again).
            int last = int(outcome.lines.size()) - 1;
            // With an ending the whole record is printed, error output included. Otherwise it
            // stops at the last FINDING line, be it expected or not: if that is index 21 of 30
            // lines, indexes 0 to 21 are printed.
            if (outcome.ending.isEmpty())
                for (int i = last; i >= 0; --i)
                    if (outcome.lines.at(i).startsWith(u"FINDING")) {
                        last = i;
                        break;
                    }
            print(QStringLiteral("steps:"));
            for (int i = 0; i <= last; ++i)
                print(QStringLiteral("    ") + outcome.lines.at(i));
            print(QStringLiteral("replay: kestrava_explore %1 --seed %2").arg(window).arg(seed));
            print(QStringLiteral("----"));
        }
    print(QStringLiteral("%1 window(s) x %2 seed(s) in %3 s, %4 with findings")
              .arg(run.windows.size())
              .arg(run.seeds.size())
              .arg(double(clock.elapsed()) / 1000.0, 0, 'f', 1)
              .arg(failed));
    return failed;
}

} // namespace explorer
