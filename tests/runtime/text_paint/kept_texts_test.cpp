// The kept texts belong to what paints them: they are forgotten when the application's fonts
// change for as long as their owner lives, and neither they nor the fonts known to shade in
// grey grow past their bounds.
#include "text_paint/box_text.h"
#include "text_paint/ink.h"
#include "text_paint/kept_texts.h"
#include "widgets/font_faces.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace rt::text_paint::test {
namespace {

void drawSome(KeptTexts& texts)
{
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(rt::widgets::systemFont(rt::widgets::ControlFont{}));
    box_text::draw(texts, painter, QRectF(0, 0, 200, 20), Qt::AlignLeft | Qt::TextSingleLine, u"诺基亚 3310"_qs);
    box_text::draw(texts, painter, QRectF(0, 20, 200, 20), Qt::AlignRight | Qt::TextSingleLine, u"12,345.50"_qs);
}

TEST(KeptTexts, AreForgottenWhenTheApplicationsFontsChangeWhileTheirOwnerLives)
{
    KeptTexts owned;
    KeptTexts orphaned;
    auto owner = std::make_unique<QObject>();
    clearOnFontChanges(owned, owner.get());
    {
        QObject gone;
        clearOnFontChanges(orphaned, &gone);
    }
    drawSome(owned);
    drawSome(orphaned);
    ASSERT_EQ(owned.size(), 2u);
    ASSERT_GT(owned.greyFonts().size(), 0);

    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(owned.size(), 0u);
    EXPECT_EQ(owned.greyFonts().size(), 0);
    EXPECT_EQ(orphaned.size(), 2u);   // its owner went, and with it the connection

    drawSome(owned);
    owner.reset();
    emit qGuiApp->fontDatabaseChanged();
    EXPECT_EQ(owned.size(), 2u);
}

TEST(KeptTexts, NeitherTextsNorGreyFontsGrowPastTheirBounds)
{
    KeptTexts texts;
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (size_t i = 0; i <= KeptTexts::kCapacity; ++i)
        box_text::advance(texts, painter, painter.font(), QString::number(i));
    EXPECT_LE(texts.size(), KeptTexts::kCapacity);
    EXPECT_GT(texts.size(), 0u);

    GreyFonts fonts;
    QFont font = painter.font();
    for (qsizetype size = 1; size <= GreyFonts::kCapacity + 1; ++size) {
        font.setPixelSize(int(size));
        fonts.shadesInGrey(font);
    }
    EXPECT_LE(fonts.size(), GreyFonts::kCapacity);
    EXPECT_GT(fonts.size(), 0);
}

} // namespace
} // namespace rt::text_paint::test
