#pragma once

#include "filter_row.h"

#include "list/views/list_control.h"
#include "ui/window.h"

#include <QPointer>

#include <vector>

namespace rt::widgets {
class CommandButton;
class GroupBox;
}

namespace common {

// The filter dialog. Opened with a list control as its parameter, it shows the list's filter
// as condition rows over the list's columns and values, and on 确定 sets the filter the rows
// make; 取消 and the close box put back the filter the list had. It hands back the readable
// form of the new filter (empty after 取消).
class w_filter : public rt::Window {
    Q_OBJECT
public:
    w_filter();

    rt::widgets::GroupBox* gb_2 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;
    rt::widgets::CommandButton* cb_back = nullptr;
    rt::widgets::CommandButton* cb_ok = nullptr;
    rt::widgets::CommandButton* cb_cancel = nullptr;
    rt::list::ListControl* dw_filter = nullptr;
    rt::widgets::CommandButton* cb_add = nullptr;
    rt::widgets::CommandButton* cb_del = nullptr;

    std::vector<FilterRow> rows() const;

protected:
    long open() override;
    long closequery() override;

private:
    void cb_add_clicked();
    void cb_del_clicked();
    void cb_ok_clicked();
    void cb_cancel_clicked();

    // What follows an edit taken into a row, or a value put there by the restore.
    void rowEdited(int row, const QString& column, const QString& data);
    void columnChosen(int row);
    void rebuildValueList();
    void restoreRows();
    void applyFilter(const QString& filter);

    rt::list::ListInstance* columnList() const;
    rt::list::ListInstance* valueList() const;

    QPointer<rt::list::ListControl> m_list;   // idw_befilter
    QString m_filter;                         // is_filter
    QString m_label;                          // is_filterlabel
    bool m_restored = false;                  // the list has its filter and its drawing back
};

} // namespace common
