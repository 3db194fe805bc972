#pragma once

#include <QString>

namespace rt::list {
class ListControl;
}

namespace queries {

// What a console's buttons hand over to the common windows, on the result list as it stands.

// 打印: the rows `list` holds, in `layout`, titled the company name followed by `title`, shown
// in `preview`.
void printRows(rt::list::ListControl& list, const QString& layout, const QString& title, const QString& preview);
// 排序 and 高级查询: the sort and the condition dialogs on `list`.
void openSort(rt::list::ListControl& list);
void openAdvancedQuery(rt::list::ListControl& list);

} // namespace queries
