#pragma once

#include "frame/report_frame.h"

namespace rt::widgets {
class SingleLineEdit;
}

namespace reports {

// 手机串号查询: every document line whose serial text contains the typed text (a "_" or "%"
// of it a wildcard), a transfer once with its receiving side. Nothing is read until 检索.
class w_sjch_cx : public ReportFrame {
    Q_OBJECT

public:
    explicit w_sjch_cx(const rt::Clock& clock);

    rt::widgets::SingleLineEdit* sle_1;

protected:
    bool retrievesOnOpen() const override { return false; }
    void retrieve() override;
    void print() override {}
};

} // namespace reports
