/*
 * Prepares the stage for tests of the condition dialog: a small sales database, a window with a
 * list that shows it, and helpers that open the dialog on that list, fill its grid, press its
 * buttons and read back what the list shows. The constructor registers the window classes,
 * connects, loads the rows, opens the window and retrieves, in that order, and the destructor
 * undoes it in reverse. Failures are reported with EXPECT, so a test runs on after them.
 */
#include "condition_dialog_fixture.h"

#include "common/dialogs/condition/register_condition_windows.h"
#include "common/windows/register_common_windows.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/open_windows.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QCoreApplication>

namespace common::test {
namespace {

// Reads the definitions on the first call and shares them among the tests. The library is
// deliberately not deleted, so nothing can outlive it when the program ends.
rt::list::DefinitionLibrary& testLists()
{
    static rt::list::DefinitionLibrary* library = [] {
        auto* created = new rt::list::DefinitionLibrary;
        created->addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/dialogs/condition/data"));
        return created;
    }();
    return *library;
}

// Each row has its use. XS4 alone has lx 1, and six of the seven rows are expected on retrieval.
// XS5 holds a quote, written doubled in SQL and stored as O'Neil. XS6 and XS7 differ just in "%"
// against "x", so a percent sign taken as a LIKE wildcard would find both.
const char* const kRows = R"(
CREATE TABLE xs (djhm VARCHAR(20) PRIMARY KEY, spdm VARCHAR(30), je DECIMAL(15,2), rq DATETIME, lx INTEGER,
                 ckdm VARCHAR(2), fs VARCHAR(2), jhrq DATE, bz VARCHAR(20), qt VARCHAR(10));
CREATE TABLE ck (ckdm VARCHAR(2) PRIMARY KEY, ckmc VARCHAR(30));
INSERT INTO ck VALUES ('01', '主仓库'), ('02', '门店');
INSERT INTO xs VALUES
  ('XS1', 'A1x', 150, '2014-03-01 09:00:00', 2, '01', '01', '2014-03-05 00:00:00', 'b', 'q'),
  ('XS2', 'A1y', 50, '2014-03-02 10:00:00', 2, '02', '02', '2014-03-05 00:00:00', 'b', 'q'),
  ('XS3', 'B2', 10, '2014-04-01 18:30:00', 2, '01', '01', '2014-04-02 00:00:00', 'b', 'q'),
  ('XS4', 'A1z', 500, '2014-06-01 08:00:00', 1, '01', '01', '2014-06-02 00:00:00', 'b', 'q'),
  ('XS5', 'O''Neil', 0, '2014-01-01 08:00:00', 2, '02', '01', '2014-01-02 00:00:00', 'b', 'q'),
  ('XS6', 'x5%A', 20, '2014-02-01 08:00:00', 2, '02', '02', '2014-02-02 00:00:00', 'b', 'q'),
  ('XS7', 'x5xA', 30, '2014-02-01 09:00:00', 2, '02', '02', '2014-02-02 00:00:00', 'b', 'q');
)";

} // namespace

w_cond_query::w_cond_query() : Window(rt::WindowKind::Main)
{
    setTitle(QStringLiteral("销售查询"));
    setSize(3000, 1600);
    rt::ControlBuilder build(*this);
    dw_cx_qd = build.add(new rt::list::ListControl(QStringLiteral("dw_cx_qd"), {20, 20, 2900, 1500}), 10);
    EXPECT_EQ(dw_cx_qd->setDataObject(testLists(), QStringLiteral("d_cond_sales")), 1)
        << dw_cx_qd->lastError().toStdString();
}

ConditionDialog::ConditionDialog()
{
    registerConditionWindows(rt::windowClasses());
    registerCommonWindows(rt::windowClasses());
    rt::windowClasses().add<w_cond_query>(QStringLiteral("w_cond_query"));
    const rt::SqlStatus connected =
        rt::sqlca().connect(folder.filePath(QStringLiteral("rozovu.db")), rt::Transaction::OpenMode::CreateIfMissing);
    EXPECT_TRUE(connected.ok()) << connected.sqlErrText.toStdString();
    exec(QString::fromUtf8(kRows));
    EXPECT_EQ(rt::open(QStringLiteral("w_cond_query")), 1);
    window = rt::findWindow<w_cond_query>(QStringLiteral("w_cond_query"));
    list = window->dw_cx_qd;
    // The list needs its connection before it can retrieve; the window has given it a definition
    // but no transaction.
    list->setTransaction(&rt::sqlca());
    EXPECT_EQ(list->instance()->retrieve(), 6) << list->instance()->lastError().toStdString();
}

ConditionDialog::~ConditionDialog()
{
    // The windows go first, while the connection their lists use is still open.
    rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
    rt::sqlca().disconnect();
}

void ConditionDialog::exec(const QString& sql)
{
    const rt::SqlStatus ran = rt::sqlca().executeScript(sql);
    EXPECT_TRUE(ran.ok()) << ran.sqlErrText.toStdString();
    EXPECT_TRUE(rt::sqlca().commit().ok());
}

void ConditionDialog::withDialog(const std::function<void(w_lcondition&)>& act)
{
    // The handler is registered before the call that opens the dialog, since it has to be in place
    // when the dialog appears. The cast relies on the window name. The list travels as a pointer
    // in std::any, which gives it back under its exact type alone.
    ui.modal.whenOpened(QStringLiteral("w_lcondition"), [act](rt::Window& dialog) {
        act(static_cast<w_lcondition&>(dialog));
    });
    EXPECT_EQ(rt::openWithParm(QStringLiteral("w_lcondition"), std::any(list)), 1);
}

// Sets the given columns of one grid row; an empty argument leaves its column as it is. The field
// goes first and pending events are run after it, so that whatever its change has queued is done
// before the other columns are set.
void ConditionDialog::fillRow(w_lcondition& dialog, int row, const QString& relation, const QString& field,
                              const QString& compare, const QString& value)
{
    rt::list::ListControl& grid = *dialog.dw_1;
    if (!field.isEmpty()) {
        EXPECT_EQ(grid.setText(row, u"s_field", field), 1) << field.toStdString();
        QCoreApplication::processEvents();
    }
    if (!relation.isEmpty())
        EXPECT_EQ(grid.setText(row, u"s_relation", relation), 1) << relation.toStdString();
    if (!compare.isEmpty())
        EXPECT_EQ(grid.setText(row, u"s_compare", compare), 1) << compare.toStdString();
    if (!value.isEmpty())
        EXPECT_EQ(grid.setText(row, u"s_value", value), 1) << value.toStdString();
}

// Raises the button's clicked event by name, without a mouse or the window being in front.
void ConditionDialog::press(rt::Window& window, const char* button)
{
    window.triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked"));
}

// The document numbers in the list's present order, such as "XS1,XS2", so a single comparison
// checks both selection and order. Rows count from 1, and a list without rows gives an empty text.
QString ConditionDialog::numbers() const
{
    QStringList shown;
    const rt::list::ListStore& rows = *list->store();
    for (int row = 1; row <= rows.rowCount(); ++row)
        shown << rows.item(row, u"djhm").toString();
    return shown.join(u',');
}

} // namespace common::test
