#pragma once

#include <QStringList>
#include <QWidget>

namespace test {

// The controls of `offered` in the order Tab reaches them, from `first` round to it again.
inline QString tabWalk(QWidget* first, const QStringList& offered)
{
    QStringList walked;
    QWidget* at = first;
    do {
        const QString name = at->objectName();
        if (offered.contains(name) && !walked.contains(name))
            walked.append(name);
        at = at->nextInFocusChain();
    } while (at != first);
    return walked.join(u' ');
}

} // namespace test
