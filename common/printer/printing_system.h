#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace common {

// What the printer service needs to know of the machine's printers. The program never
// changes the system's own printer settings: the choices the service makes are kept by the
// program itself (printer_choices.h).
class PrintingSystem {
public:
    struct Printer {
        QString driver;            // make and model
        QString port;              // where it prints: a location or a device address
        qint32 status = 0;         // the status word: 0 ready, 0x2 error, 0x1 paused, 0x400 printing
        bool remote = false;
        QList<int> paperCodes;     // the paper codes it takes
        int paperCode = 0;         // its own default paper, with the size in tenths of a millimetre
        int paperWidth = 0;
        int paperLength = 0;
    };

    virtual ~PrintingSystem() = default;

    // The printers in the system's order.
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinter() const = 0;
    // False when the system knows no printer of that name.
    virtual bool printer(const QString& name, Printer* facts) const = 0;

    // The machine's own printers, through Qt's print support.
    static std::unique_ptr<PrintingSystem> qt();
};

} // namespace common
