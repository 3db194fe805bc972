// The materials windows as the operator sees them: typed into with real keys, and, with
// MATERIALS_SCREENSHOT_DIR set, saved as pictures to look at.
#include "material_windows.h"

#include "masterdata/materials/material_procedures.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "tests/runtime/list/views/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

// Drives the category, material, price and stock windows over a small seeded database and checks
// the list rows and the saved table. SetUp fills the tables and moves the shared clock before a
// window opens. The category test sends its text through the focused cell editor, so it activates
// its window first. Pictures are a side product: without the environment variable the same checks
// run and nothing is written.
class MaterialPictures : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::startMaterialsSession();
        // The 26th is the first day on which March counts as ended, so the last business month is
        // 202603, the month of both seeded prices. On the 25th it would still be 202602.
        test::materialsClock().set(QDateTime(QDate(2026, 3, 26), QTime(9, 0)));
        exec(QStringLiteral(
            "INSERT INTO ylfl (fldm, flmc) VALUES ('01', '水泥'), ('02', '砂石');"
            "INSERT INTO jldw (jl, jlmc) VALUES ('t', '吨');"
            "INSERT INTO ylxx (yldm, ylmc, fldm, jldw) VALUES ('A1', '普通硅酸盐水泥', '01', 't'), ('A2', '中砂', '02', 't');"
            "INSERT INTO zgd (zgdh, rq, gsdm) VALUES ('Z1', '2026-03-01 00:00:00', 'b');"
            "INSERT INTO zgdmx (zgdh, xh, yldm, sl, dj) VALUES ('Z1', 1, 'A1', 120.5, 310), ('Z1', 2, 'A2', 80, 45);"
            "INSERT INTO yldj (yldm, gsdm, ny, dj) VALUES ('A1', 'b', '202603', 310), ('A2', 'b', '202603', 45)"));
    }

    // Types into the current cell's editor of `column`, key by key, and accepts it.
    static void typeIntoCell(rt::Window& w, const char* column, const QString& text)
    {
        ASSERT_EQ(list(w).setColumn(QString::fromLatin1(column)), 1);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // The focus may lie on a container around the line edit; the keys must then go to the
        // inner edit.
        if (auto* edit = editor->findChild<QLineEdit*>())
            editor = edit;
        rt::list::test::typeText(editor, text);
        ASSERT_EQ(list(w).acceptText(), 1);
    }

    static void keep(rt::Window& w, const char* name)
    {
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("MATERIALS_SCREENSHOT_DIR"); !folder.isEmpty())
            w.widget()->grab().save(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
};

TEST_F(MaterialPictures, ACategoryTypedWithTheKeysIsSaved)
{
    rt::Window& w = open(QStringLiteral("w_ylfl"));
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    click(w, "cb_1");
    // Two categories are seeded, so the added row is the third.
    ASSERT_EQ(list(w).getRow(), 3);
    typeIntoCell(w, "fldm", QStringLiteral("03"));
    EXPECT_EQ(rows(w).item(3, u"fldm").toString(), QStringLiteral("03"));
    typeIntoCell(w, "flmc", QStringLiteral("外加剂"));
    keep(w, "w_ylfl");
    ui.dialogs.acknowledgeOkMessages();
    click(w, "cb_3");
    // Reads the table itself, so a row that stood only in the list would fail here.
    EXPECT_EQ(column(QStringLiteral("SELECT fldm || flmc AS v FROM ylfl WHERE fldm = '03'")), QStringLiteral("03外加剂"));
}

TEST_F(MaterialPictures, TheMaterialAndPriceAndStockWindows)
{
    rt::Window& materials = open(QStringLiteral("w_ylxx"));
    auto* tree = materials.control<QTreeWidget>(QStringLiteral("tv_1"));
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(rows(materials).rowCount(), 1);
    keep(materials, "w_ylxx");
    rt::Window& prices = open(QStringLiteral("w_yldj"));
    EXPECT_EQ(rows(prices).rowCount(), 2);
    keep(prices, "w_yldj");
    rt::Window& stock = open(QStringLiteral("w_ylkc"));
    // Only 中砂 contains the typed character, and no button is pressed: the typing alone filters.
    rt::list::test::typeText(stock.control<QWidget>(QStringLiteral("sle_1")), QStringLiteral("砂"));
    EXPECT_EQ(shown(stock, "yldm"), QStringLiteral("A2"));
    keep(stock, "w_ylkc");
}

} // namespace
