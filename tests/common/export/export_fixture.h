#pragma once

#include "../../runtime/list/def/qt_printers.h"

#include "list/def/definition_library.h"
#include "list/instance/list_instance.h"
#include "ui/testing/ui_test_scope.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// A small sales list (three rows; see data/d_export_sample.list) with every dialog answered by
// the test, and a folder to export into.
class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString pathOf(const QString& name) const { return folder.filePath(name); }
    // A list of `columns` shown text columns c1, c2 … left to right, headed H1, H2 …, with one
    // row of the values v1, v2 ….
    std::unique_ptr<rt::list::ListInstance> wideList(int columns);

    rt::testing::UiTestScope ui;
    rt::list::DefinitionLibrary library;
    std::unique_ptr<rt::list::ListInstance> list;
    QTemporaryDir folder;
};

// The sheet of a workbook as CSV lines, read with xlsx2csv; nothing when it is not installed
// or fails.
std::optional<QStringList> workbookLines(const QString& path);

// The lines of a GBK text file, split at CRLF (the last, empty one after the final CRLF dropped).
QStringList gbkLines(const QString& path);
