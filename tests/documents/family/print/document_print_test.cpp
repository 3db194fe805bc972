// The print hand-over of the document windows: pending edits are taken before the window is
// asked for its changes, a document with unsaved changes is refused, and otherwise the
// document preview opens on the layout with the number of header row 1 and the eight texts.
#include "documents/family/print/document_print.h"

#include "tests/documents/support/document_printing.h"
#include "tests/masterdata/support/master_data_fixture.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"

#include "list/def/program_definitions.h"
#include "list/report/list_preview_control.h"

#include <memory>

namespace {

// Gives each test a header list with one filled row, a matching row in ywdj and the settings the
// preview reads. The list's row and the stored row agree at first, so a test makes its own
// difference where it needs one.
class DocumentPrint : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        // The program definitions are shared by the whole process while SetUp() runs before every
        // test; the static initializer adds the folder just once.
        static const bool once = [] {
            rt::list::programDefinitions().addFolder(QStringLiteral(SOURCE_ROOT "/tests/documents/family/print/data"));
            return true;
        }();
        (void)once;
        test::registerDocumentPrinting();
        // Four rows to a page. The first test counts on this value when it expects the preview to
        // hold 4 rows.
        common::globals().u_printrow = 4;
        common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
        exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, bz) VALUES ('XS20140411001', 2, '已存')"));
        header = std::make_unique<rt::list::ListControl>(QStringLiteral("dw_1"), rt::UnitRect{0, 0, 1000, 300});
        ASSERT_EQ(header->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_test_doc_header")), 1)
            << header->lastError().toStdString();
        const int row = header->store()->insertRow(0);
        EXPECT_EQ(header->store()->setItem(row, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
        EXPECT_EQ(header->store()->setItem(row, u"bz", rt::Value(QStringLiteral("已存"))), 1);
    }

    // Texts that name their own position: index 0 holds "text 1" and index 7 "text 8", so a
    // shifted or swapped text shows up in the preview record.
    static documents::PageTexts numberedTexts()
    {
        documents::PageTexts texts;
        for (int i = 0; i < int(texts.size()); ++i)
            texts[size_t(i)] = QStringLiteral("text %1").arg(i + 1);
        return texts;
    }

    // Calls the function under test with fixed layout and texts; only the answer about unsaved
    // changes varies between tests.
    bool print(const std::function<bool()>& unsavedChanges)
    {
        return documents::printDocument({*header}, unsavedChanges, QStringLiteral("d_test_doc_print"),
                                        &DocumentPrint::numberedTexts);
    }

    std::unique_ptr<rt::list::ListControl> header;
};

TEST_F(DocumentPrint, OpensTheDocumentPreviewOnTheStoredDocument)
{
    bool opened = false;
    // Registered before printing, because the handler has to run while the preview is open. The
    // flag proves that it ran; otherwise its expectations would be skipped unnoticed.
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        opened = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        const common::st_preview& record = preview.record();
        EXPECT_EQ(record.bz, -3);
        EXPECT_EQ(record.s_dataname, QStringLiteral("d_test_doc_print"));
        EXPECT_EQ(record.djhm, QStringLiteral("XS20140411001"));
        // Compares the object itself, not its contents: the preview must refer to this very header
        // list.
        EXPECT_EQ(record.d_dataname.data(), header->instance());
        // The record counts its texts from 1, the array handed over from 0. Entry 9 lies past the
        // eight texts and stays empty.
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(record.text[i], QStringLiteral("text %1").arg(i));
        EXPECT_EQ(record.text[9], QString());
        EXPECT_EQ(preview.dw_pre->rowCount(), 4);   // the stored header, filled to a page
        // Ends the preview, so that the print call below can return.
        rt::close(&window);
    });
    EXPECT_TRUE(print([] { return false; }));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

TEST_F(DocumentPrint, UnsavedChangesRefuseThePrintAndOpenNothing)
{
    ui.dialogs.answer(1);
    EXPECT_FALSE(print([] { return true; }));
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("当前记录已修改,请先保存?"));
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_preview_dj")), nullptr);
}

TEST_F(DocumentPrint, AValueStillBeingTypedIsTakenBeforeTheChangesAreAsked)
{
    // These steps leave 改过 in the cell's editor without accepting it, so the store still holds 已存.
    EXPECT_EQ(header->setRow(1), 1);
    EXPECT_EQ(header->setColumn(u"bz"), 1);
    EXPECT_EQ(header->setText(QStringLiteral("改过")), 1);
    QString seen;
    ui.dialogs.answer(1);
    // The callback reads the store, not the editor. It can see 改过 only if the edit was accepted
    // before the question was put. It then reports a change, so printing is refused and the queued
    // answer is used up.
    EXPECT_FALSE(print([&] {
        seen = header->store()->item(1, u"bz").toString();
        return seen != u"已存";
    }));
    EXPECT_EQ(seen, QStringLiteral("改过"));
    EXPECT_FALSE(header->hasPendingEdit());
}

TEST_F(DocumentPrint, CompanyTextsAreTrimmedAndRunTogetherWithTheHeadersHandler)
{
    common::AppGlobals& g = common::globals();
    // The blanks around the values show which texts are trimmed: the company name keeps them,
    // while address and telephone lose them before they are joined.
    g.ugsmc = QStringLiteral(" 华讯通信 ");
    g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
    g.ulxdh = QStringLiteral(" 0755-83216688 ");
    g.udwsh = QStringLiteral(" 440300 ");
    g.ukhyh = QStringLiteral(" 工行 ");
    g.uyhzh = QStringLiteral(" 6222 ");
    // Differs from the header's handler, so the last text tells which of the two was used.
    g.uname = QStringLiteral("操作员");
    EXPECT_EQ(header->store()->setItem(1, u"jsr", rt::Value(QStringLiteral("张三"))), 1);

    // Without a payment part the account and the amount are empty; the company name is
    // handed over as stored, the handler is the header's, not the operator.
    const documents::PageTexts texts = documents::companyPageTexts(*header, nullptr);
    const documents::PageTexts expected{QStringLiteral(" 华讯通信 "), QString(), QString(), QStringLiteral(" 华讯通信 "),
                                        QStringLiteral("深圳市华强北路1号0755-83216688"), QStringLiteral("440300"),
                                        QStringLiteral("工行6222"), QStringLiteral("张三")};
    EXPECT_EQ(texts, expected);
}

} // namespace
