/*
 * Checks how LineRules passes an edit of a list on: first the mark, then the handler of the edited
 * column, whose answer decides whether the list keeps the value. A recording subclass writes each
 * step into one list of strings, so a test compares order, row, column and text at once. Edits
 * enter through the list control's setText, which makes the rules run as they would for typing.
 * The rules object must therefore exist before the first edit.
 */
#include "documents/family/line_entry/line_rules.h"

#include "masterdata_test.h"

#include "list/def/definition_library.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window.h"

#include <QStringList>

namespace {

// Rules that tell what reached them: spdm takes anything, sl and zkdj share one handler that
// refuses 0 (a value equal to the cell's raises no itemchanged at all), and, when asked, every other column goes to one more handler.
class HeardRules : public documents::LineRules {
public:
    // The mark goes into the same list as the handlers' entries, which is what makes their order
    // visible.
    HeardRules(rt::Window& window, rt::list::ListControl& lines, bool handlesOthers)
        : LineRules(window, lines, [this] { heard << QStringLiteral("marked"); })
    {
        using documents::LineEdit;
        // A handler that returns nothing accepts the edit; one that returns long can refuse it.
        handle({u"spdm"}, [this](const LineEdit& edit) { hear(QStringLiteral("spdm"), edit); });
        handle({u"sl", u"zkdj"}, [this](const LineEdit& edit) -> long {
            hear(QStringLiteral("amount"), edit);
            // 1 refuses the edit and setText then gives -1; 0 lets the value through.
            return edit.data == u"0" ? 1 : 0;
        });
        if (handlesOthers)
            handleOtherColumns([this](const LineEdit& edit) { hear(QStringLiteral("other"), edit); });
    }

    QStringList heard;

    std::string told() const { return heard.join(QStringLiteral(" | ")).toStdString(); }

private:
    // Reads the cell during the edit, so the "was" part shows that handlers run before the new
    // value is stored.
    void hear(const QString& handler, const documents::LineEdit& edit)
    {
        // The cell still holds the value it had before the edit.
        heard << QStringLiteral("%1 %2 %3=%4 (was %5)")
                     .arg(handler)
                     .arg(edit.row)
                     .arg(edit.column, edit.data, rows().item(edit.row, edit.column).toString());
    }
};

class LineRulesTest : public masterdata::test::MasterdataTest {
protected:
    void SetUp() override
    {
        MasterdataTest::SetUp();
        library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/documents/family/line_entry/definitions"));
        rt::ControlBuilder build(document);
        lines = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {20, 20, 2000, 800}), 10);
        ASSERT_EQ(lines->setDataObject(library, QStringLiteral("t_rule_lines")), 1);
        // Two rows, so that an edit in row 2 shows the handler gets the real row number and not a
        // constant 1.
        lines->store()->insertRow(0);
        lines->store()->insertRow(0);
    }

    rt::list::DefinitionLibrary library;
    rt::Window document{rt::WindowKind::Popup};
    rt::list::ListControl* lines = nullptr;
};

struct Edit {
    const char* column;
    const char* typed;
    int taken;             // what setText gives: 1 taken, -1 refused
    const char* heard;     // after "marked"; "" when no handler heard it
};

TEST_F(LineRulesTest, EveryEditIsMarkedThenGoesToItsColumnsHandlerWhoseAnswerStands)
{
    // The edits run in order on one row and build on each other. The refused 0 must leave sl at
    // 1.000, which is why the edit to 3 still reports "was 1.000".
    const Edit edits[] = {
        {"spdm", "A1", 1, "spdm 2 spdm=A1 (was )"},
        {"sl", "0", -1, "amount 2 sl=0 (was 1.000)"},
        {"sl", "3", 1, "amount 2 sl=3 (was 1.000)"},
        {"zkdj", "12.5", 1, "amount 2 zkdj=12.5 (was 0.00)"},
        {"bz", "备注", 1, ""},
    };
    ui.dialogs.acknowledgeOkMessages();   // the list tells the refusal in its own box
    HeardRules rules(document, *lines, false);
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.column);
        rules.heard.clear();
        EXPECT_EQ(lines->setText(2, QString::fromLatin1(edit.column), QString::fromUtf8(edit.typed)), edit.taken);
        std::string expected = "marked";
        // bz has no handler here, so "marked" stands alone, yet setText still gives 1: an
        // unhandled column is accepted.
        if (*edit.heard != '\0')
            expected += std::string(" | ") + edit.heard;
        EXPECT_EQ(rules.told(), expected);
    }
    // One message for five edits, the one for the refused 0.
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(lines->store()->item(2, u"sl"), rt::Value(rt::Decimal(3)));
    EXPECT_EQ(lines->store()->item(2, u"zkdj").toString(), QStringLiteral("12.50"));
    EXPECT_EQ(lines->store()->item(2, u"bz").toString(), QStringLiteral("备注"));
}

TEST_F(LineRulesTest, AColumnWithoutAHandlerOfItsOwnGoesToTheOtherColumnsHandler)
{
    HeardRules rules(document, *lines, true);
    EXPECT_EQ(lines->setText(1, u"bz", QStringLiteral("留言")), 1);
    EXPECT_EQ(lines->setText(1, u"sl", QStringLiteral("2")), 1);
    // sl has its own handler and so does not reach the one for other columns, though both are
    // registered; bz falls through to it. Each edit has its own mark in front.
    EXPECT_EQ(rules.told(), "marked | other 1 bz=留言 (was ) | marked | amount 1 sl=2 (was 1.000)");
}

} // namespace
