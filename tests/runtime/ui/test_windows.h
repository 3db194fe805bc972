#pragma once

#include "ui/frame_window.h"
#include "ui/window.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

namespace ui_test {

// A record handed to and from windows, as the entry dialogs do.
struct st_return {
    int lx = 0;
    QString dh;
    QString bh;
    int id = 0;
};

// A popup that records what happens to it.
class w_probe : public rt::Window {
public:
    w_probe();

    int opens = 0;
    QString openedWithString;
    double openedWithNumber = 0;
    QString openedWithRecord;   // bh of the st_return it was opened with
    QStringList log;
    long keepOpen = 0;          // what closequery answers
    QString branch;             // the answer of the save question
    unsigned long lastSizeType = 99;
    int lastWidth = -1;
    int lastHeight = -1;
    int resizes = 0;

    QPushButton* cb_1;          // disabled
    QPushButton* cb_ask;

protected:
    long open() override;
    long close() override;
    long closequery() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;
};

// A second popup, to stand in front of the first.
class w_other : public rt::Window {
public:
    w_other();
};

// A modal entry dialog: shows the text it was opened with and hands back a text or a record.
class w_reply : public rt::Window {
public:
    w_reply();

    QLineEdit* sle_1;

protected:
    long open() override;
};

// A popup whose button opens w_reply modally and keeps what it handed back.
class w_opener : public rt::Window {
public:
    w_opener();

    QString handedBack;
    int recordHandedBack = 0;
};

// The frame with a clock timer, and a borderless page for its sheets.
class w_frame : public rt::FrameWindow {
public:
    w_frame();

    int ticks = 0;

protected:
    long timer() override;
};

class w_page : public rt::Window {
public:
    explicit w_page(const QString& title = QStringLiteral("销售管理"));

    int resizes = 0;
    long keepOpen = 0;

protected:
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;
    long closequery() override { return keepOpen; }
};

class w_page2 : public w_page {
public:
    w_page2() : w_page(QStringLiteral("采购管理")) {}
};

// Adds the windows above to the window classes, as a business folder's registration does.
void registerTestWindows();

} // namespace ui_test
