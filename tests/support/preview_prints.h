#pragma once

// A print as the operator makes it and reads it: the preview printed into a PDF file by its
// 打印 (no printer is installed, so the print goes to the file the file dialog is answered
// with), and a number looked up among the file's words.
#include "pdf_words.h"

#include "common/preview/preview_window.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"

#include <QTest>

#include <string>

namespace test {

// When the preview window `preview` next opens: presses its 打印 into `pdf` and closes it.
inline void printPreviewInto(rt::testing::UiTestScope& ui, const QString& preview, const QString& pdf)
{
    ui.modal.whenOpened(preview, [&ui, pdf](rt::Window& shown) {
        ui.dialogs.answerPath(pdf);
        QTest::mouseClick(static_cast<common::PreviewWindow&>(shown).cb_2, Qt::LeftButton);
        rt::close(&shown);
    });
}

// The word on page 1 that begins as `number` begins, however much of its end is cut, or
// "(none)".
inline std::string printedNumber(const std::vector<PdfWord>& words, const QString& number)
{
    const std::optional<PdfWord> printed = firstWord(words, 1, number.left(5));
    return printed ? printed->text.toStdString() : std::string("(none)");
}

} // namespace test
