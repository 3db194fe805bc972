#include "report_printer.h"

#include "page_renderer.h"
#include "pdf_text_map.h"
#include "report_document.h"
#include "widgets/font_faces.h"

#include <QPainter>
#include <QPrinter>

namespace rt::list {

int ReportPrinter::print(const ReportDocument& document, QPrinter& printer, const PageSelection& range, QString* error)
{
    const std::vector<int> chosen = range.pages(document.pageCount());
    if (chosen.empty())
        return 0;
    printer.setFullPage(true);
    if (!printer.setPageLayout(document.geometry().pageLayout())) {
        // A printer that refuses the sheet still prints on what it has.
        printer.setPageOrientation(document.geometry().orientation());
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = printer.outputFileName().isEmpty()
                ? QStringLiteral("打印机不能打开,请检查打印机!")
                : QStringLiteral("文件%1不能写入,请检查文件夹和权限!").arg(printer.outputFileName());
        return -1;
    }
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    bool first = true;
    for (int number : chosen) {
        if (!first && !printer.newPage()) {
            painter.end();
            if (error)
                *error = QStringLiteral("打印机不能换页,请检查打印机!");
            return -1;
        }
        first = false;
        PageRenderer::render(painter, document, document.page(number), dpiX, dpiY);
    }
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("打印作业未能完成,请检查打印机!");
        return -1;
    }
    // A PDF the operator keeps is read and searched: its texts must read as they printed. The
    // file is whole without the mending, so a file that will not take it stays as written.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        QString printed;
        for (int number : chosen)
            for (const ReportPrimitive& primitive : document.page(number).primitives)
                if (primitive.kind == ReportPrimitive::Kind::Text)
                    printed += primitive.text;
        PdfTextMap::mendFile(printer.outputFileName(),
                             PdfTextMap::printedIn(printed, rt::widgets::systemFont(rt::widgets::ControlFont{})));
    }
    return int(chosen.size());
}

int ReportPrinter::printToPdf(const ReportDocument& document, const QString& path, const PageSelection& range, QString* error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return print(document, printer, range, error);
}

} // namespace rt::list
