#pragma once

#include "common/functions/uf_money2string.h"
#include "common/preview/f_printrow.h"
#include "common/preview_dj/register_preview_dj_windows.h"

#include "list/expr/program_functions.h"
#include "ui/window_classes.h"

namespace test {

// What a document print needs in a test: the functions the print layouts call (f_printrow,
// uf_money2string) and the document preview they open in.
inline void registerDocumentPrinting()
{
    static const bool once = [] {
        common::registerPreviewFunctions(rt::expr::programFunctions());
        common::registerMoneyFunctions(rt::expr::programFunctions());
        return true;
    }();
    (void)once;
    common::registerPreviewDjWindows(rt::windowClasses());
}

} // namespace test
