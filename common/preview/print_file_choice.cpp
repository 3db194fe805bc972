/*
 * Opens the file-save dialog for PDF output, with pdf as extension and filter.
 */
#include "print_file_choice.h"

namespace common {

rt::FileChoice choosePrintFile()
{
    return rt::chooseFileToSave(QStringLiteral("请选择打印到的文件名:"), QStringLiteral("pdf"),
                                QStringLiteral("PDF文件 (*.pdf), *.pdf"));
}

} // namespace common
