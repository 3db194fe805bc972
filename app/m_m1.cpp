#include "m_m1.h"

namespace app {

m_m1::m_m1(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("m_m1"));
    m_增加 = addAction(QStringLiteral("增加"));
    m_增加->setObjectName(QStringLiteral("m_增加"));
    // The stock tool-bar picture of the item; no tool bar shows this menu.
    m_增加->setProperty("toolbarPicture", QStringLiteral("Clear!"));
}

} // namespace app
