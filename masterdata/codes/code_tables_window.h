#pragma once

#include "ui/window.h"

#include <vector>

namespace rt::widgets {
class GroupBox;
class TabControl;
}

namespace masterdata {

class CodeListPage;

// A window of code-list pages: a group box framing one tab control whose pages each keep a
// code list. Every page reads its rows when it is added; the window opens centred.
class CodeTablesWindow : public rt::Window {
    Q_OBJECT

public:
    rt::widgets::TabControl* tab_1;
    rt::widgets::GroupBox* gb_1;

    // The page of a list by its table ("dqdm"); null for another.
    CodeListPage* page(const char* table) const;

protected:
    CodeTablesWindow(rt::WindowKind kind, const QString& title);

    // A tab page after the others, for a code list to build into.
    QWidget* addTab(const char* name, const char* caption);
    // Keeps the page built into a tab and reads its rows.
    void addCodeList(CodeListPage* page);

    long open() override;

private:
    std::vector<CodeListPage*> m_pages;
};

} // namespace masterdata
