#pragma once

#include <QMenu>

namespace app {

// A pop-up menu that no window shows: one item, 增加, with no action.
class m_m1 : public QMenu {
    Q_OBJECT

public:
    explicit m_m1(QWidget* parent = nullptr);

    QAction* m_增加 = nullptr;
};

} // namespace app
