#pragma once

#include "ui/unit_rect.h"

#include <QListWidget>

namespace app {

// The list of entries under a navigation page's splitter: each entry its small picture and
// its label, the entry under the pointer highlighted and, where the page says so, underlined
// while the pointer is over it (the font then underlines no other label). A left click reports the
// index of the entry hit (0-based), or -1 beside the entries; the click that ends a
// double-click is not reported again, only that the double-click has ended.
class PageEntryList : public QListWidget {
    Q_OBJECT

public:
    PageEntryList(const QString& name, const rt::UnitRect& rect, QWidget* parent = nullptr);

    void addEntry(const QString& label, bool withPicture);
    void setUnderlineUnderPointer(bool underline);

signals:
    void entryClicked(int index);
    void doubleClickEnded();

protected:
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void underlineOnly(QListWidgetItem* item);

    bool m_doubleClicked = false;
    bool m_underlineUnderPointer = false;
    QListWidgetItem* m_underlined = nullptr;
};

} // namespace app
