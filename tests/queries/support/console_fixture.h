#pragma once

#include "masterdata_database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

namespace rt::widgets {
class EditMask;
}

// Texts in failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The query consoles on the master-data database with the dialogs, pickers and previews
// they open, on 5 March 2024 and the company 甲公司. Warehouses 01 主仓库 and 02 门店;
// major categories 01 手机 (minor 001 智能, 002 老人) and 02 配件; makers M1 华强 and M2
// O'Neil; departments 一车间 and 二车间; staff 张三 and 李四.
class ConsoleFixture : public MasterdataDatabase {
public:
    // Types `text` into a control as the operator does: the edit is cleared first.
    static void typeInto(QWidget* control, const QString& text);
    static void typeDate(rt::widgets::EditMask* edit, const QString& text);

protected:
    void SetUp() override;

    // The consoles' clock: window classes register once per test program, so it outlives the
    // tests; each starts it on 5 March 2024.
    static rt::ManualClock& consoleClock();

    // A product of maker `maker` in `major` (and `minor`, or none).
    static void addProduct(const QString& code, const QString& name, const QString& model, const QString& maker,
                           const QString& major, const QString& minor = QString());
    struct Line {
        Line(const QString& number, const QDate& date, int kind, const QString& product)
            : djhm(number), rq(date), lx(kind), spdm(product)
        {
        }
        QString djhm;
        QDate rq;
        int lx;
        QString spdm;
        QString sl = QStringLiteral("1");
        QString amount = QStringLiteral("0");   // into yfje and ysje both
        QString ckdm = QStringLiteral("01");
        QString serial;                         // ywdjmx.wb1
        QString department;                     // ywdj.wb1
        QString jsr;
        QString partner;                        // ywdj.orderno
        QString note;                           // ywdj.bz
    };
    // A document header (made once per number) and one line of it.
    static void addLine(const Line& line);

    // Clicks an object of a list (row 0: a heading) as the operator does.
    static void clickObject(rt::list::ListControl& list, int row, const QString& object);
    // The column's values of a list's rows, joined by commas.
    static QString column(rt::Window& window, const char* list, const char* column);
    // What `print` hands the preview `preview` when it opens: "layout|title|rows"; the
    // preview is closed again.
    QString previewed(const char* preview, const std::function<void()>& print);
    // The next picker of that class answers `code` ("-1": cancelled).
    void answerPicker(const QString& picker, const QString& code);
};
