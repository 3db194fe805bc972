#pragma once

#include "app/pages/navigation_page.h"

#include "ui/frame_window.h"
#include "ui/testing/ui_test_scope.h"

#include <QPoint>
#include <QWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace app::test {

// Mouse input as the operator gives it, sent to one widget (positions in its pixels).
void press(QWidget* widget, QPoint at = {2, 2});
void release(QWidget* widget, QPoint at = {2, 2});
void click(QWidget* widget, QPoint at = {2, 2});
void doubleClick(QWidget* widget, QPoint at = {2, 2});
void moveOver(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton);

// A frame holding the pages as its sheets, on a database of the carried schema that sqlca
// is connected to; the operator 店员 holds the rights a test grants. Every work window a
// page opens is a stand-in registered under the window's name.
class PageFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void grant(const QString& right);
    // Opens the page as the frame's sheet.
    NavigationPage* openPage(const QString& className);
    bool isOpen(const QString& window) const;
    int openedCount() const;

    rt::testing::UiTestScope ui;
    QTemporaryDir folder;
    rt::FrameWindow* frame = nullptr;
};

} // namespace app::test
