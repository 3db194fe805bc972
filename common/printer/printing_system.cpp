/*
 * Answers the printer service's questions about the machine's printers by translating Qt's printer
 * information into the plain facts of PrintingSystem. Nothing is cached: each call asks Qt anew,
 * so a printer added or removed meanwhile can show in the next answer. The class stays private to
 * this unit, and callers get it only through the factory at the end, which hands over ownership.
 */
#include "printing_system.h"

#include <QPageSize>
#include <QPrinterInfo>

namespace common {

namespace {

constexpr qint32 kStatusPaused = 0x1;
constexpr qint32 kStatusError = 0x2;
constexpr qint32 kStatusPrinting = 0x400;

class QtPrintingSystem : public PrintingSystem {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    bool printer(const QString& name, Printer* facts) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        // An unknown name leaves the caller's record exactly as it was, so its fields mean
        // something only after true.
        if (info.isNull())
            return false;
        facts->driver = info.makeAndModel();
        facts->port = info.location();
        facts->remote = info.isRemote();
        switch (info.state()) {
        case QPrinter::Idle: facts->status = 0; break;
        case QPrinter::Active: facts->status = kStatusPrinting; break;
        case QPrinter::Aborted: facts->status = kStatusPaused; break;
        case QPrinter::Error: facts->status = kStatusError; break;
        }
        // The record may be reused from an earlier printer, so its codes go first. Sizes without a
        // positive Windows code are left out of the list.
        facts->paperCodes.clear();
        for (const QPageSize& size : info.supportedPageSizes())
            if (const int code = size.windowsId(); code > 0)
                facts->paperCodes << code;
        const QPageSize paper = info.defaultPageSize();
        facts->paperCode = paper.windowsId();
        const QSizeF millimetres = paper.size(QPageSize::Millimeter);
        // Millimetres times 10, rounded: A4, 210 by 297 mm, gives 2100 and 2970.
        facts->paperWidth = qRound(millimetres.width() * 10);
        facts->paperLength = qRound(millimetres.height() * 10);
        return true;
    }
};

} // namespace

std::unique_ptr<PrintingSystem> PrintingSystem::qt()
{
    return std::make_unique<QtPrintingSystem>();
}

} // namespace common
