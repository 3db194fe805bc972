#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

class QWidget;

namespace rt::widgets {

// Enter and Esc of one window: Enter clicks the window's default button and Esc its
// cancel button, wherever the focus is, as long as the focused control leaves the
// key unused (an edit does; a focused command button answers Enter itself). The
// buttons answer while hidden too, as the system's hidden default buttons do; a
// disabled button does not answer. One router per window, made on first use.
class DialogKeyRouter : public QObject {
    Q_OBJECT
public:
    static DialogKeyRouter& of(QWidget& window);
    // The window's router, or null when none was made.
    static const DialogKeyRouter* find(const QWidget& window);

    // Setting a button replaces the window's previous one; null clears it.
    void setDefaultButton(QAbstractButton* button);
    void setCancelButton(QAbstractButton* button);
    QAbstractButton* defaultButton() const { return m_defaultButton; }
    QAbstractButton* cancelButton() const { return m_cancelButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogKeyRouter(QWidget& window);

    QPointer<QAbstractButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
};

} // namespace rt::widgets
