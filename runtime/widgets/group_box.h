#pragma once

#include "ui/unit_rect.h"

#include <QGroupBox>

namespace rt::widgets {

// The system's group box: a titled frame that lies beneath the controls it frames,
// which are its siblings, not its children. It takes no mouse input, so the
// controls over it stay reachable. Radio buttons inside its frame form one group.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(const QString& name, const QString& caption, const UnitRect& rect,
             QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace rt::widgets
