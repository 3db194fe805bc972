#pragma once

#include "../../runtime/list/def/qt_printers.h"

#include "common/preview/preview_window.h"
#include "common/preview/st_preview.h"

#include "list/instance/list_instance.h"
#include "ui/testing/ui_test_scope.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>

// A database with the few tables the test layouts read (data/*.list), the previews
// registered, and a way to look at a preview while it is open.
class PreviewFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens `window` with `record`, runs `body` while it is open, then closes it.
    void inPreview(const common::st_preview& record, const std::function<void(common::PreviewWindow&)>& body,
                   const QString& window = QStringLiteral("w_preview"));

    // A caller's list on d_pv_list with `rows` rows (djhm "D<n>", sl n).
    std::unique_ptr<rt::list::ListInstance> callersList(int rows);
    // `lines` lines of document `djhm` in pv_lines, sl 1 each.
    void addDocumentLines(const QString& djhm, int lines);
    void exec(const QString& sql);

    // The texts of object `name` on page `page` of the preview.
    static QStringList pageTexts(common::PreviewWindow& preview, int page, const QString& name);
    static int pageCount(common::PreviewWindow& preview);
    static QString layoutText(common::PreviewWindow& preview, const QString& object);

    rt::testing::UiTestScope ui;
    QTemporaryDir folder;
};
