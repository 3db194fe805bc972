#pragma once

#include <QScrollArea>

#include "kept_field_selection.h"
#include "list_presenter.h"

#include <memory>
#include <vector>

namespace rt::list {

class BandStrip;
class CellEditorFactory;
class DetailHeights;
class GroupBandRows;
class ListInput;
class ListStore;
class ViewLayout;
struct ViewObject;

// A list in the free-form style: the detail band once per row, one under another, its
// objects at their layout places (fields with the editors of their edit style, texts,
// buttons and pictures that raise buttonclicked, group boxes and lines); the header band
// above the rows, the headers and trailers of its groups between them as the report prints
// them, the summary and footer below them. A one-row entry form is the usual
// case; for more rows only the bands in sight hold widgets, and they move to the rows
// that scroll into sight. A row given a height of its own in `heights` is drawn that high,
// its objects cut off by it; at 0 it is hidden.
class FormPresenter : public QScrollArea, public ListPresenter {
    Q_OBJECT

public:
    FormPresenter(const ListStore& store, const ViewLayout& layout, const CellEditorFactory& factory,
                  ListInput& input, const DetailHeights& heights, QWidget* parent = nullptr);
    ~FormPresenter() override;

    void setReadOnly(bool readOnly);
    // Rows were given heights of their own.
    void detailHeightsChanged();

    QWidget* widget() override { return this; }
    void showCurrent(int row, int cell) override;
    QWidget* editorAt(int row, int cell) const override;
    bool isEditing(int row, int cell) const override;
    void focusCurrent() override;
    void bringCurrentIntoSight() override;
    void scrollToRow(int row) override;
    QRect objectRect(int row, QStringView name) const override;
    void refresh() override;
    // The header band, held in sight above the rows.
    QWidget* headerStrip() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Item;
    struct RowSlot;
    // What a run of writes into the rows left to do: the rows in sight bound again, or the
    // bands laid out anew first.
    enum class Stale { Nothing, Bindings, Layout };

    std::unique_ptr<RowSlot> makeSlot();
    void passPressesToFieldsBeneath(RowSlot& slot) const;
    QWidget* makeWidget(const ViewObject& object, QWidget* band, RowSlot& slot, int cell);
    void bind(RowSlot& slot, int row);
    // The slot's band at its row's place and height, hidden at height 0.
    void placeBand(RowSlot& slot);
    void arrange();
    void relayoutGroupBands();
    void rebindAll();
    void rebindRow(int row);
    bool hasFocusInside() const;
    // Whether the focus leaving a field goes to the form or the list holding it, which hand it
    // back to the current field (a press on a text, a display-only field or the band).
    bool focusGoesToTheForm() const;
    RowSlot* slotOf(int row) const;
    const Item* itemOf(const QWidget* widget, const RowSlot** slot = nullptr) const;
    int rowTop(int row) const;
    bool hasRowDependence() const;
    // Rows inserted, removed or written leave the view stale; it is brought up to date once,
    // when the events queued now are handled, or before it is painted, its places, editors or
    // objects are read, or the operator's keys and presses reach it, whichever comes first.
    void markStale(Stale what);
    void bringUpToDate() const;
    void layOutAgain();
    // Brings the row asked for while the form was hidden into sight, now that it has its size.
    void scrollToRowAskedBefore();
    // A press on a row beside its fields, the window's clicked event taking no objection,
    // makes that row the current one.
    void makeCurrent(int row);

    const ListStore* m_store;
    const ViewLayout* m_layout;
    const CellEditorFactory* m_factory;
    ListInput* m_input;
    QWidget* m_surface = nullptr;
    BandStrip* m_header = nullptr;
    BandStrip* m_summary = nullptr;
    std::unique_ptr<GroupBandRows> m_groupBands;
    std::vector<std::unique_ptr<RowSlot>> m_slots;
    int m_bandHeight;
    int m_bandWidth;
    int m_currentRow = 0;
    int m_currentCell = -1;
    // The current cell's field is being edited: the focus came into the form while it was
    // current. It shows the edit's text, the other fields their display format; a cell made
    // current while the focus is elsewhere waits for the focus, as a grid's editor does.
    bool m_editing = false;
    // The current field's caret and selection while a press beside it has the focus.
    KeptFieldSelection m_keptSelection;
    int m_rowAskedHidden = 0;       // the row scrolled to before the form was shown; 0 none
    bool m_readOnly = false;
    // The current field gave the focus to the form itself (a press on a text of it).
    bool m_focusFromField = false;
    mutable Stale m_stale = Stale::Nothing;
};

} // namespace rt::list
