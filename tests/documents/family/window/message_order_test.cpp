// What a document window tells, and what follows it, in the order the operator meets them:
// a line asked for without a document number is told before the focus goes back to the
// header, and a step at an end of the list asks about the edits before it tells the end.
#include "contract_fixture.h"
#include "list_presses.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

using test::contract::ContractFixture;
using test::contract::ContractMember;

// The stock documents: transfer, stock count, opening stock, stock-in and material issue.
const char* const kStockDocuments[] = {"w_ckdb_pl", "w_ysd_cktz", "w_ysd_qckc", "w_cprk", "w_ylly"};

// Stands in for a product picker: the test reads whether it opened.
class PickerStandIn : public rt::Window {
public:
    PickerStandIn() : Window(rt::WindowKind::Popup) { setSize(400, 300); }
};

// The view of `className` among the contract's views, its windows registered.
const test::contract::ContractView& registeredView(const char* className)
{
    for (const test::contract::ContractView& v : test::contract::views())
        if (QLatin1String(v.className) == QLatin1String(className)) {
            v.registerWindows(rt::windowClasses(), test::documentClock());
            return v;
        }
    ADD_FAILURE() << "no view " << className;
    return test::contract::views().front();
}

bool focusIsIn(const rt::list::ListControl& list)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &list || list.isAncestorOf(focus));
}

struct NoNumberCase {
    const char* window;
    const char* picker;
    // 商品选择 opens the picker after the add-line step was refused.
    bool pickerOpensWithoutALine;
};

void PrintTo(const NoNumberCase& c, std::ostream* out)
{
    *out << c.window;
}

class NoNumber : public ContractFixture, public ::testing::WithParamInterface<NoNumberCase> {};

// 增行, a click into the empty lines and 商品选择 each tell the missing number first; then the
// focus stands in the header and no line was added. 商品选择 goes on to its picker where the
// window opens it all the same.
TEST_P(NoNumber, IsToldBeforeTheFocusGoesToTheHeader)
{
    const NoNumberCase& c = GetParam();
    auto& w = openMember(test::contract::member(c.window));
    rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(c.picker));
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    said();
    const QString told = QStringLiteral("[单据号码#]不能为空");

    press(w, "cb_5");
    EXPECT_EQ(said(), told);
    EXPECT_TRUE(focusIsIn(*w.dw_1));
    EXPECT_EQ(lines.rowCount(), 0);

    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(said(), told);
    EXPECT_TRUE(focusIsIn(*w.dw_1));
    EXPECT_EQ(lines.rowCount(), 0);

    bool opened = false;
    if (c.pickerOpensWithoutALine)
        ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
            EXPECT_EQ(said(), told) << "the number is told before the picker opens";
            opened = true;
            rt::close(&picker);
        });
    press(w, "cb_14");
    if (!c.pickerOpensWithoutALine) {
        EXPECT_EQ(said(), told);
    }
    EXPECT_EQ(opened, c.pickerOpensWithoutALine);
    EXPECT_EQ(rt::findWindow(QString::fromLatin1(c.picker)), nullptr);
    EXPECT_EQ(lines.rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Members, NoNumber,
                         ::testing::Values(NoNumberCase{"w_ckdb_pl", "w_sel_cpxx_ckdb", false},
                                           NoNumberCase{"w_ysd_cktz", "w_sel_cpxx_kcpd", true},
                                           NoNumberCase{"w_ysd_qckc", "w_sel_cpxx_qckc", true},
                                           NoNumberCase{"w_cprk", "w_sel_cpxx_cprkd", true},
                                           NoNumberCase{"w_ylly", "w_sel_cpxx_lyd", true}),
                         [](const auto& info) { return std::string(info.param.window); });

class StepAtAnEnd : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// Edits on screen, a step to the oldest with nothing older: the question first. No tells the
// end and the edits stay, still counted as edits; Yes saves first, and from the list the save
// read again the step goes on to the document just stored; a save refused after Yes is told
// and the step goes nowhere.
TEST_P(StepAtAnEnd, AsksAboutTheEditsBeforeItTellsTheEnd)
{
    const ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    const char* oldest = m.steps[0];
    const QString asked = QStringLiteral("数据已被修改，是否保存?");
    typeDocument(w, m, {"P1"});
    const QString typed = test::number(w);
    const int typedLines = w.dw_2->store()->rowCount();

    ui.dialogs.answer(2);
    press(w, oldest);
    EXPECT_EQ(said(), asked + QStringLiteral("|已到文件尾"));
    EXPECT_EQ(test::number(w), typed);
    EXPECT_EQ(w.dw_2->store()->rowCount(), typedLines);
    EXPECT_TRUE(w.if_changed);

    ui.dialogs.answer(1);
    press(w, oldest);
    EXPECT_EQ(said(), asked + QStringLiteral("|数据已保存成功!"));
    EXPECT_EQ(storedUnder(typed), stored(m, 1, 0));
    EXPECT_EQ(test::number(w), typed);
    EXPECT_FALSE(w.if_add || w.if_changed);

    typeLine(w, m, "Q2", "1");
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    said();
    ui.dialogs.answer(1);
    press(w, oldest);
    EXPECT_EQ(said(), asked + QStringLiteral("|单据号码不能为空"));
    EXPECT_EQ(w.dw_2->store()->rowCount(), typedLines + 1);
    EXPECT_TRUE(w.if_changed);
}

INSTANTIATE_TEST_SUITE_P(Members, StepAtAnEnd,
                         ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

using WarehouseLock = ContractFixture;

// A count with a line, its warehouse chosen anew: the lock is told, and then the window
// closes without a question and without storing anything.
TEST_F(WarehouseLock, IsToldAndThenTheCountCloses)
{
    auto& w = openMember(test::contract::member("w_ysd_cktz"));
    press(w, "cb_5");
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    said();
    // The operator steps the warehouse's drop-down on by one entry, which takes it.
    w.dw_1->setFocus();
    ASSERT_EQ(w.dw_1->setColumn(u"ckdm"), 1);
    rt::testing::processEvents();
    QWidget* box = QApplication::focusWidget();
    ASSERT_TRUE(box && w.dw_1->isAncestorOf(box));
    QTest::keyClick(box, Qt::Key_Down);
    rt::testing::processEvents();
    EXPECT_EQ(said(), QStringLiteral("当前已有商品明细，不允许修改盘点仓库。盘点单将退出，请重新录入数据，后者删除原数据"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ysd_cktz")), nullptr);
    EXPECT_EQ(storedCount(), "0/0/0");
}

struct SerialCase {
    const char* window;
    const char* earlierSerial;   // typed into a line above first; null for none
    const char* serial;
    const char* told;            // "" for nothing
    const char* cellAfter;       // the serial cell once the text is taken or refused
    const char* productAfter;    // the line's product code then
};

void PrintTo(const SerialCase& c, std::ostream* out)
{
    *out << c.window << " " << c.serial;
}

class SerialTyped : public ContractFixture, public ::testing::WithParamInterface<SerialCase> {};

// A serial typed into a new line and left with Tab: what the window tells, and the line it
// leaves behind once the message is closed. SN1 came in on a purchase; SN2 came in and was sold.
TEST_P(SerialTyped, TellsAndThenLeavesTheLine)
{
    const SerialCase& c = GetParam();
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-01-01', 1), ('XS1', '2014-02-01', 2);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES"
                        " ('JH1', 1, '01', 'P1', 1, 117, 'SN1'), ('JH1', 1, '01', 'Q2', 1, 50, 'SN2'),"
                        " ('XS1', 2, '01', 'Q2', 1, 80, 'SN2')"));
    auto& w = openMember(test::contract::member(c.window));
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    if (c.earlierSerial) {
        press(w, "cb_5");
        typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QString::fromLatin1(c.earlierSerial));
    }
    press(w, "cb_5");
    const int row = lines.rowCount();
    said();

    typeInto(*w.dw_2, row, u"ywdjmx_wb1", QString::fromLatin1(c.serial));
    EXPECT_EQ(said(), QString::fromUtf8(c.told));
    EXPECT_EQ(lines.item(row, u"ywdjmx_wb1").toString(), QString::fromLatin1(c.cellAfter));
    EXPECT_EQ(lines.item(row, u"spdm").toString(), QString::fromLatin1(c.productAfter));
    EXPECT_TRUE(w.if_changed);
}

INSTANTIATE_TEST_SUITE_P(
    Members, SerialTyped,
    ::testing::Values(SerialCase{"w_ckdb_pl", "SN1", "SN1", "串号不能连续扫描，请检查！", "", ""},
                      SerialCase{"w_ckdb_pl", nullptr, "NOSUCH", "手机串号:NOSUCH未入库,请检查", "NOSUCH", ""},
                      SerialCase{"w_ckdb_pl", nullptr, "SN2", "", "SN2", "Q2"},
                      SerialCase{"w_ylly", nullptr, "SN2", "手机串号:SN2已经销售出库,请检查", "SN2", "Q2"},
                      SerialCase{"w_ylly", nullptr, "NOSUCH", "手机串号:NOSUCH未入库,请检查", "NOSUCH", ""},
                      SerialCase{"w_ylly", nullptr, "SN1", "", "SN1", "P1"},
                      SerialCase{"w_cprk", nullptr, "NOSUCH", "", "NOSUCH", ""}),
    [](const auto& info) {
        return std::string(info.param.window) + "_" + info.param.serial + (info.param.earlierSerial ? "_again" : "");
    });

class RefusedDelete : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A stored document whose header the database refuses to delete: the question, then the
// failure (the database's own text goes to the warning channel, not into a box); the
// document stays stored and on screen.
TEST_P(RefusedDelete, AsksThenTellsTheFailureAndKeepsTheDocument)
{
    const ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    const QString number = saveDocument(w, m, {"P1"});
    exec(QStringLiteral("CREATE TRIGGER refuse_delete BEFORE DELETE ON ywdj BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    ui.dialogs.answer(1);
    press(w, "cb_2");
    EXPECT_EQ(said(), QString::fromUtf8(m.deleteQuestion) + QStringLiteral("|删除失败!"));
    EXPECT_EQ(storedUnder(number), stored(m, 1, 0));
    EXPECT_EQ(test::number(w), number);
}

INSTANTIATE_TEST_SUITE_P(Members, RefusedDelete,
                         ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

using IssueAboveStock = ContractFixture;

// A new issue of more than the warehouse holds: 保存 warns once for the line, then stores the
// issue and says so; the stock goes below nought.
TEST_F(IssueAboveStock, WarnsOnceAndThenSaves)
{
    const ContractMember& m = test::contract::member("w_ylly");
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"}, "12");
    said();
    press(w, "cb_3");
    EXPECT_EQ(said(), QStringLiteral("商品库存已出现负数!|数据已保存成功!"));
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%g', sl) FROM spkc WHERE ckdm = '01' AND spdm = 'P1'")), "-2");
}

class QuickCopyRefused : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// 快速复制当前记录 with no line tells so and then gives the lines the focus (which starts a line
// there, as the focus into empty lines does); on a line without a product it tells that, and
// the copy dialog does not open.
TEST_P(QuickCopyRefused, TellsWhyAndOpensNoDialog)
{
    auto& w = openMember(test::contract::member(GetParam()));
    const char* button = w.member().quickCopyButton;
    rt::list::ListStore& lines = *w.dw_2->store();
    while (lines.rowCount() > 0)
        ASSERT_EQ(lines.deleteRow(1), 1);
    said();
    w.dw_1->setFocus();
    press(w, button);
    EXPECT_EQ(said(), QStringLiteral("你还未选择当前记录行"));
    EXPECT_TRUE(focusIsIn(*w.dw_2));

    if (lines.rowCount() == 0)
        press(w, "cb_5");
    ASSERT_EQ(lines.rowCount(), 1);
    press(w, button);
    EXPECT_EQ(said(), QStringLiteral("当前记录行还未输入数据"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_ksfz")), nullptr);
    EXPECT_EQ(lines.rowCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Members, QuickCopyRefused, ::testing::Values("w_ckdb_pl", "w_ysd_qckc", "w_cprk", "w_ylly"),
                         [](const auto& info) { return std::string(info.param); });

struct BlankNumberView {
    const char* view;
    int kind;
};

void PrintTo(const BlankNumberView& c, std::ostream* out)
{
    *out << c.view;
}

class ViewOfABlankNumber : public ContractFixture, public ::testing::WithParamInterface<BlankNumberView> {};

// A view opened on a stored document numbered with blanks only: its empty lines, the first
// control to take the focus (the header takes none), tell the missing number as they take it
// and add no line; a click into them while they hold the focus tells nothing more.
TEST_P(ViewOfABlankNumber, TheLinesTellItAsTheyTakeTheFocus)
{
    const BlankNumberView& c = GetParam();
    registeredView(c.view);
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, qx, lx, orderno, ckdm, ph, jsr, wb1) VALUES"
                        " ('  ', '2014-04-10', '2014-04-28', %1, 'K1', '01', '02', 'A', '001')")
             .arg(c.kind));
    auto& w = openView(c.view, QStringLiteral("  "));
    ASSERT_EQ(w.dw_1->store()->rowCount(), 1);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(said(), QStringLiteral("[单据号码#]不能为空"));
    EXPECT_TRUE(focusIsIn(*w.dw_2));
    test::clickBelowRows(*w.dw_2);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewOfABlankNumber,
                         ::testing::Values(BlankNumberView{"w_ckdb_pl_v", 3}, BlankNumberView{"w_cprk_v", 11},
                                           BlankNumberView{"w_ylly_v", 44}, BlankNumberView{"w_ysd_cktz_v", 5}),
                         [](const auto& info) { return std::string(info.param.view); });

class UnreadableDate : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A date the header cannot read, typed key by key and left with Tab: the list's own message
// alone, the date and the number as they were, and the cursor still on the date.
TEST_P(UnreadableDate, IsRefusedByTheListAlone)
{
    auto& w = openMember(test::contract::member(GetParam()));
    const rt::Value date = w.dw_1->store()->item(1, u"rq");
    const QString before = test::number(w);
    said();
    typeStaying(*w.dw_1, 1, u"rq", QStringLiteral("20149999"));
    rt::testing::typeKey(Qt::Key_Tab);
    const QString told = said();
    EXPECT_FALSE(told.contains(u'|')) << told.toStdString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("“")) && told.endsWith(QStringLiteral("的有效值。"))) << told.toStdString();
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq"), date);
    EXPECT_EQ(test::number(w), before);
    EXPECT_EQ(w.dw_1->getColumnName(), "rq");
}

INSTANTIATE_TEST_SUITE_P(Members, UnreadableDate,
                         ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

class PrintOverATypedValue : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A quantity still being typed into a line of a stored document when 打印 is pressed: it is
// taken first, so the document is changed, and the print tells so and opens no preview.
TEST_P(PrintOverATypedValue, TakesItAndRefusesThePrint)
{
    const ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    saveDocument(w, m, {"P1"});
    typeStaying(*w.dw_2, 1, m.quantityColumn, QStringLiteral("3"));
    press(w, "cb_7");
    EXPECT_EQ(said(), QStringLiteral("当前记录已修改,请先保存?"));
    EXPECT_TRUE(w.if_changed);
    EXPECT_EQ(w.dw_2->store()->item(1, m.quantityColumn).toDecimal().toString(0), "3");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview")), nullptr);
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Members, PrintOverATypedValue,
                         ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

class ViewPrintOverAnEdit : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A view whose lines take typing: a quantity still being typed when 打印 is pressed is taken,
// the print tells that the document was changed and opens no preview, and every later press
// tells it again.
TEST_P(ViewPrintOverAnEdit, TellsItAtEveryPress)
{
    const test::contract::ContractView* view = &registeredView(GetParam());
    ASSERT_FALSE(view->linesLocked);
    const ContractMember& m = test::contract::member(view->memberClassName);
    auto& entry = openMember(m);
    const QString stored = saveDocument(entry, m, {"P1"});
    rt::close(&entry);

    auto& w = openView(view->className, stored);
    said();
    typeStaying(*w.dw_2, 1, m.quantityColumn, QStringLiteral("3"));
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        ContractFixture::press(w, "cb_7");
        EXPECT_EQ(said(), QStringLiteral("当前记录已修改,请先保存?"));
        EXPECT_EQ(rt::findWindow(QString::fromLatin1(view->preview)), nullptr);
        EXPECT_TRUE(w.if_changed);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ViewPrintOverAnEdit,
                         ::testing::Values("w_ckdb_pl_v", "w_cprk_v", "w_ysd_cktz_v", "w_ylly_v"),
                         [](const auto& info) { return std::string(info.param); });

class DeleteTold : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// A stored document deleted: by the time "删除成功!" is told the window already shows a new,
// empty document (numbered anew: the deleted number is free again).
TEST_P(DeleteTold, AfterTheNewDocumentStands)
{
    const ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    const QString stored = saveDocument(w, m, {"P1"});
    QString shownWhenTold;
    int linesWhenTold = -1;
    bool newWhenTold = false;
    ui.dialogs.acknowledgeOkMessages(false);
    ui.dialogs.answer(1);
    ui.dialogs.answerWith([&](const rt::DialogRequest&) {
        shownWhenTold = test::number(w);
        linesWhenTold = w.dw_2->store()->rowCount();
        newWhenTold = w.dw_1->store()->rowStatus(1) == rt::list::RowStatus::New
                      || w.dw_1->store()->rowStatus(1) == rt::list::RowStatus::NewModified;
        return rt::DialogReply{1, {}};
    });
    press(w, "cb_2");
    EXPECT_EQ(said(), QString::fromUtf8(m.deleteQuestion) + QStringLiteral("|删除成功!"));
    EXPECT_FALSE(shownWhenTold.isEmpty());
    EXPECT_TRUE(newWhenTold);
    EXPECT_EQ(linesWhenTold, m.firstLineAtOpen ? 1 : 0);
    EXPECT_EQ(storedUnder(stored), "0/0/0");
}

INSTANTIATE_TEST_SUITE_P(Members, DeleteTold, ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

using StockInViewClose = ContractFixture;

// The stock-in view saves only from its close question: Yes over a line the save refuses
// tells the question, then the refusal, and keeps the window with the edit; Yes over a line
// it takes tells the question, then the success, and closes.
TEST_F(StockInViewClose, TellsTheQuestionThenTheSavesAnswer)
{
    const ContractMember& m = test::contract::member("w_cprk");
    registeredView("w_cprk_v");
    auto& entry = openMember(m);
    const QString stored = saveDocument(entry, m, {"P1"});
    rt::close(&entry);

    auto& w = openView("w_cprk_v", stored);
    said();
    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("0"));
    ui.dialogs.answer(1);
    press(w, "cb_4");
    EXPECT_EQ(said(), QStringLiteral("数据已被修改，是否保存?|") + QString::fromUtf8(m.quantityMissing));
    ASSERT_EQ(rt::findWindow(QStringLiteral("w_cprk_v")), &w);

    typeInto(*w.dw_2, 1, u"sl", QStringLiteral("4"));
    ui.dialogs.answer(1);
    press(w, "cb_4");
    EXPECT_EQ(said(), QStringLiteral("数据已被修改，是否保存?|数据已保存成功!"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_cprk_v")), nullptr);
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%g', sl) FROM ywdjmx WHERE djhm = '%1'").arg(stored)), "4");
}

class ReopenOverARefusedSave : public ContractFixture, public ::testing::WithParamInterface<const char*> {};

// 单据修改 and the header's 查单据 over edits, Yes, and a save that refuses the document: the
// question, then the refusal, and no pick list: the edits stay on screen, still edits.
TEST_P(ReopenOverARefusedSave, TellsTheRefusalAndOpensNoPickList)
{
    const ContractMember& m = test::contract::member(GetParam());
    auto& w = openMember(m);
    typeDocument(w, m, {"P1"});
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    said();
    const QString pickList = QString::fromLatin1(w.member().pickList);
    for (const bool fromTheHeader : {false, true}) {
        SCOPED_TRACE(fromTheHeader ? "查单据" : "单据修改");
        ui.dialogs.answer(1);
        if (fromTheHeader)
            test::clickObject(*w.dw_1, 1, "b_dh");
        else
            press(w, "cb_9");
        EXPECT_EQ(said(), QStringLiteral("当前记录已修改,是否保存?|单据号码不能为空"));
        EXPECT_EQ(rt::findWindow(pickList), nullptr);
        EXPECT_TRUE(w.if_changed);
        EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");
    }
}

INSTANTIATE_TEST_SUITE_P(Members, ReopenOverARefusedSave, ::testing::ValuesIn(kStockDocuments),
                         [](const auto& info) { return std::string(info.param); });

struct EmptiedDateCase {
    const char* window;
    bool told;   // the list's own message for the date emptied; otherwise it is refused silently
};

void PrintTo(const EmptiedDateCase& c, std::ostream* out)
{
    *out << c.window;
}

class EmptiedDate : public ContractFixture, public ::testing::WithParamInterface<EmptiedDateCase> {};

// The header's date cleared with the keys and left with Tab: the date keeps its value, and the
// header tells the refusal with the list's own message where its item-error handling ends with
// the default result, and says nothing where it leaves the answer to the sortable list.
TEST_P(EmptiedDate, IsRefusedAsTheHeaderAnswers)
{
    const EmptiedDateCase& c = GetParam();
    auto& w = openMember(test::contract::member(c.window));
    const rt::Value date = w.dw_1->store()->item(1, u"rq");
    said();
    typeStaying(*w.dw_1, 1, u"rq", QString());
    rt::testing::typeKey(Qt::Key_Delete);
    rt::testing::typeKey(Qt::Key_Tab);
    const QString told = said();
    if (c.told) {
        EXPECT_FALSE(told.contains(u'|')) << told.toStdString();
        EXPECT_TRUE(told.endsWith(QStringLiteral("的有效值。"))) << told.toStdString();
    } else {
        EXPECT_EQ(told, "");
    }
    EXPECT_EQ(w.dw_1->store()->item(1, u"rq"), date);
}

INSTANTIATE_TEST_SUITE_P(Members, EmptiedDate,
                         ::testing::Values(EmptiedDateCase{"w_ckdb_pl", true}, EmptiedDateCase{"w_ysd_cktz", false},
                                           EmptiedDateCase{"w_ysd_qckc", true}, EmptiedDateCase{"w_cprk", true},
                                           EmptiedDateCase{"w_ylly", true}),
                         [](const auto& info) { return std::string(info.param.window); });

using TransferViewSerial = ContractFixture;

// The transfer view's lines take typing: a serial on no line is told, with the blanks typed,
// and stays in the line; one found (looked up without its blanks) fills its product silently.
TEST_F(TransferViewSerial, IsToldOrFillsTheLine)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-01-01', 1);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('JH1', 1, '01', 'Q2', 1, 50, 'SN2')"));
    const ContractMember& m = test::contract::member("w_ckdb_pl");
    registeredView("w_ckdb_pl_v");
    auto& entry = openMember(m);
    const QString stored = saveDocument(entry, m, {"P1"});
    rt::close(&entry);

    auto& w = openView("w_ckdb_pl_v", stored);
    said();
    typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QStringLiteral(" NOSUCH"));
    EXPECT_EQ(said(), QStringLiteral("手机串号: NOSUCH未入库,请检查"));
    EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_wb1").toString(), " NOSUCH");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "P1");

    typeInto(*w.dw_2, 1, u"ywdjmx_wb1", QStringLiteral("SN2 "));
    EXPECT_EQ(said(), "");
    EXPECT_EQ(w.dw_2->store()->item(1, u"spdm").toString(), "Q2");
}

} // namespace
