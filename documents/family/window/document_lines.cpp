// The line keys and line buttons of a document window: Enter down the serial column, add
// and delete a line, the total taken when the lines lose the focus, quick copy of a line
// and the product picker.
#include "document_window.h"

#include "document_messages.h"

#include "common/lists/uo_dwsort.h"

#include "list/def/list_definition.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window_functions.h"

namespace documents {

namespace {

const QString kSerialColumn = QStringLiteral("ywdjmx_wb1");

// Enter moves on by column number up to here (the note column bz is the next).
constexpr int kLastWalkedColumn = 10;

} // namespace

void DocumentWindow::addLine()
{
    dw_1->acceptTextOrRevert();
    const rt::Value number = dw_1->store()->rowCount() > 0 ? dw_1->store()->item(1, u"djhm") : rt::Value();
    if (number.isNull() || number.toString().trimmed().isEmpty()) {
        notice(QStringLiteral("[单据号码#]不能为空"));
        dw_1->setFocus();
        return;
    }
    const int row = dw_2->store()->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_2->setRow(row);
    (void)dw_2->setColumn(QString::fromLatin1(m_member.newLineColumn));
    (void)dw_2->scrollToRow(row);
    lineAdded(row);
    dw_2->setFocus();
}

void DocumentWindow::deleteLine(rt::list::ListControl& lines)
{
    if (ask(QStringLiteral("提示"), QStringLiteral("请确认是否删除当前行?"), false) != 1)
        return;
    const int row = lines.getRow();
    if (row > 0 && row <= lines.store()->rowCount())
        lines.store()->deleteRow(row);
    if_changed = true;
}

long DocumentWindow::linesEnter(rt::list::ListControl& lines)
{
    // A scanned serial ends with Enter: it is taken (and may fill the line and open the next
    // one) before the cursor moves from where that left it. A serial the line's entry has
    // completed itself (its own text refused, the cell rewritten) lets the cursor go on; a
    // refusal that keeps the typed text in the cell keeps the cursor there.
    const int pressedRow = lines.getRow();
    const int pressedColumn = lines.getColumn();
    if (lines.acceptText() < 0 && lines.hasPendingEdit())
        return 1;
    const int row = lines.getRow();
    // A line rule that moved the cursor while the text was taken (a product code on to 数量)
    // has placed it where the next keys go: Enter moves it no further.
    if (row == pressedRow && lines.getColumn() != pressedColumn)
        return 1;
    if (lines.getColumnName() == kSerialColumn) {
        if (lines.store()->rowCount() > row) {
            // A refused text is told and keeps the cursor: nothing more to do here.
            (void)lines.setRow(row + 1);
            (void)lines.scrollToRow(row + 1);
            (void)lines.setColumn(kSerialColumn);
        }
        return 1;
    }
    if (m_member.lineEnter == LineEnter::TakesTheNextLine)
        return 0;
    // A column that is not shown cannot become current: the cursor then stays.
    const int column = lines.getColumn();
    if (column > 0 && column <= kLastWalkedColumn)
        (void)lines.setColumn(column + 1);   // A refused text is told and keeps the cursor: nothing more to do here.
    return 1;
}

void DocumentWindow::linesLoseFocus()
{
    dw_2->acceptTextOrRevert();
    if (m_member.headerTotal == HeaderTotal::None || dw_2->store()->rowCount() == 0 || dw_1->store()->rowCount() == 0)
        return;
    const rt::Value shown = dw_1->store()->item(1, u"je");
    const rt::Value total = dw_2->store()->item(1, u"compute_3");
    // A missing value on either side is no difference; only a new document's empty total is
    // filled in below.
    if (total.isNull() || (shown.isNull() && !if_add) || (!shown.isNull() && shown.toDecimal() == total.toDecimal()))
        return;
    // A total its column cannot hold stays as shown here; the save works it out again and refuses it.
    (void)dw_1->store()->setItem(1, u"je", total.toDecimal().rounded(2));
    // A header without a total yet (a new return's je starts empty) shows the lines' total too;
    // a total of nothing put there is no edit to ask about.
    if ((shown.isNull() && total.toDecimal().isZero()) || !totalMarksChanged())
        return;
    // Also where the member's own text only copies the total: a total shown but not marked
    // would never be stored, and a changed total is asked about, not lost.
    if_changed = true;
    if (m_member.headerTotal == HeaderTotal::FromLinesMarkingCash)
        if_xjchanged = true;
}

bool DocumentWindow::totalMarksChanged() const
{
    // A window whose save is disabled (a view) stores nothing: marked, its 打印 would be refused
    // for good.
    const QWidget* saveButton = control(QStringLiteral("cb_3"));
    return saveButton && saveButton->isEnabled();
}

void DocumentWindow::quickCopy()
{
    // The press of the button has had what is being typed taken: the line is copied with it.
    rt::list::ListStore& lines = *dw_2->store();
    const int row = dw_2->getRow();
    if (row <= 0 || row > lines.rowCount()) {
        notice(QStringLiteral("你还未选择当前记录行"));
        dw_2->setFocus();
        return;
    }
    const rt::Value product = lines.item(row, u"spdm");
    if (product.isNull() || product.toString().isEmpty()) {
        notice(QStringLiteral("当前记录行还未输入数据"));
        return;
    }
    rt::message().stringParm.clear();
    rt::openWithParm(QStringLiteral("w_ksfz"), QString::number(row));
    bool isNumber = false;
    const int copies = rt::message().stringParm.trimmed().toInt(&isNumber);
    if (!isNumber || copies <= 0) {
        if (m_member.quickCopyMarksWithoutCopies)
            if_changed = true;
        return;
    }
    // Every column as the source line holds it, the serial included; the key is the
    // database's to give.
    const auto& columns = lines.definition().columns;
    for (int copy = 0; copy < copies; ++copy) {
        const int added = lines.insertRow(0);
        for (int column = 1; column <= int(columns.size()); ++column)
            if (!columns[column - 1].identity)
                (void)lines.setItem(added, column, lines.item(row, column));   // A copy of the line's own value.
    }
    if_changed = true;
    linesCopied(copies);
}

void DocumentWindow::pickProducts()
{
    if (dw_2->store()->rowCount() == 0)
        triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    openProductPicker();
}

void DocumentWindow::openProductPicker()
{
    // The picker writes lines: what is being typed is taken before them. A press of 商品选择
    // has had it taken; a double-click on the lines has not, in the cell it falls on.
    takePendingText(typedLists());
    // A plain open hands the picker no text: a number a pick list left in the message object
    // would otherwise reach a picker that reads a name fragment at its open.
    rt::message().stringParm.clear();
    rt::open(QString::fromLatin1(m_member.productPicker));
}

} // namespace documents
