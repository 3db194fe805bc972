// How a message names a field: by the text labelling it in its layout, as the operator reads it.
#include "widgets/field_label.h"

#include <gtest/gtest.h>

namespace rt::widgets {
namespace {

TEST(FieldLabel, AMessageNamesTheFieldWithoutPaddingAndColon)
{
    const struct {
        const char* label;
        const char* named;
    } cases[] = {
        {"单        位：", "单位"},
        {"产    地:", "产地"},
        {"预设售价", "预设售价"},
        {"数量\n(台)", "数量(台)"},
        {" 规 格 ： ", "规格"},
        {"Unit  price:", "Unit price"},
        {"：", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelInMessage(QString::fromUtf8(c.label)), QString::fromUtf8(c.named)) << c.label;
}

// The form's rows of label and field: the text ending left of the field on its line, the
// nearest one, else the one above it; a text on another line or right of it labels nothing.
TEST(FieldLabel, TheLabelIsTheNearestTextLeftOnTheLineElseAbove)
{
    const QRect field(360, 540, 800, 64);
    const struct {
        const char* name;
        std::vector<QRect> texts;
        int label;
    } cases[] = {
        {"LeftOnTheLine", {QRect(50, 440, 300, 64), QRect(50, 540, 300, 64), QRect(1250, 540, 300, 64)}, 1},
        {"NearestOfTwoOnTheLeft", {QRect(10, 540, 100, 64), QRect(200, 545, 150, 60)}, 1},
        {"AboveWhenNoneOnTheLeft", {QRect(360, 400, 300, 64), QRect(360, 470, 300, 64), QRect(1250, 470, 300, 64)}, 1},
        {"None", {QRect(1250, 540, 300, 64), QRect(50, 700, 300, 64)}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labellingText(field, c.texts), c.label) << c.name;
}

} // namespace
} // namespace rt::widgets
