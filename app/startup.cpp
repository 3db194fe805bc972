#include "startup.h"

#include "database_file.h"
#include "schema_files.h"

#include "db/sqlca.h"
#include "ui/message_box.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>

namespace app {

int run(const QString& workingFolder)
{
    QDir().mkpath(workingFolder);
    QDir::setCurrent(workingFolder);

    const rt::SqlStatus connected = connectDatabase(rt::sqlca(), workingFolder, schema::files());
    if (!connected.ok()) {
        rt::messageBox(QStringLiteral("提示"),
                       QStringLiteral("不能连接数据库!\r\n") + connected.sqlErrText,
                       rt::MessageIcon::StopSign);
        return 1;
    }

    // Until the log-in and the frame arrive, a plain window shows where the program works.
    QMainWindow frame;
    frame.setObjectName(QStringLiteral("w_main"));
    frame.setWindowTitle(QStringLiteral("kestrava"));
    auto* label = new QLabel(QStringLiteral("工作目录：") + QDir::currentPath(), &frame);
    label->setAlignment(Qt::AlignCenter);
    frame.setCentralWidget(label);
    frame.resize(800, 600);
    frame.show();
    const int code = qApp->exec();
    rt::sqlca().commit();
    rt::sqlca().disconnect();
    return code;
}

} // namespace app
