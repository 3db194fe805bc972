#include "font_faces.h"

#include <QApplication>
#include <QtMath>

#include <array>
#include <mutex>

namespace rt::widgets {
namespace {

// The face names the system's declarations use. Every one is drawn in the one CJK sans
// face, whose own Latin letters and digits match its Chinese, so a field's digits and the
// label beside it look alike whichever face each declares.
constexpr std::array<const char16_t*, 16> kFaces{{
    u"宋体", u"新宋体", u"楷体_GB2312", u"楷体", u"仿宋_GB2312", u"隶书", u"Times New Roman", u"黑体",
    u"幼圆", u"Arial", u"Arial Black", u"Tahoma", u"MS Sans Serif", u"System", u"Courier New", u"Fixedsys",
}};

QStringList interfaceFamilies()
{
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
}

} // namespace

int ControlFont::pointsFromTextSize(int textSize)
{
    if (textSize < 0)
        return -textSize;
    if (textSize == 0)
        return 9;
    return qMax(1, qRound(textSize * 72.0 / 96.0));
}

QStringList installedFamilies(QStringView)
{
    return interfaceFamilies();
}

void installFaceSubstitutions()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const char16_t* face : kFaces)
            QFont::insertSubstitutions(QString::fromUtf16(face), interfaceFamilies());
    });
}

QFont systemFont(const ControlFont& declared)
{
    installFaceSubstitutions();
    QFont font;
    font.setFamilies(installedFamilies(declared.face));
    font.setPointSize(qMax(1, declared.points));
    font.setWeight(QFont::Weight(qBound(100, declared.weight, 900)));
    font.setItalic(declared.italic);
    font.setUnderline(declared.underline);
    return font;
}

void installDefaultFont()
{
    QApplication::setFont(systemFont(ControlFont{}));
}

} // namespace rt::widgets
