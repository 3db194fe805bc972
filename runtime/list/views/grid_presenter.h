#pragma once

#include <QWidget>

#include "kept_layouts.h"
#include "list_presenter.h"

class QIcon;

namespace rt::list {

class BandStrip;
class CellDelegate;
class CellEditorFactory;
class CurrentCellGate;
class GridView;
class HeadingBandTexts;
class ListInput;
class ListStore;
class ListTableModel;
class ViewLayout;
struct ViewObject;

// A list in the grid style (and the tabular style without grid lines): a table view over
// the store's model, one column per cell of the layout, as wide as the layout makes them,
// headed by the header band's texts, rows as high as the detail band; the header band's texts
// that stand above every heading (a report's title) above the headings where the band places
// them, those in the heading row that head no one column over the headings (HeadingBandTexts); the summary and footer bands after its last row, their objects under the columns they stand under. Only the
// current cell ever has an editor: a grid of any number of rows holds no widget per cell.
class GridPresenter : public QWidget, public ListPresenter {
    Q_OBJECT

public:
    GridPresenter(const ListStore& store, const ViewLayout& layout, const CellEditorFactory& factory,
                  ListInput& input, bool gridLines, QWidget* parent = nullptr);
    ~GridPresenter() override;

    GridView* view() const { return m_view; }
    ListTableModel* model() const { return m_model; }
    // Lets go of the title and summary strips of the layout shown, hidden and out of the grid,
    // for whoever keeps that layout; the grid shows none until it takes another layout.
    KeptStrips takeStrips();
    // Shows the same rows in another layout (the list took another definition): the view
    // and its headings stay, columns, heights and the strips follow the new layout, `strips`
    // when they were made for it before (the values they show read again), else new ones.
    void setLayout(const ViewLayout& layout, const CellEditorFactory& factory, KeptStrips strips = {});
    void setRowIndicator(const QIcon& icon);
    void setReadOnly(bool readOnly);

    QWidget* widget() override { return this; }
    void showCurrent(int row, int cell) override;
    QWidget* editorAt(int row, int cell) const override;
    void focusCurrent() override;
    void bringCurrentIntoSight() override;
    void scrollToRow(int row) override;
    QRect objectRect(int row, QStringView name) const override;
    void refresh() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLayout();
    void applyBackground();
    void applyBandHeights();
    void makeSummary();
    void makeTitle();
    // Reads `strip` again as the rows change, retrieved, written, inserted or removed.
    void followRows(BandStrip* strip);
    // Puts the strips above and under the rows, shown when they show anything.
    void addStrips();
    void placeStrips();
    // The summary strip right after the last row, or in its room under the view once the rows
    // fill the view.
    void placeSummary();
    // Layout units of the header band above its highest heading that texts of their own fill;
    // 0 when none do.
    int titleHeight() const;
    void openEditor();
    // Scrolls the current cell into view unless it is in full view.
    void scrollCurrentIntoView();
    // Scrolls `index` into view; sideways too unless `upOrDownOnly`.
    void scrollInto(const QModelIndex& index, bool upOrDownOnly);
    QRect underColumn(const ViewObject& object, const QRect& laidOut) const;

    const ListStore* m_store;
    const ViewLayout* m_layout;
    ListTableModel* m_model;
    CurrentCellGate* m_gate;
    CellDelegate* m_delegate;
    ListInput* m_input;
    GridView* m_view;
    HeadingBandTexts* m_bandTexts;
    BandStrip* m_summary = nullptr;
    BandStrip* m_title = nullptr;
    QWidget* m_summaryRoom = nullptr;   // the summary's place under the view while the rows fill it
    int m_currentCell = -1;
    bool m_currentAskedHidden = false;   // the current cell came while the view had no size yet
    int m_rowAskedHidden = 0;            // the row asked into view then, 0 for none
};

} // namespace rt::list
