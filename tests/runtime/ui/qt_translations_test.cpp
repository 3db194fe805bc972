/*
 * Installs Qt's Chinese translations through rt::installQtTranslations and checks that standard
 * buttons and the labels of Qt's file dialog use them. The translator has to be installed before
 * the widgets are created, since they take their texts then.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Installs Qt's own translations for one test and takes them away after it.
class QtTranslations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fixture takes ownership of the translator. A null result means the translation file
        // was not found and ends the test here.
        translator.reset(rt::installQtTranslations());
        ASSERT_NE(translator, nullptr) << "Qt's translations (qtbase_zh_CN.qm) are not installed";
    }
    void TearDown() override
    {
        // TearDown also runs after a failed SetUp, when there is no translator to remove.
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
    }
    std::unique_ptr<QTranslator> translator;
};

TEST_F(QtTranslations, TheStandardButtonsAndTheFileDialogSpeakChinese)
{
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));

    QFileDialog dialog;
    // Only Qt's own dialog is built from child labels and buttons that can be searched; a native
    // one would leave nothing to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    for (const QString& chinese : {QStringLiteral("查找范围："), QStringLiteral("文件类型："), QStringLiteral("取消")})
        EXPECT_TRUE(texts.contains(chinese)) << chinese.toStdString() << " not in " << texts.join('|').toStdString();
}

} // namespace
