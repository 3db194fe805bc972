#pragma once

#include "ui/window.h"

class QFrame;

namespace rt::widgets {
class CommandButton;
class StaticText;
}

namespace common {

// The please-wait pop-up that a window shows around long work. It never closes itself;
// its cancel button closes only this window and stops nothing of the caller's.
class w_wait : public rt::Window {
    Q_OBJECT
public:
    w_wait();

    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;

protected:
    long open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cb_1_clicked();

    QFrame* m_clientEdge = nullptr;  // the sunken edge around the work area
};

} // namespace common
