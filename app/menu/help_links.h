#pragma once

#include <QString>

namespace app {

// The help file and the four help links. The links' addresses are settings: keys of
// section "links" of server.ini, each with the address the program ships as its default.
inline const QString kSupportLink = QStringLiteral("support");
inline const QString kGroupLink = QStringLiteral("group");
inline const QString kWebSiteLink = QStringLiteral("website");
inline const QString kShopLink = QStringLiteral("shop");

// The address configured for the link `key`, or its default; empty for an unknown key.
QString helpLinkAddress(const QString& key);

// Hands the link's address to the desktop, unchanged; the answer is not examined.
void openHelpLink(const QString& key);

// Shows the help file rozovu.chm of the working folder with the desktop's handler; a
// missing file or handler shows nothing of ours.
void showHelpFile();

} // namespace app
