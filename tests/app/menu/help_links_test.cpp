// The help entry and the four link entries hand their file or address to the desktop, each
// its own, from the settings file or the defaults.
#include "app/menu/help_links.h"
#include "app/menu/m_main.h"

#include "settings/profile.h"
#include "ui/desktop_services.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Runs each test in a fresh temporary working folder, with the desktop opener replaced by a
// recorder, so that what an entry hands on lands in handed and no program starts.
class HelpEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
        // The opener captures this, so TearDown has to take it back before the fixture is
        // destroyed.
        rt::setDesktopOpener([this](const QUrl& url) {
            handed << url;
            return false;
        });
    }
    void TearDown() override
    {
        rt::setDesktopOpener({});
        // The working folder is left here because folder deletes its directory in its destructor,
        // which runs after TearDown.
        QDir::setCurrent(previous);
    }
    void choose(const char* name) { menu.find(QString::fromUtf8(name))->select(); }
    static void setLink(const QString& key, const QString& address)
    {
        // A failed ASSERT_EQ returns from this helper only; the calling test is marked failed but
        // runs on.
        ASSERT_EQ(rt::setProfileString(QStringLiteral("server.ini"), QStringLiteral("links"), key, address), 1);
    }

    QTemporaryDir folder;
    QString previous;
    QList<QUrl> handed;
    app::m_main menu;
};

TEST_F(HelpEntries, HelpHandsTheHelpFileOfTheWorkingFolderOverWithoutAMessageWhenMissing)
{
    choose("帮助");
    ASSERT_EQ(handed.size(), 1);
    EXPECT_TRUE(handed[0].isLocalFile());
    EXPECT_EQ(handed[0].toLocalFile(), QDir(folder.path()).absoluteFilePath(QStringLiteral("rozovu.chm")));
}

TEST_F(HelpEntries, EachLinkOpensItsOwnAddressAndASettingChangesOnlyItsEntry)
{
    const std::pair<const char*, QString> links[] = {
        {"在线客服", app::kSupportLink}, {"加入qq群", app::kGroupLink}, {"官方网站", app::kWebSiteLink}, {"淘宝购买", app::kShopLink}};
    QList<QUrl> defaults;
    for (const auto& [entry, key] : links) {
        choose(entry);
        // defaults trails handed by one entry: 1 against 0 on the first pass, 4 against 3 on the
        // last. An entry that hands over nothing, or two addresses, stops the test here.
        ASSERT_EQ(handed.size(), defaults.size() + 1) << entry;
        EXPECT_EQ(handed.last(), QUrl(app::helpLinkAddress(key))) << entry;
        defaults << handed.last();
    }
    // The set drops duplicates, so two entries sharing an address would give 3.
    EXPECT_EQ(QSet<QUrl>(defaults.begin(), defaults.end()).size(), 4) << "four different addresses";

    setLink(app::kGroupLink, QStringLiteral("https://chat.example.org/join?g=12345"));
    handed.clear();
    for (const auto& link : links)
        choose(link.first);
    // handed was cleared and refilled in the order of links, so index 1 is the group entry and the
    // other three must equal their earlier defaults.
    EXPECT_EQ(handed, (QList<QUrl>{defaults[0], QUrl(QStringLiteral("https://chat.example.org/join?g=12345")),
                                   defaults[2], defaults[3]}));
}

TEST_F(HelpEntries, ALinkSettingThatNamesALocalFileOrNoSchemeIsNotHandedOn)
{
    for (const QString& address : {QStringLiteral("file:///usr/bin/xterm"), QStringLiteral("/usr/bin/xterm"),
                                   QStringLiteral("   ")}) {
        setLink(app::kShopLink, address);
        choose("淘宝购买");
    }
    // handed is not cleared between the three settings, so one check at the end covers them all.
    EXPECT_TRUE(handed.isEmpty());
}

} // namespace
