/*
 * Builds its whole menu tree in the constructor, with one helper giving the parent entry and both
 * children the same picture tag and a micro help equal to their text.
 */
#include "m_main1.h"

namespace chrome {
namespace {

constexpr char16_t kPicture[] = u"pics\\kj.ico";

rt::MenuItem* withPicture(rt::MenuItem* item, const QString& microHelp)
{
    item->setTag(QString::fromUtf16(kPicture));
    item->setMicroHelp(microHelp);
    return item;
}

} // namespace

m_main1::m_main1() : rt::MenuItem(QStringLiteral("m_main1"))
{
    setText(QStringLiteral("m_main1"));
    MenuItem* entry = withPicture(append(QStringLiteral("m_数据录入"), QStringLiteral("数据录入")),
                                  QStringLiteral("数据录入"));
    for (const QString& name : {QStringLiteral("aaaaa"), QStringLiteral("afafe")}) {
        MenuItem* item = withPicture(entry->append(QStringLiteral("m_") + name, name), name);
        item->setToolbarItemText(name);
    }
    // Items count from 0, so this disables afafe, the second entry.
    entry->item(1)->setEnabled(false);
}

} // namespace chrome
