/*
 * Holds the rules that run when a field of the product form is changed, apart from the dialog that
 * shows it. applyProductFieldRule picks the rule by column and returns 1 to refuse the value, 0 to
 * accept it. Choosing a minor category proposes an own code, and that code or a typed one is
 * joined with maker and categories into the product code. The rules write their results straight
 * into the form's row.
 */
#include "product_field_rules.h"

#include "common/functions/uf_getfirstletter.h"

#include "db/transaction.h"
#include "list/store/list_store.h"
#include "text/gbk.h"
#include "ui/message_box.h"
#include "value/value.h"

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");
constexpr int kProductCodeBytes = 30;   // spxx.spdm
constexpr int kMnemonicBytes = 30;      // spxx.zjm

bool productCodeExists(rt::Transaction& transaction, const QString& code)
{
    rt::Value count;
    // A count that cannot be read lets the code through: the table's key still refuses a
    // repeated code when the product is saved.
    if (!transaction.selectInto(u"SELECT count(*) FROM spxx WHERE spdm = :spdm", {{QStringLiteral("spdm"), code}},
                                {&count})
             .ok())
        return false;
    return count.toInteger() > 0;
}

// Writes the composed code, or tells the operator that it would not fit.
void writeComposedCode(rt::list::ListStore& form, int row, const rt::Value& maker, const rt::Value& major,
                       const rt::Value& minor, const rt::Value& ownCode)
{
    // composeProductCode gives nothing both for a missing part and for a code that is too long.
    // Missing parts are sorted out here, so that the message below appears only for the length.
    if (maker.isNull() || major.isNull() || minor.isNull() || ownCode.isNull())
        return;
    if (const std::optional<QString> code = composeProductCode(maker, major, minor, ownCode))
        (void)form.setItem(row, u"spdm", *code);   // Text columns take any text.
    else
        rt::messageBox(kNotice, QStringLiteral("组成的商品代码超过30位,请自行输入商品代码!"));
}

// Every stored product counts, the one being changed included: its own code typed again is
// refused as any other stored code is.
long productCodeTyped(const QString& data, rt::Transaction& transaction)
{
    if (!productCodeExists(transaction, data))
        return 0;
    rt::messageBox(kNotice, QStringLiteral("该商品代码已存在"));
    return 1;
}

long ownCodeTyped(rt::list::ListStore& form, int row, const QString& data)
{
    if (!isOwnCode(data)) {
        rt::messageBox(kNotice, QStringLiteral("自编码应为3至5位数字,\"#####\""));
        return 1;
    }
    // The typed own code is passed in, as the row need not hold it yet during the change. If the
    // composed code is too long, the operator is told, spdm stays as it was and the own code is
    // still accepted.
    writeComposedCode(form, row, form.item(row, u"orderno"), form.item(row, u"spdl"), form.item(row, u"spxl"),
                      rt::Value(data.trimmed()));
    return 0;
}

void nameTyped(rt::list::ListStore& form, int row, const QString& data)
{
    // Text columns take any text.
    (void)form.setItem(row, u"zjm", rt::text::byteLeft(common::uf_getfirstletter(data).toUpper(), kMnemonicBytes));
}

void minorCategoryChosen(rt::list::ListStore& form, int row, const QString& data, rt::Transaction& transaction)
{
    const common::CodeProposal proposal = nextOwnCode(transaction, data);
    // Text columns take any text.
    (void)form.setItem(row, u"zbm", proposal.code);
    // Without a proposal zbm has been emptied and spdm keeps what it held; only a used-up range is
    // reported.
    if (proposal.code.isEmpty()) {
        if (proposal.exhausted)
            rt::messageBox(kNotice, QStringLiteral("该商品小类的自编码已超过99999,请自行输入自编码!"));
        return;
    }
    writeComposedCode(form, row, form.item(row, u"orderno"), form.item(row, u"spdl"), rt::Value(data.trimmed()),
                      rt::Value(proposal.code));
}

} // namespace

common::CodeProposal nextOwnCode(rt::Transaction& transaction, const QString& spxl)
{
    // 3 and 5 match the lengths isOwnCode accepts, so a proposed code and a typed one follow the
    // same form.
    return common::nextCode(transaction, u"SELECT zbm FROM spxx WHERE spxl = :spxl", {{QStringLiteral("spxl"), spxl}},
                            common::CodeRule{3, 5, {}});
}

bool isOwnCode(const QString& text)
{
    if (text.size() < 3 || text.size() > 5)
        return false;
    // Compares with '0' to '9' because QChar::isDigit would also take full-width digits. "001"
    // passes; "12" is too short and "12a" has a letter.
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

std::optional<QString> composeProductCode(const rt::Value& maker, const rt::Value& major, const rt::Value& minor,
                                          const rt::Value& ownCode)
{
    if (maker.isNull() || major.isNull() || minor.isNull() || ownCode.isNull())
        return std::nullopt;
    // Maker "A01 ", major "01", minor "0102" and own code "001" give "A01010102001", 12 bytes.
    // Only the maker is trimmed here.
    const QString code = maker.toString().trimmed() + major.toString() + minor.toString() + ownCode.toString();
    // The limit counts bytes, not characters: a Chinese character takes two in GBK.
    if (rt::text::byteLength(code) > kProductCodeBytes)
        return std::nullopt;
    return code;
}

long applyProductFieldRule(rt::list::ListStore& form, int row, QStringView column, const QString& data,
                           rt::Transaction& transaction)
{
    if (column == u"spdm")
        return productCodeTyped(data, transaction);
    if (column == u"zbm")
        return ownCodeTyped(form, row, data);
    // A name or minor category is never refused; these rules only fill other fields.
    if (column == u"spmc")
        nameTyped(form, row, data);
    else if (column == u"spxl")
        minorCategoryChosen(form, row, data, transaction);
    return 0;
}

} // namespace masterdata
