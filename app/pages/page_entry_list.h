#pragma once

#include "ui/unit_rect.h"

#include <QListWidget>

namespace app {

// The list of entries under a navigation page's splitter: each entry its small picture and
// its label, underlined, the entry under the pointer highlighted. A left click reports the
// index of the entry hit (0-based), or -1 beside the entries; the click that ends a
// double-click is not reported again.
class PageEntryList : public QListWidget {
    Q_OBJECT

public:
    PageEntryList(const QString& name, const rt::UnitRect& rect, QWidget* parent = nullptr);

    void addEntry(const QString& label, bool withPicture);

signals:
    void entryClicked(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_doubleClicked = false;
};

} // namespace app
