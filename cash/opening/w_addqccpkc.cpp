#include "w_addqccpkc.h"

#include "common/lists/uo_dwsort.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"

namespace cash {

namespace {

masterdata::EntryDialogLook dialogLook()
{
    masterdata::EntryDialogLook look = masterdata::recordDialogLook(
        QStringLiteral("qckc"), QStringLiteral("qckc_id"), QStringLiteral("d_addqccpkc"), QStringLiteral("期初产品库存"),
        QStringLiteral("期初库存"));
    look.width = 2624;
    look.height = 1256;
    look.form = {55, 80, 2514, 844};
    look.okButton = {731, 992, 352, 96};
    look.okCaption = QStringLiteral("确认[&C]");
    look.leaveCaption = QStringLiteral("取消[&W]");
    look.leaveButton = {1435, 992, 352, 96};
    look.required = {{QStringLiteral("spdm"), QStringLiteral("商品代码不能为空!")},
                     {QStringLiteral("qckc_ckdm"), QStringLiteral("仓库不能为空!")}};
    look.afterSave = masterdata::AfterSave::CloseWithMode;
    look.keepsDesignTitleWhenAdding = true;
    return look;
}

struct Product {
    bool found = false;
    rt::Value cost, name, model;
};

// The product whose stored code, without its surrounding blanks, is `code`.
Product lookUp(const QString& code)
{
    Product product;
    rt::Value count;
    rt::sqlca().selectInto(u"SELECT count(*), max(yssj2), max(spmc), max(xh) FROM spxx WHERE trim(spdm) = :code",
                           {{QStringLiteral("code"), code}}, {&count, &product.cost, &product.name, &product.model});
    product.found = !count.isNull() && count.toInteger() > 0;
    return product;
}

} // namespace

w_addqccpkc::w_addqccpkc()
    : EntryDialog(dialogLook())
{
}

void w_addqccpkc::takeProduct(int row, const QString& code)
{
    const Product product = lookUp(code);
    rt::list::ListStore& form = *dw_1->store();
    // The product's code, names and cost, read from columns of the same types.
    (void)form.setItem(row, u"spdm", code);
    (void)form.setItem(row, u"cbdj", product.found ? product.cost : rt::Value(qint64(0)));
    (void)form.setItem(row, u"spdm_1", product.name);
    (void)form.setItem(row, u"spdm_2", product.model);
}

long w_addqccpkc::itemChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName != u"spdm")
        return 0;
    const Product product = lookUp(args.data);
    rt::list::ListStore& form = *dw_1->store();
    if (product.found) {
        // The product's names and cost, read from columns of the same types; a refused text is told and keeps the cursor.
        (void)form.setItem(args.row, u"cbdj", product.cost);
        (void)form.setItem(args.row, u"spdm_1", product.name);
        (void)form.setItem(args.row, u"spdm_2", product.model);
        (void)dw_1->setColumn(u"qckc_ckdm");
        return 0;
    }
    const QString chosen = pickers::pickOneProduct();
    // No product chosen for a code of none: the code is refused, and the list says so in its own
    // words, as of any code it cannot take.
    if (chosen == u"-1")
        return 1;
    takeProduct(args.row, chosen);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setColumn(u"qckc_ckdm");
    return 2;   // the chosen code stands in place of the typed text
}

long w_addqccpkc::buttonClicked()
{
    const int row = clickedRow(u"b_1");
    const QString chosen = row > 0 ? pickers::pickOneProduct() : QStringLiteral("-1");
    if (chosen == u"-1")
        return 0;
    takeProduct(row, chosen);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setColumn(u"qckc_ckdm");
    return 0;
}

} // namespace cash
