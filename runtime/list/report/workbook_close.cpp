#include "workbook_close.h"

#include "xlsx_kit.h"

#include <QDebug>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace rt::list {

int closeWorkbook(lxw_workbook* workbook, lxw_error writing, const QString& path, QString* error)
{
    const XlsxKit& kit = *xlsxKit();
    const lxw_error closing = kit.workbook_close(workbook);
    // Only a whole workbook takes the place of the file at `path`; a failed one leaves that
    // file as it was and nothing of its own.
    const QString written = temporaryWorkbookPath(path);
    std::error_code renaming;
    if (closing == LXW_NO_ERROR && writing == LXW_NO_ERROR)
        std::filesystem::rename(QFile::encodeName(written).toStdString(), QFile::encodeName(path).toStdString(), renaming);
    QString reason;
    if (closing != LXW_NO_ERROR || renaming)
        reason = QStringLiteral("工作簿%1不能写入,请检查文件夹、权限和磁盘空间!").arg(path);
    else if (writing != LXW_NO_ERROR)
        reason = QStringLiteral("工作簿%1中有数据不能写入!").arg(path);
    else
        return 1;
    QFile::remove(written);
    // The kit's own words go to the warnings; the operator reads the cause in the box.
    qWarning().noquote() << "workbook" << path << ":"
                         << (renaming ? QString::fromStdString(renaming.message())
                                      : QString::fromUtf8(kit.lxw_strerror(closing != LXW_NO_ERROR ? closing : writing)));
    if (error)
        *error = reason;
    return -1;
}

} // namespace rt::list
