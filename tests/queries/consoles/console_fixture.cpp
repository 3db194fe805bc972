#include "console_fixture.h"

#include "queries/consoles/register_query_consoles.h"

#include "common/windows/register_common_windows.h"

#include "ui/message.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace queries::test {

namespace {

// Has no controls or behaviour. It only has to open as a response window, so that the handler set
// by answerPicker can reply in its place.
class StandInPicker : public rt::Window {
public:
    StandInPicker() : Window(rt::WindowKind::Response) {}
};

// The kind that counts for a search is often the line's, not the document's: the repairs have 43
// in ywdj but 441 or 431 in ywdjmx, and DB1 has a line of kind 4 that the transfer query must
// leave out. The separate insert adds a sale of serial S2 to XS1, which makes S2 sold, so the
// search for unsold serials returns S1 and S3 only. Blanks around some remarks and handlers are
// deliberate data for the trimming cases. A doubled quote is one quote in SQL.
const char* const kRows = R"(
INSERT INTO yhda (orderno, unit, khxz) VALUES ('m1', '甲厂', '供应商'), ('k1', '一号店', '客户'),
  ('k2', 'O''Neil', '客户'), ('k3', '一号店东', '客户');
INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '分仓');
INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '手机配件'), ('03', '电脑');
INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '翻盖'), ('01', '002', '直板');
INSERT INTO spxx (spdm, spmc, xh, orderno, spdl, spxl) VALUES
  ('P001', '甲机', 'XA', 'm1', '01', '001'), ('P002', '乙''机', 'XB', 'm1', '01', '002'),
  ('P003', '配件', 'XC', 'm1', '02', '');
INSERT INTO ywdj (djhm, rq, orderno, jsr, bz, lx, ckdm, ph, wb1, wb2, wb3) VALUES
  ('XS1', '2024-02-25 10:00:00', 'k1', '张三', '老客户 优惠', 2, '01', '', '', '', ''),
  ('XS2', '2024-03-03 00:00:00', 'k2', '张三丰', '', 2, '02', '', '', '', ''),
  ('XS3', '2024-01-10 00:00:00', 'k3', '王五', '', 2, '01', '', '', '', ''),
  ('TH1', '2024-03-01 00:00:00', 'k1', '李四', '', 41, '01', '', '', '', ''),
  ('HJ1', '2024-03-01 00:00:00', 'k1', '张三', '  换机  ', 45, '01', '', '', '', ''),
  ('HJ2', '2024-03-02 00:00:00', 'k2', '张三', '换机补差', 45, '02', '', '', '', ''),
  ('WX1', '2024-03-01 00:00:00', 'k1', '李四', '  屏坏', 43, '01', '', '陈先生', '甲厂', '返厂维修'),
  ('WX2', '2024-03-02 00:00:00', 'k2', '李四', '屏坏 ', 43, '02', '', '王女士', '', '客户送修'),
  ('DB1', '2024-03-01 00:00:00', '', '赵六', ' 调拨 ', 3, '02', '01', '', '', ''),
  ('DB2', '2024-03-02 00:00:00', '', '赵六一', '', 3, '01', '02', '', '', ''),
  ('TC1', '2024-03-01 00:00:00', 'k1', '赵六', '', 444, '01', '', '', '', ''),
  ('TC2', '2024-03-02 00:00:00', 'k2', '赵六一', '', 444, '01', '', '', '', ''),
  ('PD1', '2024-03-01 00:00:00', '', '孙七', '', 5, '01', '', '', '', ''),
  ('PD2', '2024-03-02 00:00:00', '', '周八', '', 5, '02', '', '', '', '');
INSERT INTO ywdjmx (djhm, spdm, sl, ysje, yfje, zkdj, lx, ckdm, wb1, wb2, bz, je1, je2) VALUES
  ('XS1', 'P001', 1, 100, 0, 100, 2, '01', '8600001111', '', '', 0, 0),
  ('XS1', 'P002', 2, 200, 0, 100, 2, '01', '1186000999', '', '', 0, 0),
  ('XS2', 'P003', 1, 10, 0, 10, 2, '02', '', '', '', 0, 0),
  ('XS3', 'P001', 1, 100, 0, 100, 2, '01', '5550000', '', '', 0, 0),
  ('TH1', 'P001', 1, 100, 0, 100, 41, '01', '8600001111', '', '', 0, 0),
  ('HJ1', 'P001', 1, 50, 0, 300, 45, '01', '4440001', '7770001', '', 0, 0),
  ('HJ1', 'P002', 1, 0, 0, 0, 46, '01', '7770001', '', '', 0, 0),
  ('HJ2', 'P002', 1, 30, 0, 200, 45, '02', '4440002', '8880002', '', 0, 0),
  ('WX1', 'P001', 1, 0, 0, 0, 441, '01', '3560001', '', '', 80, 0),
  ('WX1', 'P002', 1, 0, 0, 0, 441, '01', '0356001', '', '', 20, 0),
  ('WX2', 'P003', 2, 0, 0, 0, 431, '02', '3561111', '', '', 15, 0),
  ('DB1', 'P001', 1, 0, 100, 100, 3, '02', 'S1', '', '', 0, 0),
  ('DB1', 'P001', 1, 0, 100, 100, 4, '01', 'S1', '', '', 0, 0),
  ('DB1', 'P002', 1, 0, 100, 100, 3, '02', 'S2', '', '', 0, 0),
  ('DB2', 'P001', 1, 0, 100, 100, 3, '01', 'S3', '', '', 0, 0),
  ('TC1', 'P001', 1, 10, 0, 100, 444, '01', 'T100', '', '', 90, 0),
  ('TC2', 'P002', 1, 20, 0, 100, 444, '01', 'T200', '', '', 80, 0),
  ('PD1', 'P001', 1, 0, 100, 100, 5, '01', '', '', '', 4, 5),
  ('PD1', 'P002', -1, 0, 100, 100, 6, '01', '', '', '', 3, 2),
  ('PD2', 'P002', 2, 0, 200, 100, 5, '02', '', '', '', 1, 3);
INSERT INTO ywdjmx (djhm, spdm, sl, ysje, yfje, zkdj, lx, ckdm, wb1) VALUES ('XS1', 'P001', 1, 0, 0, 0, 2, '01', 'S2');
INSERT INTO fzxx (dm, name, flag) VALUES ('01', '日常费用', 50), ('02', '财务收入', 50), ('03', '日常费用', 50),
  ('09', '部门', 1);
INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, jsr, zh, fkje, skje, bz, lx, kmdm, zy, wb1, wb2) VALUES
  ('SK1', 'XS1', '2024-02-29 00:00:00', 'k2', '张三', 'Z1', 0, 100, ' 首付 ', 2, '', '', '', '现金'),
  ('SK2', 'XS3', '2024-02-20 00:00:00', 'k1', '李四', 'Z2', 0, 50, '', 2, '', '', '', '转帐'),
  ('FK1', 'JH1', '2024-02-28 00:00:00', 'm1', '张三', 'Z1', 70, 0, '', 1, '', '', '', ''),
  ('QF1', '', '2024-03-01 00:00:00', '', ' 王 ', 'Z1', 30, 0, '房租 三月', 3, '房租', '', '01', ''),
  ('QF2', '', '2024-02-10 00:00:00', '', '王小', 'Z2', 5, 0, '', 3, '水费', '', '01', ''),
  ('QS1', '', '2024-03-02 00:00:00', '', '李四', 'Z1', 0, 20, '', 4, '利息', '', '02', ''),
  ('QS2', '', '2024-03-03 00:00:00', '', '张三', 'Z2', 0, 7.5, '', 4, '利息', '', '02', '');
)";

} // namespace

rt::ManualClock& ConsoleFixture::consoleClock()
{
    // Window classes stay registered for the whole program, so the clock outlives every test.
    static rt::ManualClock clock{QDateTime(QDate(2024, 3, 3), QTime(9, 0))};
    return clock;
}

void ConsoleFixture::SetUp()
{
    // Comes first because kRows only inserts and creates no table, so the tables have to exist
    // before the last step.
    MasterDataFixture::SetUp();
    // The same clock object serves all tests, so a time set by an earlier one is undone here. The
    // expected rows of the opening's week depend on this day.
    consoleClock().set(QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
    queries::registerQueryConsoles(rt::windowClasses(), consoleClock());
    common::registerCommonWindows(rt::windowClasses());
    for (const char* picker : {"w_sel_khxx", "w_sel_cpxx_1"})
        rt::windowClasses().add(QString::fromLatin1(picker), [] { return std::make_unique<StandInPicker>(); });
    // Decoded as UTF-8, since the rows hold Chinese text that a Latin-1 conversion would garble.
    exec(QString::fromUtf8(kRows));
}

// Call it before the action that opens the picker; the handler runs only at that opening. It holds
// this fixture's address, so it must not run after the test has ended.
void ConsoleFixture::answerPicker(const char* picker, const char* code)
{
    ui.modal.whenOpened(QString::fromLatin1(picker), [this, answer = QString::fromLatin1(code)](rt::Window& shown) {
        // Has to be read before the next line overwrites it, because the same field brings the
        // caller's argument in and takes the answer out.
        pickerArguments << rt::message().stringParm;
        rt::message().stringParm = answer;
        // Closed last, when the answer is already in place for the code that opened the picker.
        rt::close(&shown);
    });
}

// Changes only the controls named, in the order given, and leaves the others with their present
// values. Radio buttons are tried before other buttons because QRadioButton is itself a
// QAbstractButton. A radio button is clicked whatever its value says, while a check box is set by
// "1" and cleared by any other text.
void ConsoleFixture::fill(rt::Window& w, const Fields& fields)
{
    for (const auto& [name, value] : fields) {
        QWidget* control = w.control<QWidget>(QString::fromLatin1(name));
        // Ends fill alone and not the calling test, which goes on with the fields filled so far.
        ASSERT_TRUE(control) << name;
        const QString text = QString::fromUtf8(value);
        if (auto* dateBox = qobject_cast<rt::widgets::EditMask*>(control))
            dateBox->setText(text);
        else if (auto* list = qobject_cast<rt::widgets::DropDownListBox*>(control))
            list->setText(text);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            radio->click();   // as the operator's click: the group's other buttons clear
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setChecked(text == u"1");
    }
}

// Makes the result independent of the query's row order: values shown as SK2,SK1 come back as
// SK1,SK2. Repeats are kept.
QString ConsoleFixture::found(rt::Window& w, const char* column)
{
    // Empty parts are dropped, so a list without rows gives empty text, and a row whose value is
    // empty is not counted.
    QStringList values = shown(w, column, "dw_cx_qd").split(u',', Qt::SkipEmptyParts);
    // Compares by character code, so expected lists must be written in that order, for example FH
    // before FK1 before FQ.
    std::sort(values.begin(), values.end());
    return values.join(u',');
}

} // namespace queries::test
