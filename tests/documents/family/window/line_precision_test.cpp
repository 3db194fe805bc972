// Quantities and prices typed key by key into a sale's line are held to what their column
// keeps: DECIMAL(15,3) and DECIMAL(15,2), stored as REALs of 15 significant digits. A value
// the column keeps is taken past the line's edit mask and stored exactly; one with more
// digits before the point is refused with the list's own message; more places than the scale
// are rounded.
#include "contract_fixture.h"

#include "list/store/list_store.h"

namespace {

using test::contract::ContractFixture;
using test::contract::member;

struct Typed {
    const char16_t* column;
    const char* heading;
    const char* text;
    const char* stored;   // printf of the stored value; null: refused when typed
};

class LinePrecision : public ContractFixture {};

TEST_F(LinePrecision, TypedQuantitiesAndPricesAreTakenOrRefusedByWhatTheirColumnKeeps)
{
    const Typed cases[] = {
        {u"sl", "数量", "123456789012.345", "123456789012.345"},
        {u"sl", "数量", "1234567890123.4", nullptr},
        {u"sl", "数量", "12345678901234.567", nullptr},
        {u"sl", "数量", "0.0005", "0.001"},
        {u"zkdj", "单价", "1234567890123.45", "1234567890123.45"},
        {u"zkdj", "单价", "9007199254740993", nullptr},
        {u"zkdj", "单价", "12345678901234.5", nullptr},
    };
    const auto& m = member("w_xsd");
    exec(QStringLiteral("UPDATE spkc SET sl = 900000000000"));
    for (const Typed& c : cases) {
        SCOPED_TRACE(c.text);
        exec(QStringLiteral("DELETE FROM ywdjmx; DELETE FROM ywdj; DELETE FROM xjdj"));
        auto& w = openMember(m);
        typeDocument(w, m, {"P1"}, "1");
        // A quantity at a price its amount can be held at: the amount is no part of this test.
        if (c.column == std::u16string_view(u"sl"))
            typeInto(*w.dw_2, 1, u"zkdj", QStringLiteral("0.01"));
        const rt::Value before = w.dw_2->store()->item(1, c.column);
        said();
        typeInto(*w.dw_2, 1, c.column, QString::fromLatin1(c.text));
        if (!c.stored) {
            EXPECT_EQ(said(), QStringLiteral("“%1”不是“%2”的有效值。").arg(QString::fromLatin1(c.text), QString::fromUtf8(c.heading)));
            EXPECT_EQ(w.dw_2->store()->item(1, c.column), before);
            ui.dialogs.answer(2);   // No: not saved
            rt::close(&w);
            continue;
        }
        EXPECT_EQ(said(), "");
        EXPECT_EQ(w.dw_2->store()->item(1, c.column).toDecimal().toTrimmedString(), c.stored);
        press(w, "cb_3");
        EXPECT_EQ(said(), "数据已保存成功!");
        const QString format = c.column == std::u16string_view(u"sl") ? QStringLiteral("%.3f") : QStringLiteral("%.2f");
        EXPECT_EQ(text(QStringLiteral("SELECT printf('%1', %2) FROM ywdjmx").arg(format, QString::fromUtf16(c.column))),
                  c.stored);
        rt::close(&w);
    }
}

} // namespace
