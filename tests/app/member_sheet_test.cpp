// The sheet of the document family's members: every registered window built on the family, a
// column each, and a row for each choice in which a member may differ, "·" where the member
// keeps the family's value. The sheet is kept beside the family (documents/family/MEMBERS.md);
// a change to a member, or a new member, shows there, and this test holds the two alike. When
// they differ it prints the sheet the program now has and writes it into the test's temporary
// folder, which is then kept and named in the failure, to be read and copied over the kept one.
#include "new_database_fixture.h"

#include "app/register_all_windows.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_member.h"
#include "documents/family/window/document_window.h"
#include "documents/sales/window/sales_member.h"

#include "ui/window.h"
#include "ui/window_classes.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

namespace {

using documents::DocumentMember;

// Null and empty stay apart in the sheet: null, a choice the member leaves out, gives "—", while
// an empty string gives two quotation marks. The null test comes first because the next line reads
// the first character.
QString text(const char* s)
{
    if (!s)
        return QStringLiteral("—");
    return *s ? QString::fromUtf8(s) : QStringLiteral("\"\"");
}

QString yesNo(bool b)
{
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

// Shows only whether the member gives something here, not what. Exchanging one given value for
// another leaves the cell at "own" and the sheet unchanged.
QString given(bool b)
{
    return b ? QStringLiteral("own") : QStringLiteral("—");
}

// The overloads of name() turn a choice into its cell, and the argument's type picks the overload,
// so a row in choices() simply calls name() on the field. Each switch has no default, which lets
// the compiler warn when an enumerator has no case.
QString name(documents::NumberInLogs v)
{
    using V = documents::NumberInLogs;
    switch (v) {
    case V::SaveAndDelete: return QStringLiteral("save and delete");
    case V::SaveOnly: return QStringLiteral("save only");
    case V::DeleteOnly: return QStringLiteral("delete only");
    case V::Neither: return QStringLiteral("neither");
    }
    // Reached only by a value that no case names; the cell then stays blank. A new enumerator
    // needs its own case above, here and in the overloads below.
    return {};
}

QString name(documents::HeaderTotal v)
{
    using V = documents::HeaderTotal;
    switch (v) {
    case V::FromLinesMarkingCash: return QStringLiteral("lines', marks cash");
    case V::FromLinesMarkingDocument: return QStringLiteral("lines', marks document");
    case V::None: return QStringLiteral("none");
    }
    return {};
}

QString name(documents::SavedLines v)
{
    using V = documents::SavedLines;
    switch (v) {
    case V::DropsBlankLastChecksEvery: return QStringLiteral("drops blank last, checks");
    case V::ChecksEvery: return QStringLiteral("checks every");
    case V::DropsBlankLastTakesRest: return QStringLiteral("drops blank last, takes rest");
    }
    return {};
}

QString name(documents::Outstanding v)
{
    using V = documents::Outstanding;
    switch (v) {
    case V::LessPaid: return QStringLiteral("je less paid");
    case V::NotKept: return QStringLiteral("not kept");
    }
    return {};
}

QString name(documents::HeaderWidth v)
{
    using V = documents::HeaderWidth;
    switch (v) {
    case V::FrameWidens: return QStringLiteral("frame widens");
    case V::FrameAndFormWiden: return QStringLiteral("frame and form");
    case V::Fixed: return QStringLiteral("fixed");
    }
    return {};
}

QString name(documents::NewestStep v)
{
    using V = documents::NewestStep;
    switch (v) {
    case V::StopsOnTheNewDocument: return QStringLiteral("stops on new");
    case V::GoesFromTheNewDocument: return QStringLiteral("goes from new");
    }
    return {};
}

QString name(documents::LineEnter v)
{
    using V = documents::LineEnter;
    switch (v) {
    case V::WalksColumns: return QStringLiteral("walks columns");
    case V::TakesTheNextLine: return QStringLiteral("next line");
    case V::MovesOnAsTab: return QStringLiteral("as Tab");
    }
    return {};
}

QString name(DocumentMember::StoredBySwitch v)
{
    using V = DocumentMember::StoredBySwitch;
    switch (v) {
    case V::Enabling: return QStringLiteral("enabling");
    case V::Disabling: return QStringLiteral("disabling");
    case V::Neither: return QStringLiteral("neither");
    }
    return {};
}

// Only the kind that names its account at opening reads v.name; for the other two the name has no
// effect on the cell. A name of "A" gives "A at opening", a null one "— at opening".
QString name(const documents::NewCashAccount& v)
{
    using K = documents::NewCashAccount::Kind;
    switch (v.kind) {
    case K::FirstAccount: return QStringLiteral("first");
    case K::NoAccount: return QStringLiteral("none");
    case K::NamedAtOpening: return text(v.name) + QStringLiteral(" at opening");
    }
    return {};
}

QString name(const documents::LineKinds& v)
{
    // The header's kind goes before the fixed one: with fromHeader set, a fixed value of 3 does
    // not show.
    if (v.fromHeader)
        return QStringLiteral("from header");
    // Zero means that no kind is fixed, so 0 gives "lines' own" and 3 gives "3".
    return v.fixed == 0 ? QStringLiteral("lines' own") : QString::number(v.fixed);
}

// Of the four buttons only the first reaches the cell, so members that differ only in the other
// three show alike.
QString stepButtons(const std::array<const char*, 4>& buttons)
{
    return text(buttons[0]) + QStringLiteral(" oldest");
}

// Gives the prefix and the date form with a space between: prefix "AB" and form "yyMM" give "AB
// yyMM", followed by " (own)" when the member supplies the rule through a function. Since the
// family's cell is "—" and this text always holds a space, a member with a class name shows its
// rule in full and never "·".
QString numbering(const DocumentMember& m)
{
    // An empty class name marks the family's own entry made by family(). The name is dereferenced
    // here, so it must not be null.
    if (!*m.className)
        return QStringLiteral("—");   // the family numbers nothing of its own
    // The member's function, where it has one, goes before the stored rule and is called anew for
    // each sheet, so the cell shows what it returns at that moment.
    const documents::DocumentNumberRule rule = m.currentNumberRule ? m.currentNumberRule() : m.numberRule;
    return rule.prefix + QStringLiteral(" ") + rule.dateForm + (m.currentNumberRule ? QStringLiteral(" (own)") : QString());
}

// One row of the sheet: what it shows of a member.
struct Choice {
    // Read as Latin-1 when the row is written, so it has to stay plain ASCII.
    const char* name;
    std::function<QString(const DocumentMember&)> of;
};

// The rows in the order the sheet prints them. A field of DocumentMember shows only if it has an
// entry here; adding, renaming or moving an entry changes the text, and the kept page must then be
// renewed along with it.
const std::vector<Choice>& choices()
{
    static const std::vector<Choice> list = {
        {"numbers", numbering},
        {"cashAmountColumn", [](const DocumentMember& m) { return text(m.cashAmountColumn); }},
        {"cashRow", [](const DocumentMember& m) { return given(m.cashRow); }},
        {"pickList", [](const DocumentMember& m) { return text(m.pickList); }},
        {"productPicker", [](const DocumentMember& m) { return text(m.productPicker); }},
        {"productLines", [](const DocumentMember& m) { return QString::number(m.productLines.size()); }},
        {"requiredHeader", [](const DocumentMember& m) {
             QStringList columns;
             // The columns appear in the member's own order, joined by a space: "a" and "b" give
             // "a b", so exchanging the two also counts as a difference.
             for (const auto& c : m.requiredHeader)
                 columns << text(c.column);
             return columns.isEmpty() ? QStringLiteral("—") : columns.join(u' ');
         }},
        {"quickCopyButton", [](const DocumentMember& m) { return text(m.quickCopyButton); }},
        {"quickCopyMarksWithoutCopies", [](const DocumentMember& m) { return yesNo(m.quickCopyMarksWithoutCopies); }},
        {"productPickerColumns", [](const DocumentMember& m) {
             return text(m.productPickerColumns[0]) + QStringLiteral(" ") + text(m.productPickerColumns[1]);
         }},
        {"stepButtons", [](const DocumentMember& m) { return stepButtons(m.stepButtons); }},
        {"newestStep", [](const DocumentMember& m) { return name(m.newestStep); }},
        {"firstLineAtOpen", [](const DocumentMember& m) { return yesNo(m.firstLineAtOpen); }},
        {"lineEnter", [](const DocumentMember& m) { return name(m.lineEnter); }},
        {"newLineColumn", [](const DocumentMember& m) { return text(m.newLineColumn); }},
        {"lineAmountColumn", [](const DocumentMember& m) { return text(m.lineAmountColumn); }},
        {"linesTakeHeaderWarehouse", [](const DocumentMember& m) { return yesNo(m.linesTakeHeaderWarehouse); }},
        {"ownRowsAfterLines", [](const DocumentMember& m) { return yesNo(m.ownRowsAfterLines); }},
        {"outstanding", [](const DocumentMember& m) { return name(m.outstanding); }},
        {"headerTotal", [](const DocumentMember& m) { return name(m.headerTotal); }},
        {"savedLines", [](const DocumentMember& m) { return name(m.savedLines); }},
        {"stampsSave", [](const DocumentMember& m) { return yesNo(m.stampsSave); }},
        {"rereadsHeaderAfterSave", [](const DocumentMember& m) { return yesNo(m.rereadsHeaderAfterSave); }},
        {"saveNeedsModifyRight", [](const DocumentMember& m) { return yesNo(m.saveNeedsModifyRight); }},
        {"savedStaysNew", [](const DocumentMember& m) { return yesNo(m.savedStaysNew); }},
        {"lineKinds", [](const DocumentMember& m) { return name(m.lineKinds); }},
        {"numberInLogs", [](const DocumentMember& m) { return name(m.numberInLogs); }},
        {"dueDateAtOpening", [](const DocumentMember& m) { return given(m.dueDateAtOpening); }},
        {"handlerForUnknownNumber", [](const DocumentMember& m) { return yesNo(m.handlerForUnknownNumber); }},
        {"headerWidth", [](const DocumentMember& m) { return name(m.headerWidth); }},
        {"partnerKind", [](const DocumentMember& m) { return text(m.partnerKind); }},
        {"fillsPartnerContact", [](const DocumentMember& m) { return yesNo(m.fillsPartnerContact); }},
        {"partnerButtonColumn", [](const DocumentMember& m) { return text(m.partnerButtonColumn); }},
        {"listsByWarehouse", [](const DocumentMember& m) { return yesNo(m.listsByWarehouse); }},
        {"newCashAccount", [](const DocumentMember& m) { return name(m.newCashAccount); }},
        {"storedSerialRefusal", [](const DocumentMember& m) { return given(m.storedSerialRefusal); }},
        {"storedBySwitch", [](const DocumentMember& m) { return name(m.storedBySwitch); }},
    };
    return list;
}

// The family's own values: what a member that says nothing of a choice does.
const DocumentMember& family()
{
    // Fields not named here take the defaults declared in DocumentMember, and those defaults are
    // what the second column shows. The number rule is filled from the sales member but does not
    // reach the sheet, because numbering() returns at the empty class name before reading it.
    static const DocumentMember member{
        .className = "",
        .title = "",
        .width = 0,
        .height = 0,
        .controls = {},
        .lineListFor = nullptr,
        .numberRule = documents::sales::salesMember().numberRule,
        .texts = {},
        .cashAmountColumn = nullptr,
        .pickList = nullptr,
        .productPicker = nullptr,
    };
    return member;
}

struct Column {
    QString className;
    // Borrowed from the window, so the window has to live as long as the column is read.
    const DocumentMember* member;
};

// Every registered window class built on the family, by class name.
std::vector<Column> familyWindows(std::vector<std::unique_ptr<rt::Window>>& kept)
{
    // A registry of its own, so the program's shared one is neither needed nor changed by this
    // test.
    rt::WindowClasses classes;
    app::registerAllWindows(classes);
    std::vector<Column> columns;
    for (const QString& className : classes.names()) {
        std::unique_ptr<rt::Window> w = classes.create(className);
        // The cast picks out the family's windows. Any other window, made only to be asked, is
        // destroyed at the end of its turn in the loop.
        if (auto* document = dynamic_cast<documents::DocumentWindow*>(w.get())) {
            columns.push_back({className, &document->member()});
            // Moving the pointer does not move the window, so the member's address taken just
            // before stays good while the caller holds `kept`.
            kept.push_back(std::move(w));
        }
    }
    // Sorting makes the text independent of the order in which the registry lists its names;
    // otherwise the same members could give a different sheet.
    std::sort(columns.begin(), columns.end(),
              [](const Column& a, const Column& b) { return a.className < b.className; });
    return columns;
}

// Builds the whole page as one string, introduction included, since the test compares the page
// character for character. Rewording a sentence here therefore calls for a renewed page just as a
// changed member does.
QString sheet(const std::vector<Column>& columns)
{
    QStringList lines;
    lines << QStringLiteral("# The members of the document family")
          << QString()
          << QStringLiteral("What each window built on the document family (`DocumentWindow` over a `DocumentMember`) does")
          << QStringLiteral("otherwise than the family, a column each; \"·\" where the member keeps the family's value,")
          << QStringLiteral("which the second column gives. The choices are declared, each with what its values do, in")
          << QStringLiteral("`window/document_member.h` and `window/member_choices.h`. This page is checked against the")
          << QStringLiteral("program by `MemberSheet.ShowsEveryMemberAsTheProgramHasIt` (tests/app/member_sheet_test.cpp),")
          << QStringLiteral("which prints it anew when a member changes.")
          << QString();
    // Heading and rule grow together, one cell for each window, so that the table stays well
    // formed: 15 windows give 17 cells in both, as in every row below.
    QString heading = QStringLiteral("| choice | family |");
    QString rule = QStringLiteral("|---|---|");
    for (const Column& c : columns) {
        heading += QStringLiteral(" `") + c.className + QStringLiteral("` |");
        rule += QStringLiteral("---|");
    }
    lines << heading << rule;
    for (const Choice& choice : choices()) {
        const QString own = choice.of(family());
        QString row = QStringLiteral("| ") + QString::fromLatin1(choice.name) + QStringLiteral(" | ") + own + QStringLiteral(" |");
        for (const Column& c : columns) {
            const QString value = choice.of(*c.member);
            // The shown texts are compared, not the values behind them. Two lists of product lines
            // with equal counts, for instance, count as the family's value.
            row += QStringLiteral(" ") + (value == own ? QStringLiteral("·") : value) + QStringLiteral(" |");
        }
        lines << row;
    }
    // The join puts no break after the last row, so one is added; the kept page must end with it
    // too.
    return lines.join(u'\n') + u'\n';
}

// Some windows read the database as they are made: they are made on a new one.
class MemberSheet : public app_tests::OnANewDatabase {};

TEST_F(MemberSheet, ShowsEveryMemberAsTheProgramHasIt)
{
    // Owns the windows that the columns point into, and so has to outlive the call to sheet().
    std::vector<std::unique_ptr<rt::Window>> windows;
    const std::vector<Column> columns = familyWindows(windows);
    // Stops before the comparison when too few windows were found, so that a failed registration
    // is not reported as a changed sheet.
    ASSERT_GE(columns.size(), 15u) << "the family's windows are registered by app::registerAllWindows";
    const QString now = sheet(columns);

    QFile kept(QStringLiteral(SOURCE_ROOT "/documents/family/MEMBERS.md"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << "documents/family/MEMBERS.md is missing";
    // Read without newline translation, so the kept page must have bare line feeds, as sheet()
    // writes them.
    const QString keptSheet = QString::fromUtf8(kept.readAll());
    // The program's sheet goes into this test's own folder, kept when the test ends.
    const QString written = folder.filePath(QStringLiteral("MEMBERS.md"));
    if (keptSheet != now) {
        // Set only when the sheets differ; a passing run leaves the folder's removal as it was.
        folder.setAutoRemove(false);
        QFile file(written);
        // If the file cannot be opened, the printed sheet below still gives the text.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(now.toUtf8());
        std::cout << now.toStdString();
    }
    // Checked after the printing and writing, so that both are done by the time the failure
    // message refers to them.
    EXPECT_EQ(keptSheet, now) << "the sheet of the members differs from the program's; the program's is printed "
                                 "above and written to "
                              << written.toStdString();
}

} // namespace
