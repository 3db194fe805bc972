/*
 * Numbers the steps of an exploration and writes them, with notes and findings, as flushed lines;
 * the prefixes "step " and "FINDING" are what shard_runner.cpp looks for when it reads them.
 */
#include "step_log.h"

#include <QElapsedTimer>

#include <cstdio>

namespace explorer {

namespace {

void writeLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

StepLog& StepLog::instance()
{
    static StepLog log;
    return log;
}

int StepLog::step(const QString& what)
{
    // Starts with the first step, which therefore shows about 0.00 s.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    ++m_steps;
    writeLine(QStringLiteral("step %1 (%2 s): %3").arg(m_steps).arg(double(clock.elapsed()) / 1000.0, 0, 'f', 2).arg(what));
    return m_steps;
}

void StepLog::note(const QString& what)
{
    writeLine(QStringLiteral("  . %1").arg(what));
}

void StepLog::finding(const QString& what)
{
    m_findings << what;
    writeLine(QStringLiteral("FINDING after step %1: %2").arg(m_steps).arg(what));
}

} // namespace explorer
