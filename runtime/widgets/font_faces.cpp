#include "font_faces.h"

#include <QtMath>

#include <array>
#include <mutex>

namespace rt::widgets {
namespace {

enum class FaceKind { Serif, Sans, Mono };

struct FaceMapping {
    const char16_t* face;
    FaceKind kind;
};

constexpr std::array<FaceMapping, 16> kFaces{{
    {u"宋体", FaceKind::Serif},
    {u"新宋体", FaceKind::Serif},
    {u"楷体_GB2312", FaceKind::Serif},
    {u"楷体", FaceKind::Serif},
    {u"仿宋_GB2312", FaceKind::Serif},
    {u"隶书", FaceKind::Serif},
    {u"Times New Roman", FaceKind::Serif},
    {u"黑体", FaceKind::Sans},
    {u"幼圆", FaceKind::Sans},
    {u"Arial", FaceKind::Sans},
    {u"Arial Black", FaceKind::Sans},
    {u"Tahoma", FaceKind::Sans},
    {u"MS Sans Serif", FaceKind::Sans},
    {u"System", FaceKind::Sans},
    {u"Courier New", FaceKind::Mono},
    {u"Fixedsys", FaceKind::Mono},
}};

QStringList familiesOf(FaceKind kind)
{
    switch (kind) {
    case FaceKind::Serif:
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("DejaVu Serif")};
    case FaceKind::Mono:
        return {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("DejaVu Sans Mono"),
                QStringLiteral("Noto Sans CJK SC")};
    case FaceKind::Sans:
        break;
    }
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
}

FaceKind kindOf(QStringView face)
{
    const QStringView trimmed = face.trimmed();
    for (const FaceMapping& mapping : kFaces)
        if (trimmed.compare(QStringView(mapping.face), Qt::CaseInsensitive) == 0)
            return mapping.kind;
    return FaceKind::Sans;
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

QStringList installedFamilies(QStringView face)
{
    return familiesOf(kindOf(face));
}

void installFaceSubstitutions()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const FaceMapping& mapping : kFaces)
            QFont::insertSubstitutions(QString::fromUtf16(mapping.face), familiesOf(mapping.kind));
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

} // namespace rt::widgets
