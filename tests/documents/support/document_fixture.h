#pragma once

#include "tests/masterdata/support/master_data_fixture.h"

#include "common/globals/app_globals.h"

#include "db/transaction.h"
#include "ui/window_functions.h"

#include "value/decimal.h"
#include "value/manual_clock.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

namespace test {

// The clock the document windows of a test program are registered with: window classes stay
// registered for the whole program, so it outlives every fixture; each test sets it.
inline rt::ManualClock& documentClock()
{
    static rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 5))};
    return clock;
}

// The number of the document a window shows.
template <class Window>
QString number(Window& w)
{
    return w.dw_1->store()->item(1, u"djhm").toString();
}

// Writes `spdm` × `sl` at `price`, its amount in `amountColumn`, as the line entry leaves a
// line: into the blank last line when `intoBlank` (or a new one when there is none), else
// into a new line. Returns the line's row.
template <class Window>
int writeLine(Window& w, const char* spdm, int sl, int price, const QString& amountColumn, const char* serial,
              bool intoBlank)
{
    auto& lines = *w.dw_2->store();
    int row = lines.rowCount();
    if (!intoBlank || row == 0 || !lines.item(row, u"spdm").isNull())
        row = lines.insertRow(0);
    EXPECT_EQ(lines.setItem(row, u"spdm", QString::fromLatin1(spdm)), 1);
    EXPECT_EQ(lines.setItem(row, u"sl", rt::Decimal(sl)), 1);
    EXPECT_EQ(lines.setItem(row, u"zkdj", rt::Decimal(price)), 1);
    EXPECT_EQ(lines.setItem(row, amountColumn, rt::Decimal(sl * price)), 1);
    if (serial) {
        EXPECT_EQ(lines.setItem(row, u"ywdjmx_wb1", QString::fromLatin1(serial)), 1);
    }
    w.markLinesChanged();
    return row;
}

// What the document windows' tests read the outcome by: the messages shown and the stock.
class DocumentFixture : public MasterDataFixture {
protected:
    // What another program saves, through a connection of its own.
    void otherProgramSaves(const QString& script)
    {
        rt::Transaction other;
        ASSERT_TRUE(other.connect(folder.filePath(QStringLiteral("rozovu.db"))).ok());
        const rt::SqlStatus status = other.executeScript(script);
        ASSERT_FALSE(status.failed()) << status.sqlErrText.toStdString();
        ASSERT_TRUE(other.commit().ok());
        other.disconnect();
    }

    // The stock of `spdm` in warehouse `ckdm` as "quantity@cost"; NULL without a stock row.
    QString stock(const char* spdm = "P1", const char* ckdm = "01")
    {
        return text(QStringLiteral("SELECT printf('%.3f@%.4f', sl, cbdj) FROM spkc WHERE ckdm = '%1' AND spdm = '%2'")
                        .arg(QString::fromLatin1(ckdm), QString::fromLatin1(spdm)));
    }

    // Closes `w` as the operator leaves what was typed unsaved: 退出, and 否 when the window asks
    // whether to save. The question is the closing's, not what the test reads from said().
    template <class Window>
    void closeUnsaved(Window& w)
    {
        const bool asks = w.if_changed || w.if_xjchanged;
        const bool allRead = allSaid();
        if (asks)
            ui.dialogs.answer(2);
        rt::close(&w);
        if (asks && allRead)
            said();
    }

    // Saves `w` with 保存 as the operator does and expects it stored and unchanged afterwards;
    // the save's message is read here.
    template <class Window>
    void saveUnchanged(Window& w)
    {
        click(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        ASSERT_FALSE(w.if_changed || w.if_xjchanged);
    }

    // Stored headers / lines / cash rows.
    QString storedCount()
    {
        return text(QStringLiteral("SELECT (SELECT count(*) FROM ywdj) || '/' || (SELECT count(*) FROM ywdjmx)"
                                   " || '/' || (SELECT count(*) FROM xjdj)"));
    }

    // The operator `uname` with the modify right, working on 2014-04-11 at 09:05.
    static void signIn(const char* uname = "op1")
    {
        documentClock().set(QDateTime(QDate(2014, 4, 11), QTime(9, 5)));
        auto& g = common::globals();
        g.unyr = QDate(2014, 4, 11);
        g.uname = QString::fromLatin1(uname);
        g.uxgqx = QStringLiteral("1");
    }

    // Runs `test` once for each right short of the modify right ("0" and none), each time on a
    // store without documents or cash rows and with that right given to the operator.
    static void forEachRightWithoutModify(const std::function<void(const QString& right)>& test)
    {
        for (const QString& right : {QStringLiteral("0"), QString()}) {
            exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
            common::globals().uxgqx = right;
            test(right);
        }
    }

    // A header cell set to `value` (blanks or nothing) and the refusal the save then gives.
    struct HeaderRefusal {
        const char16_t* column;
        const char* value;
        const char* refusal;
    };
    // Saves `w` once per refusal, in order, with that refusal's header cell set to its value,
    // and expects its message; the cell gets its own value back after each save.
    template <class Window>
    void expectHeaderRefusals(Window& w, std::initializer_list<HeaderRefusal> refusals)
    {
        for (const HeaderRefusal& r : refusals) {
            SCOPED_TRACE(r.refusal);
            const rt::Value kept = w.dw_1->store()->item(1, r.column);
            EXPECT_EQ(w.dw_1->store()->setItem(1, r.column, QString::fromLatin1(r.value)), 1);
            click(w, "cb_3");
            EXPECT_EQ(said(), QString::fromUtf8(r.refusal));
            EXPECT_EQ(w.dw_1->store()->setItem(1, r.column, kept), 1);
        }
    }

    // A step button pressed, the document number it leaves on screen and the message it gives
    // ("" for none).
    struct Step {
        const char* button;
        const char* shows;
        const char* message;
    };
    // Presses each step's button in order and expects its number and message.
    template <class Window>
    void expectSteps(Window& w, std::initializer_list<Step> steps)
    {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.button);
            click(w, step.button);
            EXPECT_EQ(number(w), step.shows);
            EXPECT_EQ(said(), step.message);
        }
    }

    // The product category 01 手机 with its class 001 智能机.
    static void addPhoneCategory()
    {
        exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
                            "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能机');"));
    }

    // The window of class `className`, as the class it is.
    template <class Window>
    Window& openAs(const char* className)
    {
        return *dynamic_cast<Window*>(&open(QString::fromLatin1(className)));
    }

    // Types `text` into a cell of the lines as the operator does, on that line.
    template <class Window>
    static int type(Window& w, int row, const char16_t* column, const char* text)
    {
        EXPECT_EQ(w.dw_2->setRow(row), 1);
        return w.dw_2->setText(row, column, QString::fromUtf8(text));
    }
    // Types `amount` into the cash part's amount, as the operator edits the receipt or payment.
    template <class Window>
    static void typeCashAmount(Window& w, const QString& amount)
    {
        EXPECT_EQ(w.dw_3->setText(1, QString::fromLatin1(w.member().cashAmountColumn), amount), 1);
    }
    template <class Window>
    static QString cell(Window& w, int row, const char16_t* column)
    {
        return w.dw_2->store()->item(row, column).toString();
    }
    template <class Window>
    static QString header(Window& w, const char16_t* column)
    {
        return w.dw_1->store()->item(1, column).toString();
    }
};

} // namespace test
