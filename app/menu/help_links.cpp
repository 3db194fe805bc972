#include "help_links.h"

#include "settings/profile.h"
#include "ui/desktop_services.h"

#include <QDir>
#include <QUrl>

namespace app {

namespace {

QString defaultAddress(const QString& key)
{
    if (key == kSupportLink)
        return QStringLiteral("https://www.velora.example/support");
    if (key == kGroupLink)
        return QStringLiteral("https://www.velora.example/group");
    if (key == kWebSiteLink)
        return QStringLiteral("https://www.velora.example/");
    if (key == kShopLink)
        return QStringLiteral("https://shop.velora.example/");
    return {};
}

} // namespace

QString helpLinkAddress(const QString& key)
{
    const QString fallback = defaultAddress(key);
    if (fallback.isEmpty())
        return {};
    return rt::profileString(QStringLiteral("server.ini"), QStringLiteral("links"), key, fallback);
}

void openHelpLink(const QString& key)
{
    // A link is a web or chat address; a setting that names a local file or program is not
    // handed on.
    const QUrl address(helpLinkAddress(key), QUrl::StrictMode);
    if (address.isValid() && !address.scheme().isEmpty() && !address.isLocalFile())
        rt::openWithDesktop(address);
}

void showHelpFile()
{
    rt::openWithDesktop(QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("rozovu.chm"))));
}

} // namespace app
