#pragma once

#include <QString>
#include <QTextStream>

namespace app {

// kestrava --set-deletion-password [working-folder]: reads the password of the data
// initialisation from `input` (one line, taken exactly as typed) and keeps its hash in the
// folder's server.ini. 0 when stored, 1 when not (an empty line, or the file not written).
int setDeletionPasswordFrom(QTextStream& input, const QString& workingFolder, QTextStream& output);

} // namespace app
