/*
 * Builds two drop-downs in the constructor, then turns off tool-bar visibility for the whole tree
 * in one pass.
 */
#include "m_test.h"

namespace chrome {

m_test::m_test() : rt::MenuItem(QStringLiteral("m_test"))
{
    MenuItem* dsfd = append(QStringLiteral("m_dsfd"), QStringLiteral("dsfd"));
    dsfd->append(QStringLiteral("m_sdf"), QStringLiteral("sdf"))
        ->setToolbarItemName(QStringLiteral("AlignHCenter!"));
    dsfd->append(QStringLiteral("m_sdf0"), QStringLiteral("sdf"))
        ->setToolbarItemName(QStringLiteral("ArrangeTables5!"));
    MenuItem* sdf1 = append(QStringLiteral("m_sdf1"), QStringLiteral("sdf"));
    sdf1->append(QStringLiteral("m_safd"), QStringLiteral("safd"));
    sdf1->append(QStringLiteral("m_asdfasdf"), QStringLiteral("asdfasdf"));
    sdf1->append(QStringLiteral("m_asdf"), QStringLiteral("asdf"));
    // Runs last because it reaches only entries already appended; one appended after it would keep
    // its default visibility.
    forEachDescendant([](MenuItem& item) { item.setToolbarItemVisible(false); });
}

} // namespace chrome
