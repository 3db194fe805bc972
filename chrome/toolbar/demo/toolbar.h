#pragma once

#include <QString>

namespace chrome {

// A second application object that the program never starts: it opens the frame w_main by
// name, without settings, database or log-in.
class toolbar {
public:
    QString name() const { return QStringLiteral("toolbar"); }
    // The command line is not read.
    void open(const QString& commandline);
};

} // namespace chrome
