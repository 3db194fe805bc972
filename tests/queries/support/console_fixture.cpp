/*
 * Prepares the database, the shared clock and the window registry for console tests, and drives
 * the consoles through real key and mouse events. SetUp seeds the lookup tables; addProduct and
 * addLine then add the rows a test needs. Windows that open during an action are handled by
 * callbacks given to ui.modal, which have to be in place before that action starts.
 */
#include "console_fixture.h"

#include "common/dialogs/condition/register_condition_windows.h"
#include "common/dialogs/filter/register_filter_windows.h"
#include "common/dialogs/sort/register_sort_windows.h"
#include "common/preview/register_preview_windows.h"
#include "common/preview_selcol/register_preview_selcol_windows.h"
#include "common/windows/register_common_windows.h"
#include "pickers/partners/register_partner_picker_windows.h"
#include "pickers/products/plain/plain_product_pickers.h"

#include "common/preview/preview_window.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QTest>

rt::ManualClock& ConsoleFixture::consoleClock()
{
    // Built at the first call only; later calls return the same object with whatever time it was
    // last set to.
    static rt::ManualClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    return clock;
}

void ConsoleFixture::SetUp()
{
    // Comes first because the exec calls below write to the database that the base prepares.
    MasterdataDatabase::SetUp();
    // A test that moved the shared clock would otherwise pass its time on to the next one.
    consoleClock().set(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    // SetUp runs before each test, so a registration added here has to bear being called
    // repeatedly in one program.
    common::registerCommonWindows(rt::windowClasses());
    common::registerConditionWindows(rt::windowClasses());
    common::registerFilterWindows(rt::windowClasses());
    common::registerSortWindows(rt::windowClasses());
    common::registerPreviewWindows(rt::windowClasses());
    common::registerPreviewSelcolWindows(rt::windowClasses());
    pickers::registerPartnerPickerWindows(rt::windowClasses());
    pickers::registerPlainProductPickers(rt::windowClasses());
    common::globals().ugsmc = QStringLiteral("甲公司");
    // Each element is one statement; the two yhda literals have no comma between them and join
    // into one. The doubled quote in 'O''Neil' stores O'Neil, a name that exercises quoting.
    for (const char* sql : {
             "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '门店')",
             "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件')",
             "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能'), ('01', '002', '老人')",
             "INSERT INTO yhda (orderno, unit, khxz) VALUES ('M1', '华强', '供应商'), ('M2', 'O''Neil', '供应商'),"
             " ('K1', '远方商行', '客户')",
             "INSERT INTO bmxx (bmdm, bmmc) VALUES ('001', '一车间'), ('002', '二车间')",
             "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '张三'), ('002', '李四')",
         })
        exec(QString::fromUtf8(sql));
}

// A failed ASSERT leaves only this helper; the calling test goes on unless it checks for fatal
// failures itself.
void ConsoleFixture::addProduct(const QString& code, const QString& name, const QString& model, const QString& maker,
                                const QString& major, const QString& minor)
{
    rt::SqlParams values;
    values.append(code).append(name).append(model).append(maker).append(major);
    // The default QString() is null and is stored as NULL, while an empty but non-null text is
    // stored as empty text. The order of the values must match the column list below.
    values.append(minor.isNull() ? rt::Value() : rt::Value(minor));
    const rt::SqlStatus status = rt::sqlca().execute(
        QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl, spxl) VALUES (?, ?, ?, '台', ?, ?, ?)"), values);
    ASSERT_TRUE(status.ok()) << status.sqlErrText.toStdString();
}

void ConsoleFixture::addLine(const Line& line)
{
    // Keeps null and empty apart: only a null QString turns into NULL.
    const auto orNull = [](const QString& text) { return text.isNull() ? rt::Value() : rt::Value(text); };
    rt::SqlParams header;
    header.append(line.djhm).append(line.rq).append(line.lx).append(orNull(line.department)).append(orNull(line.jsr))
        .append(orNull(line.partner)).append(orNull(line.note)).append(line.ckdm);
    // A second line with the same djhm leaves the existing header as it is, so partner,
    // department, jsr and note count only in the first Line of a document.
    rt::SqlStatus status = rt::sqlca().execute(
        QStringLiteral("INSERT OR IGNORE INTO ywdj (djhm, rq, lx, wb1, jsr, orderno, bz, ckdm) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        header);
    // Asks only that the statement did not fail, since an ignored insert writes no row and is
    // expected here.
    ASSERT_FALSE(status.failed()) << status.sqlErrText.toStdString();
    // Both texts must be valid decimals; there is no fallback value.
    const rt::Decimal sl = rt::Decimal::parse(line.sl.toStdString()).value();
    const rt::Decimal amount = rt::Decimal::parse(line.amount.toStdString()).value();
    // Named parameters, because :amount and :sl occur several times in the statement. The wb1 here
    // is the line's serial; the header's wb1 is the department.
    const rt::SqlParams values{{"djhm", line.djhm}, {"spdm", line.spdm},    {"sl", sl},
                               {"amount", amount},  {"lx", line.lx},        {"ckdm", line.ckdm},
                               {"wb1", orNull(line.serial)}};
    // The unit prices are derived from the amount: amount 100 with sl 2 stores 50 in dj and zkdj,
    // and 100 in yfje and ysje. With sl 0 SQLite yields NULL for the prices.
    status = rt::sqlca().execute(QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, dj, zkdj, yfje, ysje, lx, ckdm, wb1)"
                                                " VALUES (:djhm, :spdm, :sl, round(:amount / :sl, 2), round(:amount / :sl, 2),"
                                                " :amount, :amount, :lx, :ckdm, :wb1)"),
                                 values);
    ASSERT_TRUE(status.ok()) << status.sqlErrText.toStdString();
}

void ConsoleFixture::typeInto(QWidget* control, const QString& text)
{
    control->setFocus();
    // Selects the old content so that Delete removes it; an empty text therefore just clears the
    // control.
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
    // The character travels as the event's text with an unknown key code, so Chinese characters,
    // which have no key code, can be typed too.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Unlike typeInto this clears nothing: Home moves to the start and the text is typed from there.
// Return is pressed here, so callers need not send it.
void ConsoleFixture::typeDate(rt::widgets::EditMask* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void ConsoleFixture::clickObject(rt::list::ListControl& list, int row, const QString& object)
{
    QApplication::processEvents();   // a list laid out anew has its places once its layout ran
    // The rectangle is in the list's coordinates; an empty one fails the test with the object's
    // name.
    const QRect place = list.objectRect(row, object);
    ASSERT_FALSE(place.isEmpty()) << object.toStdString();
    // QTest delivers the click to the very widget it is given, so the child under the point is
    // found first and the point is mapped into it: (50, 30) in the list is (50, 10) in a child
    // placed at (0, 20).
    QWidget* target = list.childAt(place.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
}

// Rows count from 1 to rowCount() inclusive and keep the store's order and duplicates, as in
// "A1,A2,A1". An empty list gives an empty string.
QString ConsoleFixture::column(rt::Window& window, const char* list, const char* column)
{
    rt::list::ListStore& store = rows(window, list);
    QStringList texts;
    for (int row = 1; row <= store.rowCount(); ++row)
        texts << store.item(row, QString::fromLatin1(column)).toString();
    return texts.join(u',');
}

QString ConsoleFixture::previewed(const char* preview, const std::function<void()>& print)
{
    // Filled by the callback through a reference, so `print` must open the preview before it
    // returns. If no preview opens, the result stays empty.
    QString seen;
    ui.modal.whenOpened(QString::fromLatin1(preview), [&seen](rt::Window& w) {
        auto& shown = static_cast<common::PreviewWindow&>(w);
        seen = shown.dw_pre->dataObject() + u'|' + shown.dw_pre->instance()->describe(QStringLiteral("t_1.text")) + u'|' +
               QString::number(shown.dw_pre->rowCount());
        // Closed only after the text is taken, since the reads above need the open window.
        rt::close(&w);
    });
    print();
    return seen;
}

void ConsoleFixture::answerPicker(const QString& picker, const QString& code)
{
    // The code is captured by value because the callback runs after this function has returned.
    // Call this before the action that opens the picker.
    ui.modal.whenOpened(picker, [code](rt::Window& w) { rt::closeWithReturn(&w, code); });
}
