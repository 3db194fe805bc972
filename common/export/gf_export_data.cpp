#include "gf_export_data.h"

#include "w_jzh_progress.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "settings/line_writer.h"
#include "text/display_format.h"
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/message_box.h"
#include "ui/open_windows.h"
#include "ui/window_functions.h"
#include "widgets/static_text.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace common {

namespace {

const QString kProgress = QStringLiteral("w_jzh_progress");

// The visible columns and computed fields of the detail band that have a heading object with
// a text, in the order of the definition's objects.
QStringList exportColumns(const rt::list::ListInstance& list)
{
    QStringList columns;
    for (const QString& name : list.describe(QStringLiteral("datawindow.objects")).split(QLatin1Char('\t'))) {
        if (name.isEmpty())
            continue;
        const QString type = list.describe(name + QStringLiteral(".type"));
        if ((type == u"column" || type == u"compute") && list.describe(name + QStringLiteral(".band")) == u"detail"
            && list.describe(name + QStringLiteral(".visible")) == u"1") {
            const QString heading = list.describe(name + QStringLiteral("_t.text"));
            if (!heading.isNull() && heading != u"?" && heading != u"!")
                columns << name;
        }
    }
    return columns;
}

// The progress window, open, or null when it would not open.
w_jzh_progress* openProgress()
{
    if (rt::open(kProgress) != 1)
        return nullptr;
    return qobject_cast<w_jzh_progress*>(rt::openWindows().find(kProgress));
}

// A file that cannot be written is told, and the export counts as not done: 0, as for a
// cancelled dialog, so that no caller takes it for a success.
int fail(w_jzh_progress* progress, const QString& path)
{
    rt::close(progress);
    rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("文件 %1 不能写入，导出数据失败!").arg(path),
                   rt::MessageIcon::StopSign);
    return 0;
}

} // namespace

int gf_export_data(rt::list::ListInstance& ad_dw)
{
    if (rt::openWindows().find(kProgress))
        return 0;
    // The file is tab-separated text under either type: its spreadsheet type is .xls, which a
    // spreadsheet program opens as text, never the zipped .xlsx that such text would not be.
    const rt::FileChoice choice = rt::chooseFileToSave(
        QStringLiteral("请选择导出文件"), QStringLiteral("TXT"),
        QStringLiteral("Excel文件(*.XLS),*.xls,文本文件 (*.TXT),*.txt,"));
    if (choice.result != 1)
        return 0;
    rt::list::ListStore* store = ad_dw.store();
    w_jzh_progress* progress = store ? openProgress() : nullptr;
    if (!progress)
        return 0;
    progress->st_1->setText(QStringLiteral("正在保存数据......"));
    progress->hpb_1->setMaximum(std::max(1, store->rowCount()));

    const QStringList columns = exportColumns(ad_dw);
    rt::LineWriter file;
    if (!file.open(choice.path))
        return fail(progress, choice.path);
    QString heading;
    for (const QString& name : columns)
        heading += ad_dw.describe(name + QStringLiteral("_t.text")).remove(QLatin1Char('\r')) + QLatin1Char('\t');
    if (file.writeLine(heading) < 0)
        return fail(progress, choice.path);

    // The row count is read anew for every row: rows added or removed meanwhile move the end.
    for (int row = 1; store->rowCount() >= row; ++row) {
        QCoreApplication::processEvents();
        // The window may have been closed by other means while events ran.
        if (!rt::openWindows().find(kProgress) || progress->ib_cancel)
            break;
        const int rows = store->rowCount();
        const rt::Decimal share = (rt::Decimal(row) * 100 / rt::Decimal(rows)).value_or(rt::Decimal(100));
        progress->st_2->setText(rt::text::formatValue(rt::Value(share), QStringLiteral("##")) + QLatin1Char('%'));
        progress->hpb_1->setMaximum(rows);
        progress->hpb_1->setValue(row);
        QString line;
        for (const QString& name : columns)
            line += ad_dw.describe(QStringLiteral("evaluate('LookUpDisplay(%1)',%2)").arg(name).arg(row)) + QLatin1Char('\t');
        if (file.writeLine(line) < 0)
            return fail(progress, choice.path);
    }
    if (!file.close())
        return fail(progress, choice.path);
    if (rt::openWindows().find(kProgress))
        rt::close(progress);
    rt::messageBox(QStringLiteral("提示信息"), QStringLiteral("导出数据成功!"));
    return 1;
}

} // namespace common
