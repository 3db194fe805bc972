/*
 * Numbers minor categories, checks whether a category is still in use, and refreshes the category
 * lists of an open product entry dialog. Both use checks go through one counting helper, so a
 * failed read gives Unknown for either, and the category pages delete a stored row only on Unused.
 * The category windows call the reload as they close.
 */
#include "category_codes.h"

#include "db/sqlca.h"
#include "db/transaction.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"
#include "ui/window.h"
#include "ui/window_functions.h"

namespace masterdata {

namespace {

CategoryUse countedUse(rt::Transaction& transaction, QStringView sql, const rt::SqlParams& params)
{
    rt::Value count;
    // The select must yield a single number, as one value receives it; a failure returns before
    // that value is read.
    if (!transaction.selectInto(sql, params, {&count}).ok())
        return CategoryUse::Unknown;
    return count.toInteger() > 0 ? CategoryUse::Used : CategoryUse::Unused;
}

void reloadSorted(rt::list::ListControl& form, const QString& column, rt::Transaction* transaction)
{
    rt::list::ListInstance* child = form.getChild(column);
    if (!child)
        return;
    child->setTransaction(transaction);
    child->retrieve();
    if (rt::list::ListStore* rows = child->store()) {
        // The order is set and applied after the retrieve, so it covers the rows just read.
        rows->setSort(QStringLiteral("lbdm a"));
        rows->sort();
    }
}

} // namespace

common::CodeProposal nextMinorCategoryCode(rt::Transaction& transaction, const QString& spdl)
{
    // Only codes under this major category are read, so each numbers its own: after 001 and 002
    // here comes 003, whatever the others hold.
    return common::nextCode(transaction, u"SELECT lbdm FROM spxl WHERE spdl = :spdl",
                            {{QStringLiteral("spdl"), spdl}}, common::CodeRule{3, 3, {}});
}

CategoryUse majorCategoryUse(rt::Transaction& transaction, const QString& lbdm)
{
    // The two counts are added, so either is enough: no products and 2 minor categories give 2,
    // hence Used.
    return countedUse(transaction,
                      u"SELECT (SELECT count(*) FROM spxx WHERE spdl = :lbdm)"
                      u" + (SELECT count(*) FROM spxl WHERE spdl = :lbdm)",
                      {{QStringLiteral("lbdm"), lbdm}});
}

CategoryUse minorCategoryUse(rt::Transaction& transaction, const QString& spdl, const QString& lbdm)
{
    return countedUse(transaction, u"SELECT count(*) FROM spxx WHERE spdl = :spdl AND spxl = :lbdm",
                      {{QStringLiteral("spdl"), spdl}, {QStringLiteral("lbdm"), lbdm}});
}

void tellCategoryInUse()
{
    rt::messageBox(QStringLiteral("提示："), QStringLiteral("该商品类别已使用，请检查商品信息"));
}

void reloadProductEntryCategoryLists()
{
    rt::Window* dialog = rt::findWindow(QStringLiteral("w_spxxlr"));
    if (!dialog || !dialog->isOpen())
        return;
    auto* form = dialog->control<rt::list::ListControl>(QStringLiteral("dw_1"));
    if (!form || !form->store())
        return;
    rt::Transaction* transaction = &rt::sqlca();
    reloadSorted(*form, QStringLiteral("spdl"), transaction);
    reloadSorted(*form, QStringLiteral("spxl"), transaction);
}

} // namespace masterdata
