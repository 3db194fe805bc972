#include "tab_control.h"

#include "ui/unit_geometry.h"

#include <QTabBar>

#include <utility>

namespace rt::widgets {

namespace {

class OnDemandPage : public QWidget {
public:
    explicit OnDemandPage(TabControl::PageSetUp setUp)
        : m_setUp(std::move(setUp))
    {
    }

    bool isSetUp() const { return !m_setUp; }

protected:
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (!m_setUp)
            return;
        const TabControl::PageSetUp setUp = std::exchange(m_setUp, {});
        setUp(*this);
        // Controls put into a page already shown stay hidden until shown, unless hidden on purpose.
        QWidget* asked = nullptr;
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
            if (!asked && control->focusWidget())
                asked = control->focusWidget();
        }
        // A control given the focus while still hidden only noted it (its focusWidget): it
        // takes the focus now that it shows, in place of the one the window chose before.
        if (asked && asked->isVisible() && asked->isEnabled())
            asked->setFocus(Qt::OtherFocusReason);
    }

private:
    TabControl::PageSetUp m_setUp;
};

} // namespace

TabControl::TabControl(const QString& name, const UnitRect& rect, QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
}

QWidget* TabControl::addPage(const QString& name, const QString& text)
{
    auto* added = new QWidget;
    added->setObjectName(name);
    addTab(added, text);
    return added;
}

QWidget* TabControl::addPage(const QString& name, const QString& text, PageSetUp setUp)
{
    auto* added = new OnDemandPage(std::move(setUp));
    added->setObjectName(name);
    addTab(added, text);
    return added;
}

bool TabControl::isPageSetUp(const QString& name) const
{
    const auto* onDemand = dynamic_cast<const OnDemandPage*>(page(name));
    return !onDemand || onDemand->isSetUp();
}

QWidget* TabControl::page(const QString& name) const
{
    for (int at = 0; at < count(); ++at)
        if (widget(at)->objectName() == name)
            return widget(at);
    return nullptr;
}

void TabControl::setPageVisible(const QString& name, bool visible)
{
    if (QWidget* found = page(name))
        setTabVisible(indexOf(found), visible);
}

bool TabControl::movePage(const QString& name, int position)
{
    QWidget* moved = page(name);
    if (!moved || position < 1 || position > count())
        return false;
    tabBar()->moveTab(indexOf(moved), position - 1);
    return true;
}

void TabControl::setFocusOnButtonDown(bool takes)
{
    // The tab bar is the control's focus proxy: it takes the focus a press gives.
    tabBar()->setFocusPolicy(takes ? Qt::StrongFocus : Qt::TabFocus);
}

QStringList TabControl::pageOrder() const
{
    QStringList names;
    for (int at = 0; at < count(); ++at)
        names.append(widget(at)->objectName());
    return names;
}

} // namespace rt::widgets
