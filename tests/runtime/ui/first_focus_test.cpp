// A window opens with the focus on its first tab stop: the lowest number that is shown, enabled
// and takes the focus, whatever the order its controls were added in, unless its open event put
// the focus elsewhere. The field it opens with the cursor in shows its text selected.

#include "window_test.h"

#include "ui/control_builder.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace ui_test {
namespace {

// The controls numbered below sle_first are hidden, disabled, out of the chain or take no focus;
// cb_tie shares its number and was added after it.
class w_stops : public rt::Window {
public:
    w_stops(rt::WindowKind kind, QString focusedInOpen, bool oneLeftUnnumbered = false)
        : Window(kind)
        , m_focusedInOpen(std::move(focusedInOpen))
    {
        rt::ControlBuilder build(*this);
        if (oneLeftUnnumbered)
            build.add("sle_unnumbered", {700, 520, 300, 80}, new QLineEdit);
        build.add("sle_late", {50, 400, 600, 80}, new QLineEdit(QStringLiteral("LATE01")), 40);
        build.add("cb_out", {700, 400, 300, 90}, new QPushButton(QStringLiteral("其他")), 0);
        build.add("cb_hidden", {50, 30, 300, 90}, new QPushButton(QStringLiteral("隐藏")), 5)->hide();
        build.add("cb_disabled", {400, 30, 300, 90}, new QPushButton(QStringLiteral("停用")), 8)->setEnabled(false);
        build.add("st_1", {50, 150, 200, 70}, new QLabel(QStringLiteral("单号:")), 10);
        build.add("cb_2", {750, 30, 300, 90}, new QPushButton(QStringLiteral("删除[&D]")), 30);
        build.add("sle_first", {250, 150, 600, 80}, new QLineEdit(QStringLiteral("TC0001")), 20);
        build.add("cb_tie", {900, 150, 300, 90}, new QPushButton(QStringLiteral("确定")), 20);
    }

protected:
    long open() override
    {
        if (!m_focusedInOpen.isEmpty())
            control(m_focusedInOpen)->setFocus();
        return 0;
    }

private:
    QString m_focusedInOpen;
};

struct FirstFocusCase {
    const char* name;
    rt::WindowKind kind;
    bool sheet;
    const char* focusedInOpen;
    const char* firstFocus;
    bool oneLeftUnnumbered = false;
};

class FirstFocus : public WindowTest, public ::testing::WithParamInterface<FirstFocusCase> {};

TEST_P(FirstFocus, AnOpeningWindowFocusesItsFirstTabStopUnlessItsOpenChoseAnother)
{
    const FirstFocusCase& c = GetParam();
    // The first registration of a name is the one that opens: each case has its own.
    const QString className = QStringLiteral("w_stops_") + QString::fromLatin1(c.name);
    rt::windowClasses().add(className, [c] {
        return std::make_unique<w_stops>(c.kind, QString::fromLatin1(c.focusedInOpen), c.oneLeftUnnumbered);
    });
    std::string first;
    std::string afterTab;
    std::string selected;
    modal.whenOpened(className, [&](rt::Window& window) {
        QWidget* shown = window.widget()->window();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
        (void)QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });   // asserted next
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        first = QApplication::focusWidget()->objectName().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            selected = edit->selectedText().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterTab = QApplication::focusWidget()->objectName().toStdString();
        rt::close(&window);
    });

    if (c.sheet) {
        auto* frame = openAndFind<w_frame>(QStringLiteral("w_frame"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(rt::openSheet(className, *frame), 1);
    } else {
        EXPECT_EQ(rt::open(className), 1);
    }

    EXPECT_EQ(first, c.firstFocus);
    if (first == "sle_first" || first == "sle_late")
        EXPECT_EQ(selected, first == "sle_first" ? "TC0001" : "LATE01");
    // The focus starts where Tab goes on from, so the chain is walked from its first stop.
    if (first == "sle_first")
        EXPECT_EQ(afterTab, "cb_tie");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FirstFocus,
    ::testing::Values(FirstFocusCase{"main", rt::WindowKind::Main, false, "", "sle_first"},
                      FirstFocusCase{"popup", rt::WindowKind::Popup, false, "", "sle_first"},
                      FirstFocusCase{"response", rt::WindowKind::Response, false, "", "sle_first"},
                      FirstFocusCase{"sheet", rt::WindowKind::Main, true, "", "sle_first"},
                      FirstFocusCase{"popup_focused_in_open", rt::WindowKind::Popup, false, "sle_late", "sle_late"},
                      FirstFocusCase{"response_focused_in_open", rt::WindowKind::Response, false, "cb_2", "cb_2"},
                      FirstFocusCase{"sheet_focused_in_open", rt::WindowKind::Main, true, "sle_late", "sle_late"},
                      // The numbers do not place a control that has none: the chain starts where
                      // the controls were put, at the unnumbered one put first.
                      FirstFocusCase{"partly_numbered", rt::WindowKind::Popup, false, "", "sle_unnumbered", true}),
    [](const auto& info) { return std::string(info.param.name); });

// A window whose first tab stop is the field of the given kind.
class w_first_field : public rt::Window {
public:
    w_first_field(QWidget* field)
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        build.add("field", {50, 50, 600, 80}, field, 10);
        build.add("cb_1", {50, 200, 300, 90}, new QPushButton(QStringLiteral("确定")), 20);
    }
};

// Every kind of one-line field shows its whole text selected when the window opens with the
// cursor in it, so that what is typed first replaces it.
TEST_F(WindowTest, TheFieldAWindowOpensInShowsItsTextSelected)
{
    const struct {
        const char* name;
        QWidget* (*make)();
        const char* text;
    } cases[] = {
        {"edit", [] { return static_cast<QWidget*>(new QLineEdit(QStringLiteral("TC0001"))); }, "TC0001"},
        {"masked_date",
         [] {
             auto* date = new QLineEdit;
             date->setInputMask(QStringLiteral("9999-99-99;0"));
             date->setText(QStringLiteral("2026-12-29"));
             return static_cast<QWidget*>(date);
         },
         "2026-12-29"},
        {"number",
         [] {
             auto* number = new QSpinBox;
             number->setValue(12);
             return static_cast<QWidget*>(number);
         },
         "12"},
        {"drop_down",
         [] {
             auto* box = new QComboBox;
             box->setEditable(true);
             box->addItem(QStringLiteral("甲客户"));
             return static_cast<QWidget*>(box);
         },
         "甲客户"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString className = QStringLiteral("w_first_field_") + QString::fromLatin1(c.name);
        rt::windowClasses().add(className, [&c] { return std::make_unique<w_first_field>(c.make()); });
        std::string selected = "(not opened)";
        modal.whenOpened(className, [&](rt::Window& window) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.widget()->window()));
            QWidget* field = window.control(QStringLiteral("field"));
            ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }));
            auto* line = field->findChild<QLineEdit*>();
            selected = (line ? line : qobject_cast<QLineEdit*>(field))->selectedText().toStdString();
            rt::close(&window);
        });
        EXPECT_EQ(rt::open(className), 1);
        EXPECT_EQ(selected, c.text);
    }
}

} // namespace
} // namespace ui_test
