// One of two programs on one database: opens the sales window on the database file given and
// saves `count` sales in a row, each of one P1 at a price and a receipt of 40 on 1-现金, by
// 增加 and 保存 as an operator does. Every message box is answered OK and printed on stdout,
// one line each; the exit code is 0 when every save said it stored its sale.
//
//     sales_saving_driver <database> <count>
#include "documents/sales/window/register_sales_windows.h"
#include "documents/sales/window/w_xsd.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/register_system_procedures.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/dialog_provider.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "value/decimal.h"
#include "value/manual_clock.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

// Answers every box OK (a question No) and keeps its text.
class Answering : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest& request) override
    {
        texts.append(request.text);
        std::printf("%s\n", request.text.toUtf8().constData());
        const bool question = request.buttons == rt::MessageButtons::YesNo
            || request.buttons == rt::MessageButtons::YesNoCancel;
        return {question ? 2 : 1, QString()};
    }
    void beep() override {}

    QStringList texts;
};

void click(rt::Window& w, const char* button)
{
    w.triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
}

// The sale of one P1 at `price` to K1 with a receipt of 40, as the line entry leaves it.
void enterSale(documents::sales::w_xsd& w, int price)
{
    rt::list::ListStore& lines = *w.dw_2->store();
    int row = lines.rowCount();
    if (row == 0 || !lines.item(row, u"spdm").isNull())
        row = lines.insertRow(0);
    lines.setItem(row, u"spdm", QStringLiteral("P1"));
    lines.setItem(row, u"sl", rt::Decimal(1));
    lines.setItem(row, u"zkdj", rt::Decimal(price));
    lines.setItem(row, u"ysje", rt::Decimal(price));
    w.markLinesChanged();
    // The customer and the receipt go through the lists' own entry, which marks what they change.
    w.dw_1->setText(1, u"orderno", QStringLiteral("K1"));
    w.dw_3->setText(1, u"skje", QStringLiteral("40"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: sales_saving_driver <database> <count>\n");
        return 2;
    }
    const int count = arguments[2].toInt();
    Answering answering;
    rt::ScopedDialogProvider answeringScope(answering);
    const rt::SqlStatus connected = rt::sqlca().connect(arguments[1]);
    if (connected.failed()) {
        std::fprintf(stderr, "%s\n", connected.sqlErrText.toUtf8().constData());
        return 2;
    }
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 5))};
    common::registerSystemProcedures(rt::sqlca(), clock);
    documents::sales::registerSalesWindows(rt::windowClasses(), clock);
    pickers::registerDocumentPickers(rt::windowClasses(), clock);
    pickers::registerQuickCopy(rt::windowClasses());
    common::AppGlobals& globals = common::globals();
    globals.unyr = QDate(2014, 4, 11);
    globals.uname = QStringLiteral("op1");
    globals.uxgqx = QStringLiteral("1");
    if (rt::open(QStringLiteral("w_xsd")) != 1)
        return 2;
    auto* w = dynamic_cast<documents::sales::w_xsd*>(rt::findWindow(QStringLiteral("w_xsd")));
    int refused = 0;
    for (int sale = 1; sale <= count; ++sale) {
        click(*w, "cb_1");
        enterSale(*w, 100 + sale % 7);
        const qsizetype before = answering.texts.size();
        click(*w, "cb_3");
        const QStringList said = answering.texts.mid(before);
        if (said.size() != 1 || !said.front().startsWith(QStringLiteral("数据已保存成功!")))
            ++refused;
    }
    // A sale left unsaved is closed as the operator leaves it: the question answered No.
    rt::close(w);
    rt::sqlca().disconnect();
    return refused == 0 ? 0 : 1;
}
