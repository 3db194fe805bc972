#pragma once

#include "documents/assembly/view/assembly_view.h"
#include "documents/assembly/view/register_assembly_view_windows.h"
#include "documents/assembly/window/assembly_window.h"
#include "documents/assembly/window/register_assembly_windows.h"
#include "pickers/documents/register_document_pickers.h"

#include "tests/documents/support/document_fixture.h"
#include "tests/runtime/list/def/qt_printers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"

#include "value/decimal.h"

#include <QApplication>
#include <QTest>

namespace test {

// A database with the products P (a boxed phone, cost 100), A and B (its parts, costs 12.50
// and 10.05) and the warehouses "01" 主仓库 and "02" 二号库; the operator op1 with the modify
// right on 2014-04-11. OK messages are answered; questions wait for an answer the test queues.
class AssemblyFixture : public DocumentFixture {
protected:
    using Window = documents::assembly::AssemblyWindow;

    void SetUp() override
    {
        DocumentFixture::SetUp();
        documents::assembly::registerAssemblyWindows(rt::windowClasses());
        documents::assembly::registerAssemblyViewWindows(rt::windowClasses());
        pickers::registerDocumentPickers(rt::windowClasses());
        signIn();
        exec(QStringLiteral(
            "INSERT INTO ckxx (ckdm, ckmc) VALUES ('02', '二号库');"
            "INSERT INTO spxx (spdm, spmc, xh, orderno, yssj2) VALUES"
            " ('P', '手机套装', 'TZ-1', 'zzsys', 100), ('A', '电池', 'DC-ab', 'zzsys', 12.50),"
            " ('B', '充电器', 'CD-AB', 'zzsys', 10.05), ('C', '耳机', 'EJ-3', 'zzsys', 10.99);"));
        ui.dialogs.acknowledgeOkMessages();
    }

    Window& openDocument(const char* className = "w_cpcf")
    {
        return openAs<Window>(className);
    }

    // A line of `product` × `sl` typed into `lines`, as the operator enters it.
    static void typeLine(Window& w, common::uo_dwsort* lines, const char* product, const char* sl)
    {
        const int row = lines->store()->insertRow(0);
        EXPECT_EQ(lines->setRow(row), 1);
        ASSERT_EQ(lines->setText(row, u"spdm", QString::fromLatin1(product)), 1);
        ASSERT_EQ(lines->setText(row, u"sl", QString::fromLatin1(sl)), 1);
        (void)w;
    }

    static void typeHeader(Window& w, const char* column, const QString& value)
    {
        ASSERT_EQ(w.dw_1->setText(1, QString::fromLatin1(column), value), 1);
    }

    // A split of P × 1 into A × 1 and B × 3 in warehouse `ckdm`, saved.
    void saveSplit(Window& w, const char* ckdm = "01")
    {
        typeHeader(w, "ckdm", QString::fromLatin1(ckdm));
        typeLine(w, w.dw_2, "P", "1");
        typeLine(w, w.dw_4, "A", "1");
        typeLine(w, w.dw_4, "B", "3");
        ASSERT_TRUE(w.save());
        ASSERT_EQ(said(), "数据已保存成功!");
    }

    // A double press of the operator on `object` of `row` (0 for a heading).
    static void doubleClick(rt::list::ListControl& list, int row, const char* object)
    {
        const QRect place = list.objectRect(row, QString::fromLatin1(object));
        ASSERT_FALSE(place.isEmpty()) << object;
        QWidget* target = list.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
        target = list.childAt(place.center());
        QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
        QApplication::processEvents();   // the double-click is told once it is delivered
    }

    // A press on the button `object` of a form list.
    static void press(rt::list::ListControl& list, const char* object)
    {
        const QRect place = list.objectRect(1, QString::fromLatin1(object));
        ASSERT_FALSE(place.isEmpty()) << object;
        QWidget* target = list.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&list, place.center()));
    }

    static QString number(Window& w) { return test::number(w); }

    // The stock of every product in `ckdm`, as "spdm:sl" by product code.
    static QString stockIn(const char* ckdm = "01")
    {
        return column(QStringLiteral("SELECT spdm || ':' || printf('%g', sl) AS v FROM spkc WHERE ckdm = '%1' ORDER BY spdm")
                          .arg(QString::fromLatin1(ckdm)));
    }
};

} // namespace test
