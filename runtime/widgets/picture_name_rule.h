#pragma once

#include <QString>

namespace rt::widgets {

// How a picture button derives its normal and its highlighted picture from its
// current picture name: a stem of the name's first bytes (GBK bytes, a Chinese
// character counting two; the whole name when shorter), plus a suffix per state.
// For a name at least as long as the stem the rule is idempotent in both states.
class PictureNameRule {
public:
    // The log-in buttons: 8 bytes of the name trimmed of blanks, "1.jpg" / "2.jpg"
    // ("res\登录1.jpg" ↔ "res\登录2.jpg").
    static PictureNameRule buttonRule();
    // The navigation pages' item buttons: 16 bytes of the untrimmed name, ".jpg" /
    // "_1.jpg" ("res\销售退货单据.jpg" ↔ "res\销售退货单据_1.jpg").
    static PictureNameRule pageRule();

    QString stem(const QString& name) const;
    QString normal(const QString& name) const { return stem(name) + m_normalSuffix; }
    QString highlighted(const QString& name) const { return stem(name) + m_highlightSuffix; }
    // True when the name goes on past its stem with the highlight suffix's first
    // character ("res\登录2.jpg" has the "2" right after its stem).
    bool isHighlighted(const QString& name) const;

private:
    PictureNameRule(int stemBytes, bool trimmed, QString normalSuffix, QString highlightSuffix);

    int m_stemBytes;
    bool m_trimmed;
    QString m_normalSuffix;
    QString m_highlightSuffix;
};

} // namespace rt::widgets
