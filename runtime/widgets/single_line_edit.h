#pragma once

#include "ui/unit_rect.h"

#include <QLineEdit>

namespace rt::widgets {

// The system's single-line edit. `modified` is emitted when the operator has
// typed into the edit and then leaves it or presses Enter; text set by the program
// does not count as typing. Key presses and releases are reported with
// the key and its modifiers (the password box's Enter, a filter's type-ahead).
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
public:
    SingleLineEdit(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);

    // Characters the operator may type; 0 means no limit.
    void setLimit(int characters);
    // GBK bytes the operator may type (a char column's width); 0 means no limit. Text set by
    // the program is not cut; a text pasted is cut to them, and the operator told so.
    void setByteLimit(int bytes) { m_byteLimit = bytes; }
    void setPassword(bool masked);
    void setDisplayOnly(bool displayOnly);
    void setBorder(bool border) { setFrame(border); }

signals:
    void modified();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void commit();
    void fitTyped();

    bool m_typedSinceCommit = false;
    int m_byteLimit = 0;
    QString m_shownBefore;
};

} // namespace rt::widgets
