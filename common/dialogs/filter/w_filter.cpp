#include "w_filter.h"

#include "filter_lists.h"
#include "filter_restore.h"
#include "filter_text.h"

#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"

#include <QMetaObject>

namespace common {
namespace {

const QString kSixComparisons = QStringLiteral(
    "filter_eq.Values='等于\t等于/大于\t大于/大于等于\t大于等于/小于\t小于/小于等于\t小于等于/不等于\t不等于'");
const QString kNineComparisons = QStringLiteral(
    "filter_eq.Values='等于\t等于/大于\t大于/大于等于\t大于等于/小于\t小于/小于等于\t小于等于/不等于\t不等于/"
    "左匹配\t左匹配/右匹配\t右匹配/包含\t包含'");

rt::widgets::CommandButton* button(rt::ControlBuilder& build, const char* name, const char* caption,
                                   const rt::UnitRect& rect, int tabOrder)
{
    auto* created = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect),
                              tabOrder);
    created->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 10, 700}));
    return created;
}

QString text(const rt::list::ListStore& store, int row, const char* column)
{
    return store.item(row, QString::fromLatin1(column)).toString();
}

std::optional<QString> heldText(const rt::list::ListStore& store, int row, const char* column)
{
    const rt::Value value = store.item(row, QString::fromLatin1(column));
    return value.isNull() ? std::nullopt : std::optional<QString>(value.toString());
}

} // namespace

w_filter::w_filter()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("数据过滤"));
    setPosition(617, 476);
    setSize(2519, 760);

    rt::ControlBuilder build(*this);
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), QString(), {2062, 8, 407, 600}), 40);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 8, 2030, 596}), 60);
    // Lies under every other control as the dialog's background.
    cb_back = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_back"), QString(), {0, 0, 2519 - 23, 760 - 96}),
                        70);
    cb_back->setEnabled(false);
    cb_ok = button(build, "cb_ok", "确定", {2107, 340, 311, 92}, 40);
    cb_cancel = button(build, "cb_cancel", "取消", {2107, 468, 311, 92}, 50);
    dw_filter = build.add(new rt::list::ListControl(QStringLiteral("dw_filter"), {64, 64, 1961, 512}), 10);
    cb_add = button(build, "cb_add", "增加", {2107, 84, 311, 92}, 20);
    cb_del = button(build, "cb_del", "删除", {2107, 212, 311, 92}, 30);
    cb_back->lower();
    gb_1->lower();
    gb_2->lower();
    cb_back->lower();

    if (dw_filter->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_filter")) == 1) {
        rt::list::ListStore* store = dw_filter->store();
        // After the edit is in the row, as the steps that follow read it there, and before a
        // button that took it reads the rows.
        connect(store, &rt::list::ListStore::itemChanged, this, [this, store](int row, int column) {
            if (column < 1 || column > store->columnCount())
                return;
            dw_filter->afterAccepted([this, store, row, edited = store->definition().columns[size_t(column - 1)].name] {
                const int column = store->columnNumber(edited);
                if (row <= store->rowCount() && column > 0)
                    rowEdited(row, edited, store->item(row, column).toString());
            });
        });
    }
    on("dw_filter", "rowfocuschanged", [this] {
        const int row = dw_filter->eventArgs().row;
        cb_del->setEnabled(row >= 1);
        if (row < 1)
            return;
        if (text(*dw_filter->store(), row, "filter_colname").isEmpty()) {
            if (rt::list::ListInstance* values = valueList())
                values->store()->reset();
        } else {
            rebuildValueList();
        }
    });
    on("cb_add", "clicked", [this] { cb_add_clicked(); });
    on("cb_del", "clicked", [this] { cb_del_clicked(); });
    on("cb_ok", "clicked", [this] { cb_ok_clicked(); });
    on("cb_cancel", "clicked", [this] { cb_cancel_clicked(); });
}

rt::list::ListInstance* w_filter::columnList() const
{
    rt::list::ListInstance* list = dw_filter->getChild(QStringLiteral("filter_colname"));
    return list && list->store() ? list : nullptr;
}

rt::list::ListInstance* w_filter::valueList() const
{
    rt::list::ListInstance* list = dw_filter->getChild(QStringLiteral("filter_coldata"));
    return list && list->store() ? list : nullptr;
}

long w_filter::open()
{
    if (rt::list::ListControl* const* list = rt::message().powerObject<rt::list::ListControl*>())
        m_list = *list;
    if (!dw_filter->store())
        return 0;
    if (m_list && m_list->store()) {
        m_filter = m_list->store()->filterText();
        if (m_filter == u"?")
            m_filter.clear();
        // Until the dialog closes the list shows all its rows, from which the values are
        // drawn, and does not repaint.
        m_list->setUpdatesEnabled(false);
        m_list->store()->setFilter(QString());
        m_list->store()->filter();
        if (rt::list::ListInstance* columns = columnList())
            fillColumnList(*m_list->instance(), *columns->store());
    }
    if (!m_filter.isEmpty())
        restoreRows();
    // The first row inserted into the empty grid becomes its current row, as a row inserted
    // into an empty list does: 删除 is enabled and 增加 tests that row.
    if (dw_filter->store()->rowCount() == 0)
        (void)dw_filter->scrollToRow(dw_filter->store()->insertRow(0));   // A row just added to an empty grid: nothing pends to refuse the move.
    cb_del->setEnabled(dw_filter->getRow() >= 1);
    return 0;
}

void w_filter::restoreRows()
{
    const std::optional<std::vector<RestoredCondition>> conditions = readFilterText(m_filter);
    if (!conditions)
        return;     // a filter of another form: the rows start empty, 取消 still puts it back
    rt::list::ListStore& store = *dw_filter->store();
    for (const RestoredCondition& condition : *conditions) {
        const int row = store.insertRow(0);
        // Moves refused on the way are told; the filter's own columns are texts, which take any text.
        (void)dw_filter->scrollToRow(row);
        store.setRow(row);
        (void)store.setItem(row, u"filter_colname", condition.column);
        rowEdited(row, QStringLiteral("filter_colname"), condition.column);
        (void)store.setItem(row, u"filter_eq", condition.comparison);
        const rt::list::ListInstance* values = valueList();
        const QString shown = values ? listedValue(*values->store(), "col_filterdata", condition.value, "col_data")
                                     : condition.value;
        (void)store.setItem(row, u"filter_coldata", shown);
        rowEdited(row, QStringLiteral("filter_coldata"), shown);
        if (!condition.logic.isEmpty())
            (void)store.setItem(row, u"filter_logic", condition.logic);
    }
}

void w_filter::rowEdited(int row, const QString& column, const QString& data)
{
    rt::list::ListStore& store = *dw_filter->store();
    if (row < 1 || row > store.rowCount())
        return;
    // The cursor moves, and a row is added, once the event that took the edit is done: a
    // button that took it goes on with the rows as they are.
    auto moveTo = [this](const QString& next) {
        QMetaObject::invokeMethod(dw_filter, [grid = dw_filter, next] { (void)grid->setColumn(next); }, Qt::QueuedConnection);
    };
    if (column == u"filter_logic") {
        if (row == store.rowCount())
            QMetaObject::invokeMethod(dw_filter, [this, row] {
                if (row == dw_filter->store()->rowCount())
                    cb_add_clicked();
            }, Qt::QueuedConnection);
    } else if (column == u"filter_colname") {
        columnChosen(row);
        moveTo(QStringLiteral("filter_eq"));
    } else if (column == u"filter_eq") {
        moveTo(QStringLiteral("filter_coldata"));
    } else if (column == u"filter_coldata") {
        const rt::list::ListInstance* values = valueList();
        const QString compared = values ? listedValue(*values->store(), "col_data", data, "col_filterdata") : data;
        // The filter's own columns are texts, which take any text.
        (void)store.setItem(row, u"filter_colfilterdata", compared);
        moveTo(QStringLiteral("filter_logic"));
    }
}

void w_filter::columnChosen(int row)
{
    rebuildValueList();
    rt::list::ListInstance* columns = columnList();
    if (!columns)
        return;
    const rt::list::ListStore& entries = *columns->store();
    const int entry = columnEntry(entries, text(*dw_filter->store(), row, "filter_colname"));
    if (entry < 1)
        return;
    rt::list::ListStore& store = *dw_filter->store();
    const QString type = text(entries, entry, "col_type");
    const QString style = text(entries, entry, "col_editstyle");
    (void)store.setItem(row, u"filter_coltype", type);
    (void)store.setItem(row, u"filter_format", text(entries, entry, "col_editformat"));
    (void)store.setItem(row, u"filter_collabel", text(entries, entry, "col_label"));
    const bool plainText = type.left(4).toLower() == u"char" && style != u"dddw" && style != u"ddlb";
    dw_filter->instance()->modify(plainText ? kNineComparisons : kSixComparisons);
}

void w_filter::rebuildValueList()
{
    rt::list::ListInstance* columns = columnList();
    rt::list::ListInstance* values = valueList();
    const int row = dw_filter->getRow();
    if (!columns || !values || !m_list || row < 1)
        return;
    const int entry = columnEntry(*columns->store(), text(*dw_filter->store(), row, "filter_colname"));
    if (entry < 1)
        return;
    columns->store()->setRow(entry);
    fillValueList(*m_list, *columns->store(), entry, *values->store());
}

std::vector<FilterRow> w_filter::rows() const
{
    std::vector<FilterRow> rows;
    const rt::list::ListStore* store = dw_filter->store();
    if (!store)
        return rows;
    for (int row = 1; row <= store->rowCount(); ++row) {
        rows.push_back({text(*store, row, "filter_colname"), text(*store, row, "filter_coltype"),
                        text(*store, row, "filter_format"), heldText(*store, row, "filter_collabel"),
                        text(*store, row, "filter_eq"), heldText(*store, row, "filter_coldata"),
                        heldText(*store, row, "filter_colfilterdata"), text(*store, row, "filter_logic")});
    }
    return rows;
}

void w_filter::cb_add_clicked()
{
    rt::list::ListStore* store = dw_filter->store();
    if (!store)
        return;
    if (const int row = dw_filter->getRow(); row >= 1) {
        dw_filter->acceptTextOrRevert();
        if (text(*store, row, "filter_colname").isEmpty() || text(*store, row, "filter_logic").isEmpty()) {
            rt::messageBox(QStringLiteral("系统提示"), QStringLiteral("请完全输入当前查询条件的值"));
            dw_filter->setFocus();
            return;
        }
    }
    store->insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_filter->scrollToRow(store->rowCount());
    (void)dw_filter->setColumn(QStringLiteral("filter_colname"));
    dw_filter->setFocus();
    cb_del->setEnabled(dw_filter->getRow() >= 1);
}

void w_filter::cb_del_clicked()
{
    if (const int row = dw_filter->getRow(); row >= 1 && dw_filter->store()) {
        dw_filter->store()->deleteRow(row);
        dw_filter->setFocus();
    }
    cb_del->setEnabled(dw_filter->getRow() >= 1);
}

void w_filter::cb_ok_clicked()
{
    dw_filter->acceptTextOrRevert();
    const FilterText built = buildFilterText(rows());
    // A number column compared with a text that is no number gives no valid filter: that row
    // is refused here, and a filter the list refuses is told, instead of closing as if done.
    if (built.invalidRow > 0) {
        rt::messageBox(QStringLiteral("系统提示"), QStringLiteral("请输入查询条件值"));
        // A refused text is told and keeps the cursor: nothing more to do here.
        (void)dw_filter->setRow(built.invalidRow);
        (void)dw_filter->setColumn(QStringLiteral("filter_coldata"));
        dw_filter->setFocus();
        return;
    }
    if (m_list && m_list->store() && m_list->store()->setFilter(built.filter) < 0) {
        rt::messageBox(QStringLiteral("系统提示"), QStringLiteral("过滤条件不正确：") + m_list->store()->lastError());
        return;
    }
    m_filter = built.filter;
    m_label = built.label;
    cb_cancel_clicked();
}

void w_filter::cb_cancel_clicked()
{
    applyFilter(m_filter);
    rt::closeWithReturn(this, m_label);
}

long w_filter::closequery()
{
    // The close box: as 取消, with nothing handed back.
    if (!m_restored) {
        applyFilter(m_filter);
        rt::message().stringParm.clear();
    }
    return 0;
}

void w_filter::applyFilter(const QString& filter)
{
    m_restored = true;
    if (!m_list || !m_list->store())
        return;
    m_list->store()->setFilter(filter);
    m_list->store()->filter();
    m_list->setUpdatesEnabled(true);
}

} // namespace common
