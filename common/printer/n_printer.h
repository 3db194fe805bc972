#pragma once

#include "printing_system.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QPrinter;
class QWidget;

namespace common {

// The printer service: the printers of the machine with their driver, port, status, paper
// and orientation, and the program's own choice of printer and of each printer's paper and
// orientation, which the print and page set-up dialogs make. The choices are the program's:
// they live in "win.ini" in the working folder and never change the system's settings. Every
// operation answers 1 on success and -1 on failure unless it says otherwise, and shows
// nothing to the operator.
class n_printer {
public:
    // Commands of of_printer.
    enum Command {
        kDriverName = 1, kPortName = 2, kStatus = 3, kAttributes = 4, kPaper = 5, kPaperToo = 6,
        kOrientation = 7, kSetPaper = 101, kSetPaperToo = 102, kSetOrientation = 103, kSetDefault = 105,
    };
    static constexpr qint32 kAttributeDefault = 0x4;
    static constexpr qint32 kAttributeNetwork = 0x10;
    static constexpr qint32 kAttributeLocal = 0x40;
    static constexpr int kPaperUser = 256;

    // The machine's printers through Qt, or those of `system` (tests).
    n_printer();
    explicit n_printer(const PrintingSystem& system);
    ~n_printer();

    // How the two dialogs ask the operator; tests put their own. True when accepted.
    using Dialog = std::function<bool(QPrinter& printer, QWidget* owner)>;
    static void setPrintDialog(Dialog dialog);
    static void setPageSetupDialog(Dialog dialog);

    // The printers' names into printerlist[0 … n-1] in the system's order (later entries keep
    // what they held); n.
    int of_getprinterlist(QStringList& printerlist) const;
    // Always 1: nothing is sent to the printer.
    int of_direct(const QString& printername, const QString& data) const;
    int of_printer(const QString& printername, int command, QVariant& outpara, int& papersize, int& paperwidth,
                   int& paperlength);
    QString of_getdrivername(const QString& printername);         // "" on failure
    QString of_getportname(const QString& printername);           // "" on failure
    qint16 of_getattribute(const QString& printername);           // -1 on failure
    qint32 of_getstatus(const QString& printername);              // -1 on failure
    int of_getpapersize(const QString& printername, int& papersize, int& paperwidth, int& paperheight);
    // The program's default printer, "" when none was chosen.
    QString of_getiniprinter() const;
    int of_setdefault(const QString& printername);
    int of_setpapersize(const QString& printername, int papersize, int paperwidth, int paperheight);
    // The print dialog: the printer chosen becomes the program's default printer with the
    // paper and orientation chosen. -1 when cancelled.
    int of_printsetup(QWidget* owner);
    // The page set-up dialog likewise, with the margins chosen in hundredths of a millimetre.
    int of_pagesetup(QWidget* owner, long& left, long& right, long& top, long& bottom);

    // The printer a print goes to: the program's default printer when the machine has it,
    // else the system's default printer.
    void preparePrinter(QPrinter& printer) const;

protected:
    // What the service keeps of a printer's settings.
    struct str_devmode {
        int dmorientation = 1;     // 1 portrait, 2 landscape
        int dmpapersize = 0;
        int dmpaperwidth = 0;      // tenths of a millimetre
        int dmpaperlength = 0;
    };

    // The GBK text from the 1-based byte `offset` of `source` up to its first zero byte.
    QString of_getstringfromblob(const QByteArray& source, int offset) const;
    int of_modifyprinter(const QString& printername, str_devmode devmode);

private:
    int applyDialog(QPrinter& printer);
    std::unique_ptr<PrintingSystem> m_own;
    const PrintingSystem& m_system;
};

} // namespace common
