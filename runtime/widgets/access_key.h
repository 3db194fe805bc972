#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace rt::widgets {

// The keyboard accelerator of a caption: "&" marks the letter after it ("退出[&W]",
// "取 消(&E)", "&Save"); "&&" stands for one literal ampersand. The first marked
// letter counts; an "&" at the very end marks nothing.
class AccessKey {
public:
    static AccessKey parse(QStringView caption);

    bool exists() const { return !m_letter.isNull(); }
    // Upper case, so 'x' in "增行[&x]" answers Alt+X like the system does.
    QChar letter() const { return m_letter; }
    // The caption as shown: markers removed, "&&" as "&".
    const QString& shownText() const { return m_shownText; }
    // Index of the marked letter in shownText(), -1 when there is none.
    int position() const { return m_position; }

private:
    QChar m_letter;
    QString m_shownText;
    int m_position = -1;
};

} // namespace rt::widgets
