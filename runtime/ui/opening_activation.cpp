/*
 * Holds one opener and opened pair from expect until the operator's next key or mouse press, which
 * a filter on the whole application watches for.
 */
#include "opening_activation.h"

#include "window.h"

#include <QApplication>
#include <QEvent>

namespace rt {

void OpeningActivation::expect(Window* opener, Window* opened)
{
    // Also null once the opener is deleted; Qt then moves the installed filter instead of adding
    // it twice.
    if (!m_opener)
        qApp->installEventFilter(this);
    m_opener = opener;
    m_opened = opened;
}

Window* OpeningActivation::goesOnFrom(const Window* activated) const
{
    if (!m_opener || activated != m_opener || !m_opened || !m_opened->isOpen() || !m_opened->isVisible())
        return nullptr;
    return m_opened;
}

bool OpeningActivation::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (event->spontaneous() && (type == QEvent::KeyPress || type == QEvent::MouseButtonPress))
        end();
    return QObject::eventFilter(watched, event);
}

void OpeningActivation::end()
{
    qApp->removeEventFilter(this);
    m_opener = nullptr;
    m_opened = nullptr;
}

} // namespace rt
