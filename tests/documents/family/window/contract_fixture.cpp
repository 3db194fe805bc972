/*
 * Drives document windows as an operator would, for tests that run the same steps over many kinds
 * of document. SetUp() seeds the database, then openMember() or openView() brings a window to the
 * front, since the typing helpers find a cell's editor through the keyboard focus. typeDocument()
 * fills the header and calls typeLine() per product; both end in typeIntoCell(), which either
 * types keys or sets a drop-down's entry. The query helpers at the end turn stored rows into short
 * strings, and stored(), savedLog() and deletedLog() build the strings to compare them with.
 */
#include "contract_fixture.h"

#include "tests/runtime/list/views/typing.h"

#include "common/globals/app_globals.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/quick_copy/register_quick_copy.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <ostream>

namespace test::contract {

// GoogleTest finds PrintTo() through the namespace of the argument's type, and then names a
// failing row by its class instead of dumping its bytes.
void PrintTo(const ContractMember& m, std::ostream* out)
{
    *out << m.className;
}

void PrintTo(const ContractView& v, std::ostream* out)
{
    *out << v.className;
}

void ContractFixture::SetUp()
{
    DocumentFixture::SetUp();
    pickers::registerDocumentPickers(rt::windowClasses(), documentClock());
    pickers::registerQuickCopy(rt::windowClasses());
    signIn("A");
    addPhoneCategory();
    // The codes start with different letters and the costs differ, so the products cannot be
    // confused in a drop-down or in stockRows(). Warehouse 02 is added only if it is not there
    // yet, while the other rows are inserted without such a check.
    exec(QStringLiteral(
        "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj1, yssj2) VALUES"
        " ('P1', '手机一', 'X1', '黑', '台', 'zzsys', '01', '001', 150, 117),"
        " ('Q2', '手机二', 'X2', '白', '台', 'zzsys', '01', '001', 80, 50);"
        "INSERT INTO yhda (orderno, unit, zjm) VALUES ('K1', '华强电讯', 'hqdx');"
        "INSERT INTO yhzh (zh, zhmc) VALUES ('2-工行', '工行'), ('1-现金', '现金');"
        "INSERT INTO bmxx (bmdm, bmmc, gsdm) VALUES ('001', '生产部', 'a');"
        "INSERT INTO ckxx (ckdm, ckmc) SELECT '02', '二号库' WHERE NOT EXISTS (SELECT 1 FROM ckxx WHERE ckdm = '02');"
        "INSERT INTO spkc (ckdm, spdm, sl, cbdj) VALUES ('01', 'P1', 10, 5), ('02', 'P1', 4, 5), ('01', 'Q2', 10, 3);"));
    ui.dialogs.acknowledgeOkMessages();
}

namespace {

// Shows and activates the top-level window that holds the document. Qt gives keyboard focus only
// within an active window, and cellEditor() relies on QApplication::focusWidget(), so the wait
// must come before any typing.
documents::DocumentWindow& shownAndActive(rt::Window& opened)
{
    auto* w = dynamic_cast<documents::DocumentWindow*>(&opened);
    EXPECT_NE(w, nullptr) << opened.className().toStdString();
    QWidget* shown = w->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
    return *w;
}

} // namespace

documents::DocumentWindow& ContractFixture::openMember(const ContractMember& m)
{
    // The member's windows must be registered first, because the next line opens one by its class
    // name.
    m.registerWindows(rt::windowClasses(), documentClock());
    return shownAndActive(open(QString::fromLatin1(m.className)));
}

documents::DocumentWindow& ContractFixture::openView(const char* className, const QString& number)
{
    // Opens with the number as the parameter; the window is then looked up by its class name.
    rt::openWithParm(QString::fromLatin1(className), number);
    rt::Window* opened = rt::findWindow(QString::fromLatin1(className));
    EXPECT_NE(opened, nullptr) << className;
    return shownAndActive(*opened);
}

namespace {

// The row of a drop-down's list that shows `text` in one of its columns; -1 for none.
int entryShowing(const QComboBox& box, const QString& text)
{
    const QAbstractItemModel& entries = *box.model();
    for (int row = 0; row < entries.rowCount(); ++row)
        for (int column = 0; column < entries.columnCount(); ++column)
            if (entries.index(row, column).data().toString() == text)
                return row;
    return -1;
}

// The editor the list shows over its current cell (row, column), once the events that open
// it have run.
QWidget* cellEditor(rt::list::ListControl& list, int row, const char16_t* column)
{
    rt::testing::processEvents();
    QWidget* editor = QApplication::focusWidget();
    // The focus on the grid itself means that no editor is open. Only another widget inside this
    // list counts as the cell's editor.
    if (editor && editor != list.gridView() && list.isAncestorOf(editor))
        return editor;
    // The cell is current but shows no editor (a look-up or 增行 moved the cursor there while
    // the focus was elsewhere): the operator steps out of the cell and back with the keys.
    // From the first cell of a line below the first the step back lands in the line above,
    // so the cursor is put back on the line as well as in the column.
    QWidget* keys = list.gridView() ? static_cast<QWidget*>(list.gridView()) : &list;
    QTest::keyClick(keys, Qt::Key_Tab, Qt::ShiftModifier);
    // Still in the same column after Shift+Tab, so the step back did not leave it; Tab leaves it
    // the other way. Either way the cursor has moved before it is set back below.
    if (list.getColumnName() == QStringView(column))   // the first cell: out forward instead
        rt::testing::typeKey(Qt::Key_Tab);
    rt::testing::processEvents();
    EXPECT_EQ(list.setRow(row), 1);
    EXPECT_EQ(list.setColumn(QStringView(column)), 1);
    rt::testing::processEvents();
    editor = QApplication::focusWidget();
    // A null result makes the caller's assertion fail with the column's name.
    return editor && editor != list.gridView() && list.isAncestorOf(editor) ? editor : nullptr;
}

// Types `text` into the cell as typeInto() says; `byKeys` tells whether it went in key by key,
// rather than as a drop-down's pick.
void typeIntoCell(rt::list::ListControl& list, int row, const char16_t* column, const QString& text, bool& byKeys)
{
    // An out parameter instead of a return value, because the ASSERT macros below need a function
    // returning void.
    byKeys = false;
    list.setFocus();
    ASSERT_EQ(list.setRow(row), 1) << row;
    ASSERT_EQ(list.setColumn(QStringView(column)), 1) << QString::fromUtf16(column).toStdString();
    QWidget* editor = cellEditor(list, row, column);
    ASSERT_NE(editor, nullptr) << QString::fromUtf16(column).toStdString();
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box && !box->isEditable()) {
        // A drop-down that takes no typing: the entry the operator picks, taken as the list
        // takes a pick. (A key on the closed box takes every entry it passes on the way, and
        // the opened list takes the focus from the cell, so neither picks one entry here.)
        ASSERT_GE(entryShowing(*box, text), 0) << text.toStdString();
        // The check above comes first so that a text the list does not offer fails the test
        // instead of being set as a value nobody could pick.
        ASSERT_EQ(list.setText(row, QStringView(column), text), 1) << text.toStdString();
        rt::testing::processEvents();
        return;
    }
    // Selects the old content so that the typed text replaces it. The editor is either a line edit
    // itself or a widget that contains one, such as an editable combo box.
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->selectAll();
    else if (auto* inner = editor->findChild<QLineEdit*>())
        inner->selectAll();
    rt::list::test::typeText(editor, text);
    byKeys = true;
}

} // namespace

void ContractFixture::typeStaying(rt::list::ListControl& list, int row, const char16_t* column, const QString& text)
{
    bool byKeys = false;
    typeIntoCell(list, row, column, text, byKeys);
}

void ContractFixture::typeInto(rt::list::ListControl& list, int row, const char16_t* column, const QString& text)
{
    bool byKeys = false;
    typeIntoCell(list, row, column, text, byKeys);
    // Tab is what makes the list take typed text. A picked entry was already set through
    // setText(), so no key is sent and the cursor stays in that cell.
    if (byKeys)
        rt::testing::typeKey(Qt::Key_Tab);
}

void ContractFixture::press(rt::Window& w, const char* name)
{
    // The cast gives null both for a missing control and for one that is not a button, so a wrong
    // name stops here.
    auto* button = qobject_cast<QAbstractButton*>(w.control(QString::fromLatin1(name)));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

void ContractFixture::expectProductChoiceTellsTheMissingNumberFirst(documents::DocumentWindow& w, const char* choice,
                                                                    rt::list::ListControl& lines, const char* picker)
{
    ASSERT_EQ(lines.store()->rowCount(), 0);
    typeInto(*w.dw_1, 1, u"djhm", QStringLiteral(" "));
    // Discards what was said so far: said() hands over the messages since its last call, and the
    // next check must see only the refusal.
    said();
    bool opened = false;
    ui.modal.whenOpened(QString::fromLatin1(picker), [&](rt::Window& shown) {
        opened = true;
        // Checked while the picker is open, which proves the order: the refusal was told before
        // the picker appeared. The empty said() after the press shows that nothing followed.
        EXPECT_EQ(said(), "[单据号码#]不能为空");
        EXPECT_EQ(lines.store()->rowCount(), 0);
        rt::close(&shown);
    });
    press(w, choice);
    EXPECT_TRUE(opened) << picker;
    EXPECT_EQ(said(), "");
    EXPECT_EQ(lines.store()->rowCount(), 0);
}

void ContractFixture::typeLine(documents::DocumentWindow& w, const ContractMember& m, const char* product,
                               const char* quantity)
{
    // A member with its own way of typing a line takes over completely; the quantity is not passed
    // on to it.
    if (m.typesLine) {
        m.typesLine(w, product);
        return;
    }
    const rt::list::ListStore& lines = *w.dw_2->store();
    const int last = lines.rowCount();
    if (last == 0 || !lines.item(last, u"spdm").toString().trimmed().isEmpty())
        press(w, "cb_5");
    // Read again, because the button may have added a row since the first count.
    const int row = lines.rowCount();
    if (product)
        typeInto(*w.dw_2, row, u"spdm", QString::fromLatin1(product));
    if (quantity)
        typeInto(*w.dw_2, row, m.quantityColumn, QString::fromLatin1(quantity));
    // The price is typed only for members that have a price column, and only on a line with a
    // product.
    if (m.priceColumn && product)
        typeInto(*w.dw_2, row, m.priceColumn, QStringLiteral("7"));
}

void ContractFixture::typeDocument(documents::DocumentWindow& w, const ContractMember& m,
                                   std::initializer_list<const char*> products, const char* quantity)
{
    // Header texts are read as UTF-8 because they may be Chinese; product codes and quantities are
    // plain Latin characters.
    for (const TypedCell& cell : m.header)
        typeInto(*w.dw_1, 1, cell.column, QString::fromUtf8(cell.text));
    for (const char* product : products)
        typeLine(w, m, product, quantity);
}

void ContractFixture::typeCash(documents::DocumentWindow& w, const ContractMember& m, const QString& amount)
{
    typeInto(*w.dw_3, 1, u"zh", QStringLiteral("1-现金"));
    typeInto(*w.dw_3, 1, m.cashColumn, amount);
}

QString ContractFixture::saveDocument(documents::DocumentWindow& w, const ContractMember& m,
                                      std::initializer_list<const char*> products)
{
    // No quantity is given, so each line gets the default of 2 pieces. The cash part is left
    // alone; a test that wants one calls typeCash() itself.
    typeDocument(w, m, products);
    press(w, "cb_3");
    // Looks only at the end of what was said, so other messages may come before the success
    // message. Reading it also clears it for the test's next check.
    EXPECT_TRUE(said().endsWith(QStringLiteral("数据已保存成功!"))) << m.className;
    return number(w);
}

QString ContractFixture::stockRows()
{
    return column(QStringLiteral("SELECT ckdm || ':' || spdm || ':' || printf('%.3f@%.4f', sl, cbdj) AS v FROM spkc"
                                 " ORDER BY ckdm, spdm"));
}

QString ContractFixture::storedUnder(const QString& number)
{
    // Three counts in one text: 1/2/0 is one header, two lines and no cash row, and 0/0/0 means
    // that nothing is left under the number.
    return text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj WHERE djhm = '%1') || '/'"
                               " || (SELECT count(*) FROM ywdjmx WHERE djhm = '%1') || '/'"
                               " || (SELECT count(*) FROM xjdj WHERE djhm = '%1')")
                    .arg(number));
}

QString ContractFixture::stored(const ContractMember& m, int lines, int cashRows)
{
    // A member may store several rows for one typed line: 2 lines at 2 rows each with 1 cash row
    // give 1/4/1.
    return QStringLiteral("1/%1/%2").arg(lines * m.storedPerLine).arg(cashRows);
}

QString ContractFixture::savedLog(const ContractMember& m, const QString& number)
{
    using documents::NumberInLogs;
    // Whether the number follows the log text depends on the member. With SaveOnly it is added
    // here but not in deletedLog(), and with DeleteOnly it is the other way round.
    const bool withNumber = m.numberInLogs == NumberInLogs::SaveAndDelete || m.numberInLogs == NumberInLogs::SaveOnly;
    return QString::fromUtf8(m.savedLog) + (withNumber ? number : QString());
}

QString ContractFixture::deletedLog(const ContractMember& m, const QString& number)
{
    using documents::NumberInLogs;
    const bool withNumber = m.numberInLogs == NumberInLogs::SaveAndDelete || m.numberInLogs == NumberInLogs::DeleteOnly;
    return QString::fromUtf8(m.deletedLog) + (withNumber ? number : QString());
}

} // namespace test::contract
