#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <set>

class QKeyEvent;

namespace rt {

class Window;

// Watches every key event of the application: keeps the set of keys held down and hands Enter
// and Esc to the default and cancel buttons of the window they are typed in.
//
// Alt with a letter (or any key that types) is an accelerator: a control whose accelerator it is
// (a button "检索(&F)", a drop-down of the menu bar) takes it before any key press is delivered.
// One that no control claims types nothing in a window: it goes on as a key without text, so the
// control and the window still see the key itself.
//
// The key goes to the button only once it has travelled up to the window's own widget with no
// control on the way using it: an edit has committed what was typed by then (its modified runs
// before the button's clicked), and a control that takes the key for itself (an editable
// multi-line edit, a picture button, an open drop-down list) keeps it.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(QObject* parent);

    bool isDown(int key) const { return m_down.count(key) != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onPress(QWidget* receiver, QKeyEvent* event);
    static bool typesUnderAlt(const QWidget* receiver, const QKeyEvent* event);
    static void sendWithoutText(QWidget* receiver, const QKeyEvent* event);
    static QWidget* routeTarget(QWidget* typedIn, const QKeyEvent* event);
    static bool pressButton(Window* window, const QString& name);

    std::set<int> m_down;
    // The key press under way: the widget it was typed in, and the window widget at which it
    // goes to a button (null when it goes to none).
    const QEvent* m_press = nullptr;
    QPointer<QWidget> m_typedIn;
    QPointer<QWidget> m_routeAt;
};

} // namespace rt
