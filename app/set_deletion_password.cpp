/*
 * Takes one line as the password, points the global settings path at the folder's server.ini and
 * has the password stored there, reporting the outcome as text and exit code.
 */
#include "set_deletion_password.h"

#include "common/globals/app_globals.h"
#include "common/maintenance/deletion_password.h"

#include <QDir>

namespace app {

int setDeletionPasswordFrom(QTextStream& input, const QString& workingFolder, QTextStream& output)
{
    const QString typed = input.readLine();
    // Checked before the folder is made, so an empty line changes nothing on disk.
    if (typed.isEmpty()) {
        output << "no password given: nothing stored\n";
        return 1;
    }
    QDir().mkpath(workingFolder);
    common::globals().startupfile = QDir(workingFolder).absoluteFilePath(QStringLiteral("server.ini"));
    if (!common::setDeletionPassword(typed)) {
        output << "the password could not be stored in " << common::globals().startupfile << "\n";
        return 1;
    }
    output << "the data initialisation password is stored in " << common::globals().startupfile << "\n";
    return 0;
}

} // namespace app
