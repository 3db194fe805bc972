#pragma once

#include "views_database.h"

#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace rt::list::test {

// The two lists of the sales window: the header form dw_1 on d_xsd and the line grid dw_2
// on d_xsdmx, each registering its handlers with the window by name.
class w_views_sales : public rt::Window {
public:
    w_views_sales();

    ListControl* dw_1;
    ListControl* dw_2;
};

// A test on an open w_views_sales whose lists show document XS001. `events` logs every list
// event a test asks to hear as "<control>.<event> row=… object=… data=…".
class SalesLists : public ::testing::Test {
protected:
    SalesLists();
    ~SalesLists() override;

    // Logs the event of `control` and answers `answer`.
    void hear(ListControl* control, const QString& event, long answer = 0);
    // Makes the window the active one, so that focus and keys work as on a desktop.
    void activate();

    ViewsDatabase db;
    rt::testing::UiTestScope ui;
    w_views_sales* window = nullptr;
    ListControl* header = nullptr;
    ListControl* lines = nullptr;
    QStringList events;
};

} // namespace rt::list::test
