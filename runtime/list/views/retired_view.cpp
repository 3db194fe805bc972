#include "retired_view.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include <utility>

namespace rt::list {
namespace {

// What a retired view reads, held as its last child: its editors, deleted before it, still
// find their layout and factory.
class RetiredParts : public QObject {
public:
    RetiredParts(ReadLayout parts, QObject* view) : QObject(view), m_parts(std::move(parts)) {}

private:
    ReadLayout m_parts;
};

} // namespace

void retireView(QWidget* view, const QObject* store, ReadLayout parts)
{
    if (!view)
        return;
    QList<QObject*> objects = view->findChildren<QObject*>();
    objects.prepend(view);
    for (QObject* object : objects) {
        // The rows may change under another definition before the view goes: it no longer shows them.
        if (store)
            QObject::disconnect(store, nullptr, object, nullptr);
        if (parts.children)
            QObject::disconnect(parts.children.get(), nullptr, object, nullptr);
        QCoreApplication::removePostedEvents(object, QEvent::MetaCall);
    }
    new RetiredParts(std::move(parts), view);
    view->hide();
    view->setParent(nullptr);
    view->deleteLater();
}

} // namespace rt::list
