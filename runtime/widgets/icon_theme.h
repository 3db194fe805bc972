#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <optional>

namespace rt::pictures {

struct IconThemeIndex;

// The freedesktop icon theme the program draws its icons from (Debian package
// oxygen-icon-theme): colour icons for documents, money, stock, people and system.
inline constexpr char16_t kIconTheme[] = u"oxygen";

// The folders icon themes are installed in: the user's and the system's.
QStringList iconThemeFolders();

// One installed icon theme, read from its index.theme when an icon is first looked for. A
// theme that is not installed finds no icon; that is not an error.
class IconTheme {
public:
    explicit IconTheme(QString name = QString::fromUtf16(kIconTheme),
                       QStringList folders = iconThemeFolders());

    const QString& name() const { return m_name; }
    bool isInstalled() const;
    // The file of the named icon ("document-save") drawn nearest to `pixels`: the
    // smallest drawing at least that large, else the largest there is.
    std::optional<QString> iconFile(QStringView iconName, int pixels) const;
    // Every drawing of the named icon, smallest first.
    QStringList iconFiles(QStringView iconName) const;
    // The index files the theme is read from, in each folder themes are looked for in,
    // whether there or not.
    QStringList indexFiles() const;

private:
    struct Index;
    const IconThemeIndex& index() const;

    QString m_name;
    QStringList m_folders;
    std::shared_ptr<Index> m_index;   // shared by copies, read once
};

// The named icon drawn to fill `size` (centred, aspect kept). A highlighted icon is
// the same icon brightened on a warm glow, the look of a button under the pointer.
// None when the theme does not have the icon.
std::optional<QPixmap> paintThemedIcon(const IconTheme& theme, QStringView iconName, QSize size,
                                       bool highlighted);

} // namespace rt::pictures
