/*
 * Gives each test its own database file and a way to look at a preview opened on it. SetUp
 * registers windows and layouts, resets the shared globals, connects rt::sqlca() and creates the
 * empty tables; TearDown disconnects. Tests then insert rows through exec or addDocumentLines, and
 * inPreview hands a record to the window and runs the checks while it is open. The reading helpers
 * take that open window, so they belong inside the body given to inPreview.
 */
#include "preview_fixture.h"

#include "common/globals/app_globals.h"
#include "common/preview/f_printrow.h"
#include "common/preview/register_preview_windows.h"
#include "common/preview_dj/register_preview_dj_windows.h"
#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

void PreviewFixture::SetUp()
{
    // The registries outlive a single test, so a static initialiser fills them on the first SetUp
    // and later ones skip it. The lambda returns a value just to give the static something to
    // hold.
    static const bool once = [] {
        common::registerPreviewFunctions(rt::expr::programFunctions());
        rt::list::programDefinitions().addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/preview/data"));
        common::registerPreviewWindows(rt::windowClasses());
        common::registerPreviewDjWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        return true;
    }();
    (void)once;
    // The globals are shared by the whole process: without this reset, a rows-per-page count set
    // by one test would reach the next. Four is the count a test gets unless it sets its own.
    common::globals() = {};
    common::globals().u_printrow = 4;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(rt::sqlca().connect(folder.filePath(QStringLiteral("preview.db")),
                                    rt::Transaction::OpenMode::CreateIfMissing).ok());
    exec(QStringLiteral(
        "CREATE TABLE pv_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, djhm VARCHAR(30), spdm VARCHAR(30), sl DECIMAL(15,2));"
        "CREATE TABLE pv_contract (id INTEGER PRIMARY KEY AUTOINCREMENT, htno VARCHAR(30), jf VARCHAR(50),"
        " spxx_xh VARCHAR(30), spxx_spmc VARCHAR(50), htsp_dw VARCHAR(10), htsp_sl DECIMAL(15,2),"
        " htsp_dj DECIMAL(15,2), htsp_zje DECIMAL(15,2), htsp_bz VARCHAR(50));"
        "CREATE TABLE pv_period (djhm VARCHAR(30), rq DATE);"
        "CREATE TABLE pv_production (ckdm VARCHAR(2), cl DECIMAL(15,2), ny VARCHAR(6));"
        "CREATE TABLE qcysk (orderno VARCHAR(30), je DECIMAL(15,2), yfje DECIMAL(15,2));"
        "CREATE TABLE v_ywdj (orderno VARCHAR(30), rq DATETIME, lx INTEGER, ysje DECIMAL(15,2), yfje DECIMAL(15,2));"
        "CREATE TABLE xjdj (xjdjhm VARCHAR(30), orderno VARCHAR(30), rq DATE, skje DECIMAL(15,2), fkje DECIMAL(15,2));"));
}

void PreviewFixture::TearDown()
{
    // Runs before the folder member is destroyed, so the connection is given up before the
    // directory holding the database file is deleted.
    rt::sqlca().disconnect();
}

void PreviewFixture::exec(const QString& sql)
{
    ASSERT_FALSE(rt::sqlca().executeScript(sql).failed()) << rt::sqlca().sqlErrText().toStdString();
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

void PreviewFixture::inPreview(const common::st_preview& record,
                               const std::function<void(common::PreviewWindow&)>& body, const QString& window)
{
    bool opened = false;
    // Registered before the open call, because the body has to run while that call is still in
    // progress. The handler captures locals by reference and must not run after this method
    // returns.
    ui.modal.whenOpened(window, [&](rt::Window& shown) {
        opened = true;
        body(static_cast<common::PreviewWindow&>(shown));
        // The body may have closed the window itself. A failed ASSERT in the body leaves just the
        // body, so this close still runs.
        if (shown.isOpen())
            rt::close(&shown);
    });
    rt::openWithParm(window, std::any(record));
    EXPECT_TRUE(opened) << window.toStdString() << " did not open";
}

std::unique_ptr<rt::list::ListInstance> PreviewFixture::callersList(int rows)
{
    QString error;
    auto list = rt::list::ListInstance::create(rt::list::programDefinitions(), QStringLiteral("d_pv_list"), &error);
    EXPECT_TRUE(list) << error.toStdString();
    for (int n = 1; n <= rows; ++n) {
        const int row = list->store()->insertRow(0);
        EXPECT_EQ(list->store()->setItem(row, u"djhm", rt::Value(QStringLiteral("D%1").arg(n))), 1);
        EXPECT_EQ(list->store()->setItem(row, u"sl", rt::Value(n)), 1);
    }
    return list;
}

void PreviewFixture::addDocumentLines(const QString& djhm, int lines)
{
    for (int n = 1; n <= lines; ++n)
        ASSERT_TRUE(rt::sqlca()
                        .execute(u"INSERT INTO pv_lines (djhm, spdm, sl) VALUES (:djhm, :spdm, 1)",
                                 {{QStringLiteral("djhm"), rt::Value(djhm)},
                                  {QStringLiteral("spdm"), rt::Value(QStringLiteral("P%1").arg(n))}})
                        .ok());
    ASSERT_TRUE(rt::sqlca().commit().ok());
}

QStringList PreviewFixture::pageTexts(common::PreviewWindow& preview, int page, const QString& name)
{
    return preview.dw_pre->report()->document().texts(page, name);
}

int PreviewFixture::pageCount(common::PreviewWindow& preview)
{
    return preview.dw_pre->report()->document().pageCount();
}

QString PreviewFixture::layoutText(common::PreviewWindow& preview, const QString& object)
{
    // Describe answers "?" for a property without a value, an empty text included.
    const QString text = preview.dw_pre->instance()->describe(object + QStringLiteral(".text"));
    // Tests can compare with QString() in both cases, since Qt treats a null and an empty string
    // as equal.
    return text == u"?" ? QString() : text;
}
