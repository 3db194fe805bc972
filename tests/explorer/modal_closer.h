#pragma once

#include "ui/window.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace explorer {

// Closes again every picker and dialog a step opens, never waiting for a person: a window of
// the program that opens modally is, from inside its loop, either given a choice (its first
// list's first row double-clicked) or left alone, then sent Esc, then its cancel button is
// clicked, then it is closed; any other modal dialog and any popup left open is sent Esc, then
// rejected or closed.
class ModalCloser : public QObject {
    Q_OBJECT
public:
    // `isExplored` tells the windows the exploration is about, which it leaves open.
    explicit ModalCloser(std::function<bool(rt::Window*)> isExplored);

    // Whether the next modal window that opens is given a choice before it is closed.
    void setChoosing(bool choosing) { m_choosing = choosing; }
    // How many pickers and dialogs closed so far.
    int closed() const { return m_closed; }
    // How many of them were given a choice.
    int chosen() const { return m_chosen; }
    // What the row chosen last showed, its fields' texts: what the picker hands its opener.
    const QStringList& lastChoice() const { return m_lastChoice; }
    // How many of them neither Esc nor their cancel button closed: closed by the explorer, a
    // way out the operator does not have.
    int forced() const { return m_forced; }

    // A window of the program opened: a modal one other than those explored is closed.
    void opened(rt::Window* window);

private:
    void closeModal(QPointer<rt::Window> window);
    void watch();

    std::function<bool(rt::Window*)> m_isExplored;
    bool m_choosing = false;
    int m_closed = 0;
    int m_chosen = 0;
    QStringList m_lastChoice;
    int m_forced = 0;
    QTimer m_watch;
    QPointer<QWidget> m_lastForeign;
    int m_foreignTicks = 0;
};

} // namespace explorer
