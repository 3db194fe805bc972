#pragma once

#include "masterdata_test.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <utility>

namespace test {

// The master-data fixture with the helpers the list window tests read their windows by.
class MasterDataFixture : public masterdata::test::MasterdataTest {
protected:
    // Runs a script of one or more statements and commits.
    static void exec(const QString& sql)
    {
        const rt::SqlStatus status = rt::sqlca().executeScript(sql);
        ASSERT_FALSE(status.failed()) << sql.toStdString() << ": " << status.sqlErrText.toStdString();
        ASSERT_TRUE(rt::sqlca().commit().ok());
    }

    // The first column of every row `sql` selects, joined by ","; "" for none.
    static QString column(const QString& sql)
    {
        rt::Value joined;
        EXPECT_FALSE(rt::sqlca().selectInto(QStringLiteral("SELECT group_concat(v, ',') FROM (%1)").arg(sql), {},
                                            {&joined})
                         .failed())
            << sql.toStdString();
        return joined.isNull() ? QString() : joined.toString();
    }

    rt::Window& open(const QString& className) { return openWindow(className); }

    // The texts of every message shown since the last call, joined by "|".
    QString said()
    {
        const QStringList texts = ui.dialogs.messageTexts();
        const QStringList fresh = texts.mid(m_seen);
        m_seen = int(texts.size());
        return fresh.join(u'|');
    }
    // Every message shown so far has been read by said().
    bool allSaid() const { return m_seen == int(ui.dialogs.messageTexts().size()); }

    static rt::list::ListControl& list(rt::Window& w, const char* name = "dw_1")
    {
        return *w.control<rt::list::ListControl>(QString::fromLatin1(name));
    }
    static rt::list::ListStore& rows(rt::Window& w, const char* name = "dw_1") { return *list(w, name).store(); }
    // The values of a column of the list, in its order, joined by ",".
    static QString shown(rt::Window& w, const char* column, const char* name = "dw_1")
    {
        QStringList values;
        const rt::list::ListStore& store = rows(w, name);
        for (int row = 1; row <= store.rowCount(); ++row)
            values.append(store.item(row, QString::fromLatin1(column)).toString());
        return values.join(u',');
    }
    // Types `digits` into the date box `box` from its start with real keys, the window shown
    // and active, as an operator types a date.
    static void typeDate(rt::Window& w, const char* box, const QString& digits)
    {
        QWidget* shown = w.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        w.control<QWidget>(QString::fromLatin1(box))->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClicks(QApplication::focusWidget(), digits);
    }
    static void click(rt::Window& w, const char* button)
    {
        w.triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
    }
    // At each window size, the list `name` is the window's width less `rightMargin` wide and
    // reaches to the window's height less `bottomMargin`, its place kept.
    static void expectListFollowsTheWindow(rt::Window& w, const char* name, int rightMargin, int bottomMargin,
                                           std::initializer_list<std::pair<int, int>> sizes)
    {
        QWidget* shown = w.control<QWidget>(QString::fromLatin1(name));
        for (const auto& [width, height] : sizes) {
            w.setSize(width, height);
            rt::testing::processEvents();
            const rt::UnitRect at = rt::layout::geometry(shown);
            EXPECT_EQ(at.width, w.width() - rightMargin) << width;
            EXPECT_EQ(at.height, w.height() - at.y - bottomMargin) << height;
        }
    }
    // A data store of the program's list definition `name` on the program's transaction,
    // apart from any window; null (and the test fails) when it does not load.
    static std::unique_ptr<rt::list::ListStore> programStore(const char* name)
    {
        QString error;
        auto created = rt::list::ListStore::create(rt::list::programDefinitions(), QString::fromLatin1(name), &error);
        EXPECT_TRUE(created) << error.toStdString();
        if (created)
            created->setTransaction(&rt::sqlca());
        return created;
    }

private:
    int m_seen = 0;
};

} // namespace test
