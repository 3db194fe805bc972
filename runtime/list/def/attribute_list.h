#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace rt::list {

// The properties of one definition object in the order written: `x=384`,
// `dddw.display=ckmc`, `background.color="15793151\tif(…)"`. Keys match without
// regard to case, as Describe and Modify name them; a key may repeat (`arg=` of a
// nested report), and value() answers the first.
class AttributeList {
public:
    void append(const QString& key, const QString& value) { m_items.emplace_back(key, value); }
    // Replaces the first value of `key`, or appends it.
    void set(const QString& key, const QString& value);
    bool remove(QStringView key);

    bool contains(QStringView key) const { return find(key) >= 0; }
    std::optional<QString> value(QStringView key) const;
    QString value(QStringView key, const QString& fallback) const;
    QStringList values(QStringView key) const;

    const std::vector<std::pair<QString, QString>>& items() const { return m_items; }
    bool isEmpty() const { return m_items.empty(); }

private:
    int find(QStringView key) const;

    std::vector<std::pair<QString, QString>> m_items;
};

} // namespace rt::list
