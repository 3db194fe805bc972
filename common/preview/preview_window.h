#pragma once

#include "st_preview.h"

#include "ui/window.h"

#include <QPointer>

#include <functional>
#include <memory>

class QPrinter;

namespace rt::list {
class ListPreviewControl;
}

namespace rt::widgets {
class CheckBox;
class CommandButton;
class DropDownListBox;
class EditMask;
class GroupBox;
class RadioButton;
class SingleLineEdit;
class StaticText;
class TrackBar;
}

namespace common {

// The print preview windows: the print layout named by the st_preview record in dw_pre, in
// print preview, under a band of controls for zoom, layout scale, paging, paper, orientation,
// rulers, page range, printer set-up, printing, export, the report title and exit. The opening
// loads the layout, runs the mode's preparation (prepare(), each window its own) and puts the
// layout into preview; the controls act at once on the layout's print settings, which last
// while the window is open.
class PreviewWindow : public rt::Window {
    Q_OBJECT
public:
    PreviewWindow();
    ~PreviewWindow() override;

protected:
    // A preview without the printer set-up button: cb_9 is then the window's own to make.
    enum class PrinterSetupButton { Shown, None };
    explicit PreviewWindow(PrinterSetupButton button);

public:

    // The printer a print goes to: the one chosen in the printer set-up, at first the
    // system's default printer.
    QPrinter& printer() { return *m_printer; }

    // How the printer set-up asks the operator for a printer (a print dialog in set-up mode
    // by default); tests put one of their own. True when the operator accepted.
    using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void setPrinterChoice(PrinterChoice choice);

    rt::widgets::CommandButton* cb_9 = nullptr;
    rt::list::ListPreviewControl* dw_pre = nullptr;
    rt::widgets::CommandButton* cb_8 = nullptr;
    rt::widgets::CommandButton* cb_right = nullptr;
    rt::widgets::CommandButton* cb_left = nullptr;
    rt::widgets::EditMask* em_1 = nullptr;
    rt::widgets::StaticText* st_33 = nullptr;
    rt::widgets::CommandButton* cb_7 = nullptr;
    rt::widgets::StaticText* st_4 = nullptr;
    rt::widgets::StaticText* st_3 = nullptr;
    rt::widgets::SingleLineEdit* sle_1 = nullptr;
    rt::widgets::RadioButton* rb_2 = nullptr;
    rt::widgets::RadioButton* rb_1 = nullptr;
    rt::widgets::GroupBox* gb_2 = nullptr;
    rt::widgets::TrackBar* htb_1 = nullptr;
    rt::widgets::CheckBox* cbx_2 = nullptr;
    rt::widgets::CheckBox* cbx_1 = nullptr;
    rt::widgets::StaticText* st_2 = nullptr;
    rt::widgets::DropDownListBox* ddlb_zzdx = nullptr;
    rt::widgets::CommandButton* cb_6 = nullptr;
    rt::widgets::CommandButton* cb_5 = nullptr;
    rt::widgets::CommandButton* cb_4 = nullptr;
    rt::widgets::CommandButton* cb_3 = nullptr;
    rt::widgets::StaticText* st_1 = nullptr;
    rt::widgets::CommandButton* cb_2 = nullptr;
    rt::widgets::CommandButton* cb_1 = nullptr;
    rt::widgets::GroupBox* gb_1 = nullptr;

    // The caller's list, whose rows the sharing modes show.
    QPointer<rt::list::ListInstance> idw_current;

    // The record the window was opened with.
    const st_preview& record() const { return st_preview1; }

    // Sets the text of text object `object` as a value, so that it shows exactly as given.
    void setLayoutText(const QString& object, const QString& text);
    // t_1 … t_count from text[1] … text[count].
    void setNumberedTexts(int count);
    // Retrieves dw_pre; a failure of the database is reported. The rows, or -1.
    int retrieve(const QList<rt::Value>& arguments);
    // Appends empty rows until the row count is a multiple of `pageLength` (none for an
    // empty list or a full last page).
    void fillLastPage(int pageLength);
    // The caller's rows shown in dw_pre (one set of rows, not a copy).
    void shareCallersRows();
    // Recomputes the groups and lays the pages out again.
    void regroup();

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // The opening: the record, the layout, the mode's preparation, the preview.
    void runOpening();
    // The preparation of the record's mode; the opening calls it once the layout is loaded
    // and bound. Does nothing here.
    virtual void prepare() {}

    // Fills the paper list with its six entries, in their own order or sorted by text; without
    // the printer's default paper when `withDefaultPaper` is false.
    void fillPaperList(bool sorted, bool withDefaultPaper = true);
    // Shows the layout's paper in the paper list: A4 for a paper the list does not hold.
    void showPaperSize();
    // A Modify of the layout whose answer nobody reads.
    void modify(const QString& text);

    // The actions of the buttons, for windows that add to them.
    virtual void printerSetup();
    virtual void editTitle();

private:
    void previewZoomMoved();
    void layoutScaleModified();
    void stepLayoutScale(int step);
    void firstPage();
    void lastPage();
    void paperChosen();
    void orientationClicked();
    void rulersClicked();
    void pageRangeChosen();
    void print();
    void exportRows();

    st_preview st_preview1;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace common
