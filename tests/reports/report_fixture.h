/*
 * Gives report tests a seeded database, registered report and preview windows, and helpers that
 * work through a window's controls. Set-up runs the base fixture first, then registers the windows
 * with a shared fixed clock, then adds partners and goods; documents come afterwards, because
 * their lines name those goods. A test then sets the period, triggers the query itself and reads
 * the result back as list properties, evaluated expressions or the label texts on screen. The last
 * class is a small popup that logs its own opening, for tests that check which view was opened and
 * with what.
 */
#pragma once

#include "master_data_fixture.h"

#include "reports/register_report_windows.h"

#include "common/globals/app_globals.h"
#include "common/preview/register_preview_windows.h"

#include "list/report/list_preview_control.h"

#include "list/instance/list_instance.h"
#include "ui/message.h"
#include "value/manual_clock.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStringList>

#include <algorithm>

#include <memory>

namespace test {

// Window classes stay registered for the whole program, so the clock outlives every test:
// today is 2014-04-11.
inline const rt::ManualClock& reportClock()
{
    // A function-local static is built once, on the first call, so each later registration gets
    // the same object and its address stays valid to the end of the program.
    static const rt::ManualClock clock{QDateTime(QDate(2014, 4, 11), QTime(9, 0))};
    return clock;
}

// The report windows over a database with partners, products and a warehouse; the company
// is 海湾通讯.
class ReportFixture : public MasterDataFixture {
protected:
    // The base set-up has to come first, since the inserts below need its database. The company
    // name is a global that report titles print, so it is set again for each test.
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        reports::registerReportWindows(rt::windowClasses(), reportClock());
        common::registerPreviewWindows(rt::windowClasses());
        common::globals().ugsmc = QStringLiteral("海湾通讯");
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('m1', '甲厂'), ('k1', '一号店'), ('k2', '二号店');"
            "INSERT INTO spxx (spdm, spmc, xh, dw, orderno, spdl) VALUES ('A', '甲机', 'XA', '台', 'm1', '01'),"
            " ('B', '乙机', 'XB', '台', 'm1', '01');"));
    }

    // A document of `kind` with lines "spdm:sl:amount" (the amount as ysje and yfje).
    static void document(const char* djhm, const char* rq, const char* partner, int kind, const QStringList& lines)
    {
        // The three strings fill %1 to %3 in one call and the kind then takes %4. Code, date and
        // partner pass through Latin-1, so they must be plain ASCII.
        QString sql = QStringLiteral("INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('%1', '%2 00:00:00', '%3', %4);")
                          .arg(QString::fromLatin1(djhm), QString::fromLatin1(rq), QString::fromLatin1(partner))
                          .arg(kind);
        for (const QString& line : lines) {
            // Each line must have three parts, because they are read by index. "A:2:200" gives
            // goods A, quantity 2 and 200 in both ysje and yfje. An empty list leaves a document
            // without lines.
            const QStringList part = line.split(u':');
            sql += QStringLiteral("INSERT INTO ywdjmx (djhm, spdm, sl, ysje, yfje, zkdj, lx, ckdm) "
                                  "VALUES ('%1', '%2', %3, %4, %4, 10, %5, '01');")
                       .arg(QString::fromLatin1(djhm), part[0], part[1], part[2])
                       .arg(kind);
        }
        exec(sql);
    }

    // Changes the two boxes and nothing else; the test still has to click the query button before
    // the list follows.
    static void setDates(rt::Window& w, const char* start, const char* end)
    {
        w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->setText(QString::fromLatin1(start));
        w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->setText(QString::fromLatin1(end));
    }
    static QString dates(rt::Window& w)
    {
        return w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text() + u' '
               + w.control<rt::widgets::EditMask>(QStringLiteral("em_2"))->text();
    }
    static QString describe(rt::Window& w, const char* request)
    {
        return list(w).instance()->describe(QString::fromUtf8(request));
    }
    // Rows count from 1, and the default reads the expression on the first row.
    static QString evaluated(rt::Window& w, const char* expression, int row = 1)
    {
        return rows(w).evaluate(QString::fromLatin1(expression), row).toString();
    }
    // The texts dw_1 shows in its objects named `names`, from the top down and left to right;
    // with REPORTS_SCREENSHOT_DIR set the window's picture is kept as <picture>.png.
    static QString shownTexts(rt::Window& w, const QStringList& names, const char* picture)
    {
        // Pending events are handled first, so that labels created or moved by the last action are
        // in place before they are read.
        QApplication::processEvents();
        QWidget* shown = list(w).presenterWidget();
        std::vector<std::pair<QPoint, QString>> found;
        // isHidden() is true just for a label hidden itself, so labels still count when their
        // window was not shown.
        for (const QLabel* label : shown->findChildren<QLabel*>())
            if (!label->isHidden() && names.contains(label->objectName()))
                found.emplace_back(label->mapTo(shown, QPoint(0, 0)), label->text());
        // Sorted by y and then x: labels at (50,10), (0,30) and (5,10) come out as (5,10),
        // (50,10), (0,30). One pixel of difference in y already makes another row.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        QStringList texts;
        for (const auto& [at, text] : found)
            texts.append(text);
        const QString folder = qEnvironmentVariable("REPORTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            w.widget()->window()->grab().toImage().save(folder + u'/' + QString::fromLatin1(picture) + QStringLiteral(".png"));
        return texts.join(u' ');
    }
};

// A view window that keeps the number it was opened with.
class NumberedView : public rt::Window {
public:
    // The list is held by reference, so the test's list must outlive the window.
    explicit NumberedView(QStringList& opened, QString name) : Window(rt::WindowKind::Popup), m_opened(opened), m_name(std::move(name)) {}

protected:
    long open() override
    {
        // The message still carries the opening parameter here; the entry reads as the name, a
        // space and that text.
        m_opened.append(m_name + u' ' + rt::message().stringParm);
        return 0;
    }

private:
    QStringList& m_opened;
    QString m_name;
};

} // namespace test
