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
class KeyRouter : public QObject {
public:
    explicit KeyRouter(QObject* parent);

    bool isDown(int key) const { return m_down.count(key) != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool route(QWidget* target, QKeyEvent* event);
    static bool pressButton(Window* window, const QString& name);

    std::set<int> m_down;
    const QEvent* m_routedEvent = nullptr;
    QPointer<QWidget> m_routedTarget;
};

} // namespace rt
