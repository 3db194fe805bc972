#include "export_fixture.h"

#include "common/export/gf_export_data.h"
#include "common/export/register_export_windows.h"
#include "common/export/w_jzh_progress.h"

#include <QTest>

#include "list/store/list_store.h"
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/open_windows.h"
#include "ui/window_classes.h"
#include "widgets/command_button.h"
#include "widgets/static_text.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>

namespace {

class ExportData : public ExportFixture {
protected:
    void SetUp() override
    {
        ExportFixture::SetUp();
        common::registerExportWindows(rt::windowClasses());
    }

    // Runs `onRow(progress, row)` each time the bar moves to a row.
    void whenRowShows(std::function<void(common::w_jzh_progress&, int)> onRow)
    {
        ui.modal.whenOpened(QStringLiteral("w_jzh_progress"), [onRow](rt::Window& window) {
            auto& progress = static_cast<common::w_jzh_progress&>(window);
            QObject::connect(progress.hpb_1, &QProgressBar::valueChanged, &progress,
                             [&progress, onRow](int row) { onRow(progress, row); });
        });
    }

    void addRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            const int row = list->store()->insertRow(0);
            EXPECT_EQ(list->store()->setItem(row, u"spdm", rt::Value(QStringLiteral("X%1").arg(row))), 1);
        }
    }
};

TEST_F(ExportData, WritesTheHeadingAndEveryRowTabSeparatedWithTheShareShown)
{
    const QString path = pathOf(QStringLiteral("sales.xls"));
    QStringList shown;
    whenRowShows([&](common::w_jzh_progress& progress, int row) {
        shown << QStringLiteral("%1/%2 %3").arg(row).arg(progress.hpb_1->maximum()).arg(progress.st_2->text());
    });
    ui.dialogs.answerPath(path).answer(1);
    EXPECT_EQ(common::gf_export_data(*list), 1);

    // The file is text under either type: the spreadsheet type is .xls, then the text type.
    ASSERT_FALSE(ui.dialogs.requests().empty());
    EXPECT_EQ(rt::qtNameFilters(ui.dialogs.requests().front().filter),
              QStringList({QStringLiteral("Excel文件(*.XLS) (*.xls *.XLS)"), QStringLiteral("文本文件 (*.TXT) (*.txt *.TXT)")}));
    EXPECT_EQ(ui.dialogs.requests().front().title, QStringLiteral("请选择导出文件"));
    EXPECT_EQ(ui.dialogs.requests().front().extension, QStringLiteral("TXT"));
    // An empty path: the dialog opens where every save dialog that proposes no folder opens.
    EXPECT_EQ(ui.dialogs.requests().front().initialFolder, rt::unproposedFolder());
    EXPECT_EQ(shown, QStringList({"1/3 33%", "2/3 67%", "3/3 100%"}));
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("导出数据成功!")});
    EXPECT_EQ(rt::openWindows().find(QStringLiteral("w_jzh_progress")), nullptr);
    // Columns and computed fields of the detail band that show and have a heading, in the
    // order of the objects; every field followed by a tab; the code table's text.
    const QStringList lines = gbkLines(path);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8("商品 代码\t仓库\t数量\t金额\t日期\t"));
    EXPECT_TRUE(lines[1].startsWith(QString::fromUtf8("A001\t总仓\t"))) << lines[1].toStdString();
    EXPECT_EQ(lines[1].count(QLatin1Char('\t')), 5);
    EXPECT_TRUE(lines[2].startsWith(QString::fromUtf8("B002\t门店\t")));
}

TEST_F(ExportData, TheProgressWindowCanOnlyBeStoppedByItsButton)
{
    Qt::WindowFlags flags;
    QString before;
    ui.modal.whenOpened(QStringLiteral("w_jzh_progress"), [&](rt::Window& window) {
        flags = window.widget()->windowFlags();
        auto& progress = static_cast<common::w_jzh_progress&>(window);
        QObject::connect(progress.hpb_1, &QProgressBar::valueChanged, &progress, [&](int row) {
            if (row == 1)
                before = progress.st_1->text();
        });
    });
    ui.dialogs.answerPath(pathOf(QStringLiteral("flags.txt"))).answer(1);
    EXPECT_EQ(common::gf_export_data(*list), 1);
    EXPECT_EQ(before, QStringLiteral("正在保存数据......"));
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(ExportData, AStopBeforeRowFiveKeepsTheRowsWrittenAndASecondExportIsRefused)
{
    addRows(4);
    const QString path = pathOf(QStringLiteral("stopped.txt"));
    int secondCall = -1;
    whenRowShows([&](common::w_jzh_progress& progress, int row) {
        if (row == 2)
            secondCall = common::gf_export_data(*list);
        if (row == 4)
            progress.cb_1->click();   // answered Yes below
    });
    ui.dialogs.answerPath(path).answer(1).answer(1);
    EXPECT_EQ(common::gf_export_data(*list), 1);
    EXPECT_EQ(secondCall, 0);
    EXPECT_EQ(ui.dialogs.messageTexts(),
              QStringList({QStringLiteral("终止当前进度吗?"), QStringLiteral("导出数据成功!")}));
    EXPECT_EQ(ui.dialogs.messages().front().defaultButton, 2);
    EXPECT_EQ(gbkLines(path).size(), 5);   // the heading and rows 1 to 4
}

// The stop clicked on the progress window: the question is asked over the window, and
// "导出数据成功!" comes once the file and the window are closed.
TEST_F(ExportData, AStopClickedIsAskedOverTheWindowAndTheEndToldAfterItCloses)
{
    addRows(4);
    const QString path = pathOf(QStringLiteral("clicked.txt"));
    whenRowShows([](common::w_jzh_progress& progress, int row) {
        if (row == 3)
            QTest::mouseClick(progress.cb_1, Qt::LeftButton);
    });
    QStringList heard;
    ui.dialogs.answerPath(path);
    ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
        const bool shown = rt::openWindows().find(QStringLiteral("w_jzh_progress")) != nullptr;
        heard << request.text + (shown ? QStringLiteral(" (window open)") : QStringLiteral(" (window closed)"));
        return rt::DialogReply{1, {}};
    });
    EXPECT_EQ(common::gf_export_data(*list), 1);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("终止当前进度吗? (window open)"),
                                  QStringLiteral("导出数据成功! (window closed)")}));
    EXPECT_EQ(gbkLines(path).size(), 4);   // the heading and rows 1 to 3
}

TEST_F(ExportData, NoToTheStopQuestionGoesOn)
{
    const QString path = pathOf(QStringLiteral("all.txt"));
    whenRowShows([&](common::w_jzh_progress& progress, int row) {
        if (row == 1)
            progress.cb_1->click();
    });
    ui.dialogs.answerPath(path).answer(2).answer(1);
    EXPECT_EQ(common::gf_export_data(*list), 1);
    EXPECT_EQ(gbkLines(path).size(), 4);
}

TEST_F(ExportData, AnEmptyListGivesTheHeadingLineAlone)
{
    list->store()->reset();
    const QString path = pathOf(QStringLiteral("empty.txt"));
    ui.dialogs.answerPath(path).answer(1);
    EXPECT_EQ(common::gf_export_data(*list), 1);
    EXPECT_EQ(gbkLines(path).size(), 1);
}

// A cancelled dialog is 0 without a word; a file that cannot be written is told and is 0 as
// well, never the success message; in every case the progress window is gone.
TEST_F(ExportData, ACancelledDialogOrAnUnwritableFileIsZeroAndNeverASuccess)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a folder.txt")));
    const struct {
        const char* name;
        int dialog; // 1 chosen, 0 cancelled, -1 failed
        QString path;
        bool told;
    } cases[] = {
        {"cancelled dialog", 0, {}, false},
        {"failed dialog", -1, {}, false},
        {"folder that does not exist", 1, pathOf(QStringLiteral("no such folder/x.txt")), true},
        {"name of a folder", 1, pathOf(QStringLiteral("a folder.txt")), true},
        // Opened, but no line reaches the disk: the failure shows when the lines are written out.
        {"full disk", 1, pathOf(QStringLiteral("full.txt")), true},
    };
    const bool diskFull = QFile::link(QStringLiteral("/dev/full"), pathOf(QStringLiteral("full.txt")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == pathOf(QStringLiteral("full.txt")) && !diskFull)
            continue;
        const qsizetype before = ui.dialogs.messageTexts().size();
        if (c.dialog == 1)
            ui.dialogs.answerPath(c.path).answer(1);
        else if (c.dialog == 0)
            ui.dialogs.answerCancel();
        else
            ui.dialogs.answerFailure();
        EXPECT_EQ(common::gf_export_data(*list), 0);
        const QStringList told = ui.dialogs.messageTexts().mid(before);
        EXPECT_FALSE(told.contains(QStringLiteral("导出数据成功!")));
        if (c.told) {
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told.at(0).contains(QStringLiteral("导出数据失败")));
        } else {
            EXPECT_TRUE(told.isEmpty());
        }
        EXPECT_EQ(rt::openWindows().find(QStringLiteral("w_jzh_progress")), nullptr);
    }
}

} // namespace
