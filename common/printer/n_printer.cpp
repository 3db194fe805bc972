/*
 * Answers questions about printers and keeps the chosen printer, paper and orientation in the
 * win.ini profile. Facts such as driver, port and paper codes come from the PrintingSystem, while
 * stored choices are read from the profile first. Most of the small getters and setters go through
 * of_printer(), which picks the action by command number. The two dialogs share one path:
 * preparePrinter() preselects a printer, the dialog changes the QPrinter, and applyDialog() stores
 * the result for later calls.
 */
#include "n_printer.h"

#include "settings/profile.h"
#include "text/gbk.h"
#include "ui/modal_focus_return.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace common {

namespace {

const QString kChoices = QStringLiteral("win.ini");

// One replacement dialog for all n_printer objects, created on first use; while it is empty,
// of_printsetup() shows Qt's own dialog.
n_printer::Dialog& printDialog()
{
    static n_printer::Dialog dialog;
    return dialog;
}

n_printer::Dialog& pageSetupDialog()
{
    static n_printer::Dialog dialog;
    return dialog;
}

// Each printer has its own section, so a printer named Office keeps its settings under "printer
// Office".
QString sectionOf(const QString& printer)
{
    return QStringLiteral("printer ") + printer;
}

int storedInt(const QString& printer, const char* key, int fallback)
{
    return rt::profileInt(kChoices, sectionOf(printer), QString::fromLatin1(key), fallback);
}

int store(const QString& printer, const char* key, int value)
{
    return rt::setProfileString(kChoices, sectionOf(printer), QString::fromLatin1(key), QString::number(value));
}

} // namespace

// m_system is set from *m_own, so m_own must be declared before m_system in the class; members are
// initialised in that order.
n_printer::n_printer() : m_own(PrintingSystem::qt()), m_system(*m_own) {}

n_printer::n_printer(const PrintingSystem& system) : m_system(system) {}

n_printer::~n_printer() = default;

// Takes effect for every n_printer, existing ones included; setting an empty Dialog brings Qt's
// back.
void n_printer::setPrintDialog(Dialog dialog)
{
    printDialog() = std::move(dialog);
}

void n_printer::setPageSetupDialog(Dialog dialog)
{
    pageSetupDialog() = std::move(dialog);
}

// Overwrites from the front and never shortens the list: with three old entries and two printers,
// the third entry stays and 2 is returned. Callers must go by the returned count, not by the
// list's size.
int n_printer::of_getprinterlist(QStringList& printerlist) const
{
    const QStringList names = m_system.printerNames();
    for (int i = 0; i < names.size(); ++i) {
        if (i < printerlist.size())
            printerlist[i] = names[i];
        else
            printerlist << names[i];
    }
    return int(names.size());
}

int n_printer::of_direct(const QString&, const QString&) const
{
    return 1;
}

// An unknown printer gives -1 whatever the command, with all outputs untouched. The paper commands
// work through the three int references, the others through outpara, which carries the answer out
// or, for kSetOrientation, the new value in.
int n_printer::of_printer(const QString& printername, int command, QVariant& outpara, int& papersize,
                          int& paperwidth, int& paperlength)
{
    PrintingSystem::Printer facts;
    if (!m_system.printer(printername, &facts))
        return -1;
    switch (command) {
    case kDriverName:
        outpara = facts.driver;
        return 1;
    case kPortName:
        outpara = facts.port;
        return 1;
    case kStatus:
        outpara = facts.status;
        return 1;
    case kAttributes: {
        qint32 attributes = facts.remote ? kAttributeNetwork : kAttributeLocal;
        // Default here means the printer named in the profile's device entry, not the system's
        // default printer.
        if (of_getiniprinter() == printername)
            attributes |= kAttributeDefault;
        outpara = attributes;
        return 1;
    }
    // Each of the three values falls back on its own, so a stored paper size can come back
    // together with the printer's own width and length.
    case kPaper:
    case kPaperToo:
        papersize = storedInt(printername, "papersize", facts.paperCode);
        paperwidth = storedInt(printername, "paperwidth", facts.paperWidth);
        paperlength = storedInt(printername, "paperlength", facts.paperLength);
        return 1;
    case kOrientation:
        outpara = storedInt(printername, "orientation", 1);
        return 1;
    case kSetDefault:
        return of_setdefault(printername);
    case kSetPaper:
    case kSetPaperToo: {
        // A paper code the printer does not offer is refused before anything is written.
        if (!facts.paperCodes.contains(papersize))
            return -1;
        if (store(printername, "papersize", papersize) < 0)
            return -1;
        // Width and length are written only for kPaperUser; for other codes the arguments are
        // ignored. If a write fails, the values written before it stay.
        if (papersize == kPaperUser
            && (store(printername, "paperwidth", paperwidth) < 0 || store(printername, "paperlength", paperlength) < 0))
            return -1;
        return 1;
    }
    case kSetOrientation: {
        bool number = false;
        const int orientation = outpara.toInt(&number);
        // Takes 1 for upright and 2 for landscape, the codes applyDialog() also stores; a value
        // that is no number, or a 3, gives -1.
        if (!number || (orientation != 1 && orientation != 2))
            return -1;
        return store(printername, "orientation", orientation) < 0 ? -1 : 1;
    }
    default:
        return 1;   // the settings stay as they are
    }
}

// The three ints only fill of_printer()'s reference parameters. An unknown printer gives a null
// QString.
QString n_printer::of_getdrivername(const QString& printername)
{
    QVariant answer;
    int papersize = 0, width = 0, length = 0;
    return of_printer(printername, kDriverName, answer, papersize, width, length) == 1 ? answer.toString() : QString();
}

QString n_printer::of_getportname(const QString& printername)
{
    QVariant answer;
    int papersize = 0, width = 0, length = 0;
    return of_printer(printername, kPortName, answer, papersize, width, length) == 1 ? answer.toString() : QString();
}

// -1 means that the printer is unknown, so test for it before testing single attribute bits, since
// all bits are set in -1.
qint16 n_printer::of_getattribute(const QString& printername)
{
    QVariant answer;
    int papersize = 0, width = 0, length = 0;
    return of_printer(printername, kAttributes, answer, papersize, width, length) == 1 ? qint16(answer.toInt()) : -1;
}

qint32 n_printer::of_getstatus(const QString& printername)
{
    QVariant answer;
    int papersize = 0, width = 0, length = 0;
    return of_printer(printername, kStatus, answer, papersize, width, length) == 1 ? answer.toInt() : -1;
}

// On -1 the three references keep what the caller had in them.
int n_printer::of_getpapersize(const QString& printername, int& papersize, int& paperwidth, int& paperheight)
{
    QVariant unused;
    return of_printer(printername, kPaper, unused, papersize, paperwidth, paperheight);
}

QString n_printer::of_getiniprinter() const
{
    // "name,driver,port", as the device entry is written.
    const QString device = rt::profileString(kChoices, QStringLiteral("windows"), QStringLiteral("device"), QString());
    // An entry "Office,drv,port" gives "Office"; with no entry the result is empty.
    return device.section(QLatin1Char(','), 0, 0);
}

int n_printer::of_setdefault(const QString& printername)
{
    PrintingSystem::Printer facts;
    if (!m_system.printer(printername, &facts))
        return -1;
    // The name has to come first, because of_getiniprinter() takes the text before the first
    // comma.
    const QString device = QStringList{printername, facts.driver, facts.port}.join(QLatin1Char(','));
    return rt::setProfileString(kChoices, QStringLiteral("windows"), QStringLiteral("device"), device) < 0 ? -1 : 1;
}

int n_printer::of_setpapersize(const QString& printername, int papersize, int paperwidth, int paperheight)
{
    QVariant unused;
    return of_printer(printername, kSetPaper, unused, papersize, paperwidth, paperheight);
}

// offset counts from 1 and the text ends at the first zero byte or at the end of the data. For the
// five bytes a, b, 0, c, d, offset 2 gives "b", offset 4 gives "cd" and offset 6 an empty text.
QString n_printer::of_getstringfromblob(const QByteArray& source, int offset) const
{
    if (offset < 1 || offset > source.size())
        return {};
    const QByteArray rest = source.mid(offset - 1);
    const int end = rest.indexOf('\0');
    return rt::text::fromGbk(end < 0 ? rest : rest.left(end));
}

// Unlike kSetPaper, this stores width and length for every paper size and does not compare the
// code with the printer's list. The chain stops at the first failed write, leaving the earlier
// values stored.
int n_printer::of_modifyprinter(const QString& printername, str_devmode devmode)
{
    PrintingSystem::Printer facts;
    if (!m_system.printer(printername, &facts))
        return -1;
    const bool stored = store(printername, "papersize", devmode.dmpapersize) > 0
                        && store(printername, "paperwidth", devmode.dmpaperwidth) > 0
                        && store(printername, "paperlength", devmode.dmpaperlength) > 0
                        && store(printername, "orientation", devmode.dmorientation) > 0;
    return stored ? 1 : -1;
}

// The stored choice wins as long as the system still knows that printer; otherwise the system
// default is taken, and with neither the QPrinter stays as constructed.
void n_printer::preparePrinter(QPrinter& printer) const
{
    const QString chosen = of_getiniprinter();
    PrintingSystem::Printer facts;
    if (!chosen.isEmpty() && m_system.printer(chosen, &facts))
        printer.setPrinterName(chosen);
    else if (!m_system.defaultPrinter().isEmpty())
        printer.setPrinterName(m_system.defaultPrinter());
}

int n_printer::applyDialog(QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    str_devmode devmode;
    devmode.dmorientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    devmode.dmpapersize = layout.pageSize().windowsId();
    const QSizeF millimetres = layout.pageSize().size(QPageSize::Millimeter);
    // Sizes are kept in tenths of a millimetre. The page size is that of the upright sheet, so A4
    // gives 2100 by 2970 in landscape too.
    devmode.dmpaperwidth = qRound(millimetres.width() * 10);
    devmode.dmpaperlength = qRound(millimetres.height() * 10);
    // What the dialog chose holds even when keeping it fails.
    const QString name = printer.printerName();
    of_modifyprinter(name, devmode);
    of_setdefault(name);
    return 1;
}

// Returns 1 once the dialog is accepted and -1 on cancel, which leaves the stored settings
// unchanged.
int n_printer::of_printsetup(QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    const bool accepted = printDialog() ? printDialog()(printer, owner) : [&] {
        QPrintDialog dialog(&printer, owner);
        // setOptions replaces the whole set, so Qt's default choices for page range and collating
        // are switched off.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile);
        // Must stay alive across exec(), so it is a named local and not a temporary.
        const rt::ModalFocusReturn focusBack;
        return dialog.exec() == QDialog::Accepted;
    }();
    return accepted ? applyDialog(printer) : -1;
}

// The margins come back in hundredths of a millimetre, 12.7 mm as 1270. On cancel the four
// references keep their old values.
int n_printer::of_pagesetup(QWidget* owner, long& left, long& right, long& top, long& bottom)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer);
    const bool accepted = pageSetupDialog() ? pageSetupDialog()(printer, owner) : [&] {
        QPageSetupDialog dialog(&printer, owner);
        const rt::ModalFocusReturn focusBack;
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted)
        return -1;
    applyDialog(printer);
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    left = long(qRound(margins.left() * 100));
    right = long(qRound(margins.right() * 100));
    top = long(qRound(margins.top() * 100));
    bottom = long(qRound(margins.bottom() * 100));
    return 1;
}

} // namespace common
