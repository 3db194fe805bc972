#pragma once

#include <QString>
#include <QStringList>

namespace explorer {

// The numbered steps of one window's exploration, each written to standard output as it is
// taken (and flushed), so that the process watching this one names the last step before a crash
// or a hang; the findings are written so too, and counted.
class StepLog {
public:
    static StepLog& instance();

    // A step about to be taken; returns its number.
    int step(const QString& what);
    // What a step brought about (a box answered, a window that opened), beside its step.
    void note(const QString& what);
    // A fault seen after the current step.
    void finding(const QString& what);

    int steps() const { return m_steps; }
    int findings() const { return int(m_findings.size()); }
    const QStringList& findingTexts() const { return m_findings; }

private:
    int m_steps = 0;
    QStringList m_findings;
};

} // namespace explorer
