// One of several programs on one database: opens the document windows on the database file
// given and saves `count` documents in a row by 增加 and 保存, as an operator does:
//
//     document_saving_driver <database> <count>              sales
//     document_saving_driver <database> <count> purchases    purchases
//     document_saving_driver <database> <count> handsets     sales of handsets
//     document_saving_driver <database> <count> mixed        the three in turn
//
// A sale is one P1 at a price and a receipt of 40 on 1-现金. Purchase k receives two handsets
// of P1 from G1, the serials T<2k> and T<2k + 1> (four digits): another program offers the
// same ones. Handset sale k sells the handset NSEED<k> (four digits) to K1, and so does every
// other program's. Mixed, document k is a purchase, a handset sale or a sale by k modulo 3 (the
// sale of handset NSEED<k>). Once the windows are open the program writes "ready" on stderr and
// starts when a line comes on stdin; before each 保存 it pauses up to 50 ms, as an operator
// would, so that the programs do not fall into step. Every message box is answered OK (a
// question No). After each save one line on stdout: the texts the save showed, joined by " / "
// (a line break as a blank), a tab, then the number the window shows. The exit code is 0 when
// every save stored its document (a purchase: or was refused for a handset received already;
// a handset sale: after warnings of handsets sold already).
#include "documents/purchase/window/register_purchase_windows.h"
#include "documents/sales/window/register_sales_windows.h"
#include "documents/family/window/document_window.h"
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
#include <QRandomGenerator>
#include <QThread>
#include <QStringList>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Answers every box OK (a question No) and keeps its text.
class Answering : public rt::DialogProvider {
public:
    rt::DialogReply ask(const rt::DialogRequest& request) override
    {
        texts.append(request.text);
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

// A line of one P1 at `price`, its amount in `amountColumn`, as the line entry leaves it.
int enterLine(documents::DocumentWindow& w, int price, const char16_t* amountColumn)
{
    rt::list::ListStore& lines = *w.dw_2->store();
    int row = lines.rowCount();
    if (row == 0 || !lines.item(row, u"spdm").isNull())
        row = lines.insertRow(0);
    // A code and small figures, each within its column.
    (void)lines.setItems(row, {{u"spdm", QStringLiteral("P1")}, {u"sl", rt::Decimal(1)}, {u"zkdj", rt::Decimal(price)},
                               {amountColumn, rt::Decimal(price)}});
    w.markLinesChanged();
    return row;
}

// Sale k: one P1 to K1 with a receipt of 40.
void enterSale(documents::DocumentWindow& w, int sale)
{
    enterLine(w, 100 + sale % 7, u"ysje");
    // The customer and the receipt go through the lists' own entry, which marks what they change.
    // A partner the database holds and a small amount: both are taken.
    (void)w.dw_1->setText(1, u"orderno", QStringLiteral("K1"));
    (void)w.dw_3->setText(1, u"skje", QStringLiteral("40"));
}

// Handset sale k: NSEED<k> to K1.
void enterHandsetSale(documents::DocumentWindow& w, int sale)
{
    const int row = enterLine(w, 150, u"ysje");
    // A short serial and a partner the database holds: both are taken.
    (void)w.dw_2->store()->setItem(row, u"ywdjmx_wb1", QStringLiteral("NSEED%1").arg(sale, 4, 10, QLatin1Char('0')));
    (void)w.dw_1->setText(1, u"orderno", QStringLiteral("K1"));
}

// Purchase k: two handsets of P1 from G1.
void enterPurchase(documents::DocumentWindow& w, int purchase)
{
    for (int handset = 0; handset < 2; ++handset) {
        const int row = enterLine(w, 117, u"yfje");
        (void)w.dw_2->store()->setItem(row, u"ywdjmx_wb1",   // a serial, a text
                                 QStringLiteral("T%1").arg(2 * purchase + handset, 4, 10, QLatin1Char('0')));
    }
    (void)w.dw_1->setText(1, u"orderno", QStringLiteral("G1"));   // a partner the database holds
}

struct DocumentKind {
    const char* window;
    void (*enter)(documents::DocumentWindow& w, int document);
    // What a save may say in place of its success, the run going on.
    const char* refusal;
    // What a save may say before its success.
    const char* warning;
};

const DocumentKind kSales{"w_xsd", enterSale, nullptr, nullptr};
const DocumentKind kPurchases{"w_ysd", enterPurchase, "已经入库，请检查是否输入正确！", nullptr};
const DocumentKind kHandsetSales{"w_xsd", enterHandsetSale, nullptr, "已经出库，请检查是否输入正确！"};

// The kinds a run saves, document k of the kind at k modulo their number.
std::vector<const DocumentKind*> kindsNamed(const QString& name)
{
    if (name.isEmpty() || name == u"sales")
        return {&kSales};
    if (name == u"purchases")
        return {&kPurchases};
    if (name == u"handsets")
        return {&kHandsetSales};
    if (name == u"mixed")
        return {&kPurchases, &kHandsetSales, &kSales};
    return {};
}

// Whether the texts a save showed are those of a document stored, or refused as `kind` may be.
bool expected(const DocumentKind& kind, const QStringList& said)
{
    if (said.isEmpty())
        return false;
    if (kind.refusal && said.size() == 1 && said.front().endsWith(QString::fromUtf8(kind.refusal)))
        return true;
    for (qsizetype i = 0; i + 1 < said.size(); ++i)
        if (!kind.warning || !said[i].endsWith(QString::fromUtf8(kind.warning)))
            return false;
    return said.back().startsWith(QStringLiteral("数据已保存成功!"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const std::vector<const DocumentKind*> kinds =
        arguments.size() == 3 || arguments.size() == 4 ? kindsNamed(arguments.value(3)) : std::vector<const DocumentKind*>{};
    if (kinds.empty()) {
        std::fprintf(stderr, "usage: document_saving_driver <database> <count> [sales|purchases|handsets|mixed]\n");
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
    documents::purchase::registerPurchaseWindows(rt::windowClasses(), clock);
    pickers::registerDocumentPickers(rt::windowClasses(), clock);
    pickers::registerQuickCopy(rt::windowClasses());
    common::AppGlobals& globals = common::globals();
    globals.unyr = QDate(2014, 4, 11);
    globals.uname = QStringLiteral("op1");
    globals.uxgqx = QStringLiteral("1");
    std::map<QString, documents::DocumentWindow*> windows;
    for (const DocumentKind* kind : kinds) {
        const QString window = QString::fromLatin1(kind->window);
        if (!windows.count(window) && rt::open(window) != 1)
            return 2;
        windows[window] = dynamic_cast<documents::DocumentWindow*>(rt::findWindow(window));
    }
    // Both programs begin together: each tells it is ready and waits for a line on stdin.
    std::fprintf(stderr, "ready\n");
    std::fflush(stderr);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;
    int unexpected = 0;
    for (int document = 1; document <= count; ++document) {
        const DocumentKind& kind = *kinds[size_t(document) % kinds.size()];
        documents::DocumentWindow* w = windows[QString::fromLatin1(kind.window)];
        click(*w, "cb_1");
        kind.enter(*w, document);
        // The operator's pause before 保存, so that the two programs do not fall into step.
        QThread::msleep(QRandomGenerator::global()->bounded(50));
        const qsizetype before = answering.texts.size();
        click(*w, "cb_3");
        const QStringList said = answering.texts.mid(before);
        const QString told = said.join(QStringLiteral(" / ")).replace(u'\n', u' ');
        std::printf("%s\t%s\n", told.toUtf8().constData(), w->dw_1->store()->item(1, u"djhm").toString().toUtf8().constData());
        if (!expected(kind, said))
            ++unexpected;
    }
    std::fflush(stdout);
    // A document left unsaved is closed as the operator leaves it: the question answered No.
    for (const auto& [name, w] : windows)
        rt::close(w);
    rt::sqlca().disconnect();
    return unexpected == 0 ? 0 : 1;
}
