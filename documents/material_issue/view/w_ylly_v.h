#pragma once

#include "documents/family/view/document_view.h"

#include <memory>

namespace documents::material_issue {

class MaterialIssueLineRules;

// 原料领用, the view of one stored material issue, opened by its number from the business
// history. The header takes no input and of the buttons only 打印 and 退出 can be pressed,
// for the view's whole life. The lines take edits with the issue's price rules, a serial
// taken as typed and no stock warning, and leaving
// them carries their total into the header; such edits are never stored: closing asks
// nothing, and while they are on screen the print is refused. A number that finds no header
// shows a new issue of the working day.
class w_ylly_v : public DocumentView {
    Q_OBJECT

public:
    explicit w_ylly_v(const rt::Clock& clock);
    ~w_ylly_v() override;

protected:
    long open() override;

private:
    long linesChanged();
    void linesGetFocus();

    std::unique_ptr<MaterialIssueLineRules> m_lines;
    // The first line was refused for want of a number: the header cannot take one here, so
    // entering the lines again does not ask again.
    bool m_lineRefused = false;
};

} // namespace documents::material_issue
