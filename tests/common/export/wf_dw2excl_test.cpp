#include "export_fixture.h"

#include "common/export/wf_dw2excl.h"

#include "list/store/list_store.h"
#include "ui/desktop_services.h"

#include <QFile>
#include <QUrl>

namespace {

class SpreadsheetProgram : public ExportFixture {
protected:
    void TearDown() override
    {
        rt::setDesktopOpener({});
        if (!opened.isEmpty())
            QFile::remove(opened);
    }

    // The desktop "opens" the workbook when `available`, else it has no program for it.
    void desktop(bool available)
    {
        rt::setDesktopOpener([this, available](const QUrl& url) {
            opened = url.toLocalFile();
            return available;
        });
    }

    QString opened;
};

TEST_F(SpreadsheetProgram, EveryColumnInColumnOrderWithItsItemsAsText)
{
    EXPECT_EQ(list->store()->setItem(1, u"spdm", rt::Value(QStringLiteral(" A001 "))), 1);
    desktop(true);
    common::wf_dw2excl(*list);
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
    ASSERT_TRUE(QFile::exists(opened));
    const std::optional<QStringList> lines = workbookLines(opened);
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    // Column order of the definition, the hidden bz included; rq has neither a heading object
    // nor a tag, so its heading is what the engine answers for an unset tag. A char keeps its blanks, a code-table column its stored code.
    ASSERT_EQ(lines->size(), 4);
    EXPECT_EQ(lines->at(0), QString::fromUtf8("商品 代码,仓库,数量,?,备注"));
    EXPECT_EQ(lines->at(1), QString::fromUtf8(" A001 ,01,2.50,2021-03-15,甲"));
    EXPECT_EQ(lines->at(3), QString::fromUtf8("C003,01,10.00,,"));
}

TEST_F(SpreadsheetProgram, TheFiftiethColumnIsTheLastExported)
{
    auto wide = wideList(51);
    ASSERT_TRUE(wide);
    desktop(true);
    common::wf_dw2excl(*wide);
    const std::optional<QStringList> lines = workbookLines(opened);
    if (!lines)
        GTEST_SKIP() << "xlsx2csv is not available";
    ASSERT_EQ(lines->size(), 2);
    const QStringList headings = lines->at(0).split(QLatin1Char(','));
    ASSERT_EQ(headings.size(), 50);
    EXPECT_EQ(headings.last(), QStringLiteral("H50"));
    EXPECT_EQ(lines->at(1).split(QLatin1Char(',')).last(), QStringLiteral("v50"));
}

TEST_F(SpreadsheetProgram, WithoutAProgramTheMessageIsTheOnlyEffect)
{
    desktop(false);
    ui.dialogs.answer(1);
    common::wf_dw2excl(*list);
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("Connect to Excel Failed !"));
    // A box given only its title and text shows the information icon.
    EXPECT_EQ(ui.dialogs.messages().front().icon, rt::MessageIcon::Information);
    EXPECT_FALSE(QFile::exists(opened));
}

} // namespace
