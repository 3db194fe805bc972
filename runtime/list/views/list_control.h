#pragma once

#include <QFrame>
#include <QPointer>

#include "detail_heights.h"
#include "list_event_args.h"
#include "kept_layouts.h"
#include "list_input.h"

#include "ui/event_table.h"
#include "ui/field_text.h"
#include "ui/typed_text.h"
#include "ui/unit_rect.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {
class Transaction;
class Value;
}

namespace rt::list {

class CellEditorFactory;
class DefinitionLibrary;
class DropDownChildren;
class GridPresenter;
class FormPresenter;
class GridView;
class HeadingPictures;
class ListDefinition;
class ListInstance;
class ListPresenter;
class ListStore;
class ViewLayout;

// The list control a window places (dw_1): the rows of a list instance (definition, store,
// properties, child lists) in the definition's style (grid; form and tabular, one band per
// row), as its properties say after any Modify. The operator edits through
// the store: what is typed into a cell stays pending until the list accepts it (a move to
// another cell or row, Tab, Enter, a choice in a drop-down, AcceptText), and then goes
// through itemchanged and itemerror with their return codes. Leaving the control for another
// one accepts nothing, but a button pressed in the window (typed_text.h) has the list take
// it before its command runs; windows call acceptText() where a command comes another way
// (a menu, the close box, a list's own event) before they save. A refused text the
// operator was told about waits in its cell selected, to be typed over; accepted again as it
// stands (a button's AcceptText, Tab once more) it is not told twice: the cell goes back to
// its value and the acceptance goes on.
// Tab walks the fields by their tab order, row after row; past the last row's last field (and
// Shift+Tab before the first row's first) it accepts the edit and goes on to the window's next
// control. Tab from another control enters at the current row's first field, Shift+Tab at its
// last.
//
// Events are raised by name, as a window registers them: on("dw_1", "itemchanged", …). The
// handler reads its arguments from eventArgs() and returns its code:
//   itemchanged       0 accept, 1 refuse and keep the focus, 2 refuse and let the focus go
//   itemerror         0 refuse with the validation message, 1 refuse silently, 2 take the
//                     value after all, 3 refuse silently, restore the old value, let the focus go
//                     (raised too for a value that itemchanged refused: its 0 adds the
//                     validation message after the window's own)
//   rowfocuschanging  1 keeps the current row
//   clicked           1 keeps the focus where it is
//   key_enter         1 handled; 0 the list's own Enter (next row), or the window's default button
//   dberror           1 shows no message
//   doubleclicked, buttonclicked, rowfocuschanged, itemfocuschanged: results are not read.
// clicked runs inside the press and opens no window; doubleclicked, which may, runs once the
// toolkit has delivered the double-click.
// A control outside a window (or a handler the control carries itself) uses on(event, …);
// a handler of the control's own takes the place of the window's.
class ListControl : public QFrame, public rt::TypedTextHolder, private ListInput, public rt::FieldHolder {
    Q_OBJECT

public:
    enum class FocusIndicator { Off, FocusRect, Hand };

    ListControl(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);
    ~ListControl() override;

    // The definition `name` of `library` (DataObject), in a list instance the control owns
    // (made on the first call). -1, with the reason in lastError(), when it does not load.
    int setDataObject(DefinitionLibrary& library, const QString& name);
    // Shows a list instance made elsewhere, which must outlive the control (or be set again).
    void setInstance(ListInstance* instance);
    ListInstance* instance() const { return m_instance; }
    QString dataObject() const;
    const QString& lastError() const { return m_lastError; }

    // The rows; null before a definition is set. Retrieve, insert, delete and update there
    // (or through the instance).
    ListStore* store() const { return m_store; }
    const ViewLayout* viewLayout() const { return m_layout.get(); }
    // SetTransObject: the store and the drop-down lists, which retrieve their rows.
    int setTransaction(rt::Transaction* transaction);
    // GetChild: the list of a drop-down column or nested report, null when there is none.
    ListInstance* getChild(const QString& name);

    // The current row and column, moved as the operator moves them: the pending edit is
    // accepted first, rowfocuschanging may refuse. -1 when refused or out of range.
    int getRow() const;
    [[nodiscard]] int setRow(int row);
    int getColumn() const;
    QString getColumnName() const;
    [[nodiscard]] int setColumn(int column);
    [[nodiscard]] int setColumn(QStringView name);
    // The current field's text selected, as in a field Tab reaches: the keys typed next replace it.
    void selectCurrentText() override;
    [[nodiscard]] int scrollToRow(int row);
    // Rows first to last drawn `pixels` high (0 hides them) in a list drawn as bands: 1, or -1
    // for rows out of range, a negative height or a grid.
    [[nodiscard]] int setDetailHeight(int first, int last, int pixels);
    // The height a row is drawn at, in pixels: its own, else its detail band's.
    int detailHeight(int row) const;

    // The text of the edit over the current cell.
    QString getText() const;
    // Replaces it, as if typed; accepted later like any typing.
    [[nodiscard]] int setText(const QString& text);
    // Takes the pending edit through itemchanged/itemerror: 1 taken (or nothing pending), -1 refused.
    [[nodiscard]] int acceptText();
    // AcceptText for a step that goes on with the row's last accepted values whatever the answer
    // (a save, a new document, a print): a refused text, told as any refusal is, leaves its
    // cell, which shows the value the row keeps. Nothing is left for the caller to examine.
    void acceptTextOrRevert();
    // Lets the text typed into the current cell go without accepting it: the cell's editor shows
    // what the row holds again (a row emptied by a click while its value was being typed).
    void revertText();
    // Work that an edit's itemchanged leaves for once the row holds the value and the
    // acceptance has ended (it may move the cursor, add rows, Modify): done before acceptText()
    // returns where a window's AcceptText took the edit, so that what the window reads next
    // holds it, else once the key, click or choice that took it is done.
    void afterAccepted(std::function<void()> work);
    // Types `text` into (row, column) as the operator does: the cell becomes current, the text is
    // typed and then accepted as on leaving the cell. 1 taken, -1 refused (the move or the text).
    [[nodiscard]] int setText(int row, QStringView column, const QString& text);
    bool hasPendingEdit() const { return pendingText().has_value(); }
    // A button of the window pressed: the text being typed is taken first, as Tab out of the
    // cell takes it. Refused, it waits in its cell, which has the cursor again: false.
    bool takeTypedText() override;

    // DataWindow.ReadOnly, kept in the instance's properties like any Modify of it.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;
    void setRowFocusIndicator(FocusIndicator indicator);
    // The control's HScrollBar: without it, what lies beyond the right edge stays out of sight
    // rather than a bar appearing under the rows. On by default; kept for every definition.
    void setHorizontalScrollBar(bool shown);
    // The control's VScrollBar in view from the start, not only once the rows need it: a form
    // that goes from record to record looks the same with its first record as with more. Off
    // by default; kept for every definition.
    void keepVerticalScrollBar(bool kept);
    // The control's VScrollBar: without it none shows, however far the rows reach below.
    // On by default; kept for every definition.
    void setVerticalScrollBar(bool shown);

    const ListEventArgs& eventArgs() const { return m_args; }
    template <class F>
    void on(const QString& event, F&& handler)
    {
        m_events.set(event, rt::EventTable::makeHandler(std::forward<F>(handler)));
    }

    // The words that name the field of `column` to the operator, as its layout labels it; empty
    // when nothing labels it or the layout does not show it.
    QString labelOf(QStringView column) const;
    // Tells that `value`, worked out for `column` (a line amount, a total), does not fit it, as
    // a refused typed value is told: "“79999999999920.00”不是“应付金额”的有效值。", a decimal
    // in its column's places.
    void tellNotHeld(QStringView column, const rt::Value& value);

    // Where an object of `row` shows (row 0: headings and summary), in this control's pixels;
    // empty when it is not shown. For tests and for positioning pop-ups beside a cell.
    QRect objectRect(int row, QStringView name) const;
    // The grid's table view, null in other styles.
    GridView* gridView() const;
    QWidget* presenterWidget() const;

    // The program gives the list the focus: the cursor goes into the current field, in sight,
    // its text selected, also while the window is not active yet.
    void takeCursor() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key typed into `receiver` (the list or its grid) while the window is not active yet goes
    // where the focus the window is about to give puts the cursor; true when it went there.
    bool typedBeforeActivation(QWidget* receiver, QKeyEvent* event);

    struct PendingEdit {
        QPointer<QWidget> editor;
        quint64 rowId = 0;
        int cell = -1;
        QString loaded;                     // what the editor read when it was loaded
        std::optional<QString> scripted;    // SetText, or a tick, not shown by an editor
    };
    struct EditOutcome {
        bool accepted;
        bool mayMove;
    };
    // A refused text the operator was told about, until it is typed over.
    struct ToldRefusal {
        QPointer<QWidget> editor;
        quint64 rowId = 0;
        int cell = -1;
        QString text;
    };

    bool mouse(QPoint global, int row, const QString& object, const QString& type, bool doubleClick) override;
    bool key(int key, Qt::KeyboardModifiers modifiers) override;
    bool requestCell(int row, int cell) override;
    void editorLoaded(QWidget* editor, int row, int cell) override;
    bool holdsEdit(const QWidget* editor) const override;
    void commitNow(QWidget* editor) override;
    void toggle(int row, int cell) override;
    void buttonClicked(QPoint global, int row, const QString& name) override;

    // While it lives the engine is inside an event of the list: a move, an edit being taken, or
    // the operator's key, click or focus handed on by the view (`fromView`), whose editor the
    // toolkit is still delivering to. A change of the layout asked for meanwhile (a Modify from
    // rowfocuschanged, itemchanged, clicked…) waits until the outermost one is done: at once
    // then, or, where the view's event is still being delivered, once the event loop is back.
    class InsideEvent {
    public:
        InsideEvent(ListControl& list, bool fromView);
        ~InsideEvent();
        InsideEvent(const InsideEvent&) = delete;
        InsideEvent& operator=(const InsideEvent&) = delete;

    private:
        ListControl& m_list;
        bool m_fromView;
    };
    // The layout read again from the properties a Modify changed inside an event, unless the
    // engine is inside one again (the outermost's end then asks once more).
    void relayoutDeferred();

    long raise(const QString& event, ListEventArgs args);
    void attach(ListInstance* instance);
    void leaveDefinition(const ListDefinition& next);
    void takeDefinition();
    void rebuild();
    // The layout, children and factory for `next`, kept or read anew; the strips a grid made
    // for it before, empty when it shows it for the first time.
    KeptStrips readLayout(const std::shared_ptr<const ListDefinition>& next);
    void relayout();
    // The scroll bars of the shown presenter as the control's HScrollBar and VScrollBar say.
    void applyScrollBarPolicies();
    // Lets go of the view and what it was read from. Inside an event of the list the view is
    // retired (deleted once the event loop is back), unless the control itself is going.
    void teardown(bool controlGoing = false);
    void connectStore();
    void detachStore();
    void onPropertiesChanged(const QStringList& objects);
    void onCurrentRowChanged(int row);
    void onCurrentColumnChanged(int column);

    // Where the cursor lands: the program (a rule's SetRow or SetColumn, Tab, Enter) selects
    // the field's text, so that the keys typed next replace it; the operator's click leaves
    // the caret where it fell.
    enum class Landing { SelectsText, KeepsCaret };
    bool moveTo(int row, int cell, Landing landing = Landing::SelectsText);
    bool moveByTab(bool forward);
    bool leaveByTab(bool forward);
    void enterByTab(Qt::FocusReason reason);
    bool isReachable(int cell) const;
    int firstReachable() const;
    void showCurrent();
    void captureEditor();

    int pendingRow() const;
    std::optional<QString> pendingText() const;
    EditOutcome acceptPending();
    EditOutcome takePendingText();
    // The editor shows the row's value again; a text it showed selected stays selected.
    void reloadEditor();
    // Ends what is typed: the edit is forgotten until the control captures an editor again
    // (rows replaced, a move, read-only).
    void dropPending();
    // Gives the cell being edited back the row's value; what is typed there next is pending again.
    void revertPending();
    void showValidationMessage(int cell, const QString& text);
    void keepRefusedText(const QString& text);
    bool isToldRefusal(const QString& text) const;
    void forgetToldRefusal();
    bool windowTakesEnter() const;
    QPoint unitsAt(QPoint global) const;
    void runAfterAccepted();

    std::unique_ptr<ListInstance> m_ownInstance;
    ListInstance* m_instance = nullptr;
    ListStore* m_store = nullptr;
    // The definition the layout, the editors and the model were read from: a revision the
    // store takes later (a new SELECT) must not free it under them.
    std::shared_ptr<const ListDefinition> m_shownDefinition;
    std::unique_ptr<ViewLayout> m_layout;
    std::unique_ptr<DropDownChildren> m_children;
    std::unique_ptr<CellEditorFactory> m_factory;
    // Whether the instance's properties are still those its definition defines (no Modify since
    // it took it), and whether the shown layout was read from such properties.
    bool m_propertiesAsDefined = false;
    bool m_layoutAsDefined = false;
    DetailHeights m_detailHeights;
    KeptLayouts m_keptLayouts;      // of grid layouts left for another one of the same columns
    ListPresenter* m_presenter = nullptr;
    QWidget* m_presenterWidget = nullptr;
    GridPresenter* m_grid = nullptr;
    FormPresenter* m_form = nullptr;
    HeadingPictures* m_headingPictures = nullptr;   // over the headings

    int m_currentCell = -1;
    PendingEdit m_edit;
    bool m_readOnly = false;
    FocusIndicator m_indicator = FocusIndicator::Off;
    bool m_horizontalScrollBar = true;
    bool m_verticalScrollBarKept = false;
    bool m_verticalScrollBar = true;
    bool m_moving = false;
    bool m_accepting = false;
    bool m_tellingRefusal = false;
    ToldRefusal m_toldRefusal;
    bool m_settingColumn = false;
    // A rule moved the cursor while an edit was being accepted: the text of the field it put
    // the cursor in is selected once the accepted value has been shown.
    bool m_selectWhenAccepted = false;
    std::vector<std::function<void()>> m_afterAccepted;
    int m_eventDepth = 0;           // InsideEvent scopes open
    bool m_relayoutDeferred = false;    // a Modify inside an event waits for the layout

    rt::EventTable m_events;
    ListEventArgs m_args;
    QString m_lastError;
};

} // namespace rt::list
