#pragma once

#include "ui/unit_rect.h"
#include "ui/window.h"

#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt::widgets {
class CommandButton;
class GroupBox;
class StaticText;
}

namespace masterdata {

class uo_splitbar;

// Where the controls of one of the two expense subjects windows stand, and its category hint.
struct ExpenseSubjectsLook {
    int width = 0;
    int height = 0;
    rt::UnitRect gb_1, cb_6, cb_7, cb_8;          // the categories' buttons
    rt::UnitRect gb_2, cb_1, cb_2, cb_3, cb_4;    // the subjects' buttons
    rt::UnitRect st_2, st_3, dw_2, st_1, dw_1;
    QString categoryHint;                         // st_2
    bool categoryHintStandsOut = false;           // normal weight, dark red, instead of bold
};

// 费用科目录入: the subject categories (fzxx rows of flag 50) on the left, the subjects (fykm)
// on the right, with a split bar between them. Choosing a category moves the subjects list to
// its first subject; a new subject is numbered under the current category. Only the subjects'
// changes are asked about on closing; unsaved categories are dropped. A double-click on a
// subject hands it to the window waiting for one (handOver) and closes this one.
class ExpenseSubjectsWindow : public rt::Window {
    Q_OBJECT

public:
    explicit ExpenseSubjectsWindow(const ExpenseSubjectsLook& look);

    rt::widgets::StaticText* st_3;
    rt::widgets::StaticText* st_2;
    rt::widgets::CommandButton* cb_8;
    rt::widgets::CommandButton* cb_7;
    rt::widgets::CommandButton* cb_6;
    uo_splitbar* st_1;
    common::uo_dwsort* dw_2;   // categories
    common::uo_dwsort* dw_1;   // subjects
    rt::widgets::CommandButton* cb_4;
    rt::widgets::CommandButton* cb_3;
    rt::widgets::CommandButton* cb_2;
    rt::widgets::CommandButton* cb_1;
    rt::widgets::GroupBox* gb_1;
    rt::widgets::GroupBox* gb_2;

protected:
    long open() override;
    long closequery() override;
    // Whether the hint "双击费用科目进行选择" shows: someone waits for a subject.
    virtual bool awaitsChoice() const = 0;
    // Writes the subject of the row into the waiting window and closes this one; nothing
    // when none waits.
    virtual void handOver(int row) = 0;

private:
    // Categories.
    void cb_6_clicked();
    void cb_7_clicked();
    void cb_8_clicked();
    void dw_2_rowfocuschanged();
    // Subjects.
    void cb_1_clicked();
    void cb_2_clicked();
    void cb_3_clicked();
    long dw_1_itemchanged();

    QString currentCategory() const;
    void showFirstSubjectOf(const QString& category);
};

} // namespace masterdata
