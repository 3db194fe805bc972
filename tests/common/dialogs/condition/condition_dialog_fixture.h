#pragma once

#include "common/dialogs/condition/w_lcondition.h"

#include "list/def/definition_library.h"
#include "list/views/list_control.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace common::test {

// A query window of the tests: one list, dw_cx_qd on d_cond_sales, bound to sqlca.
class w_cond_query : public rt::Window {
public:
    w_cond_query();

    rt::list::ListControl* dw_cx_qd;
};

// sqlca on a new database holding the sales the query window lists (sales of kind 2, and
// one purchase), the window open and its list retrieved.
class ConditionDialog : public ::testing::Test {
protected:
    ConditionDialog();
    ~ConditionDialog() override;

    // Opens w_lcondition over the list and runs `act` on it while it is open.
    void withDialog(const std::function<void(w_lcondition&)>& act);
    // Fills condition row `row` by typing, as the operator does; an empty text is left out.
    static void fillRow(w_lcondition& dialog, int row, const QString& relation, const QString& field,
                        const QString& compare, const QString& value);
    static void press(rt::Window& window, const char* button);
    // The document numbers of the list's rows, in order.
    QString numbers() const;
    void exec(const QString& sql);

    QTemporaryDir folder;
    rt::testing::UiTestScope ui;
    w_cond_query* window = nullptr;
    rt::list::ListControl* list = nullptr;
};

} // namespace common::test
