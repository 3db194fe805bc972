// A key typed by the tests' keyboard is released as a real keyboard releases it, wherever the
// focus went meanwhile, so that no test leaves a key held for the next one.
#include "ui/keys.h"
#include "ui/testing/window_test_support.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// A field that goes away when Tab is pressed in it, the focus passing to `next`, as a list's
// cell editor does when Tab leaves its cell.
class LeftByTab : public QLineEdit {
public:
    LeftByTab(QWidget* parent, QWidget* next) : QLineEdit(parent), m_next(next) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Tab)
            return QLineEdit::keyPressEvent(event);
        m_next->setFocus();
        deleteLater();
        QCoreApplication::sendPostedEvents(this, QEvent::DeferredDelete);
    }

private:
    QWidget* m_next;
};

TEST(TypedKey, ATabThatDeletesTheFieldItWasTypedInIsReleasedWhereTheFocusWent)
{
    rt::installKeyRouting();
    QWidget window;
    auto* next = new QLineEdit(&window);
    auto* field = new LeftByTab(&window, next);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);

    rt::testing::typeKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_FALSE(rt::isKeyDown(Qt::Key_Tab));
}

} // namespace
