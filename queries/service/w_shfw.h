#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace queries {

// 售后服务单录入: every after-sales service record with its customer and product, kept
// through 售后服务录入 (w_shfwlr), which shows a record in the form of its kind.
class w_shfw : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_shfw();

protected:
    void completeModifyRequest(st_appstyle& request, int row) const override;
};

} // namespace queries
