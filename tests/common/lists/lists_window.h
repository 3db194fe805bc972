#pragma once

#include "common/lists/sle_filter.h"
#include "common/lists/sle_find.h"
#include "common/lists/uo_dwsort.h"

#include "list/def/definition_library.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"

#include <QStringList>

#include <gtest/gtest.h>

// A window with the goods grid dw_1 (data/d_lists_goods.list) and the report list dw_2
// (data/d_lists_report.list), both sortable, two filter boxes and a find box.
class w_lists_test : public rt::Window {
public:
    w_lists_test();

    common::uo_dwsort* dw_1;
    common::uo_dwsort* dw_2;
    common::sle_filter* sle_1;
    common::sle_filter* sle_2;
    common::sle_find* sle_3;
};

class ListsWindow : public ::testing::Test {
protected:
    ListsWindow();

    void activate();
    // A left click on the object of `row` (0: the headings) of `list`.
    void click(rt::list::ListControl* list, int row, const QString& object);
    // The values of `column` of `list`, top to bottom.
    QStringList column(rt::list::ListControl* list, const QString& column) const;
    // Types into `box` key by key (Chinese characters as an input method hands them over).
    void type(QWidget* box, const QString& text);

    rt::list::DefinitionLibrary library;
    rt::testing::UiTestScope ui;
    w_lists_test* window = nullptr;
};
