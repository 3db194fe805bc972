#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QVariant>

#include <vector>

#include "view_layout.h"

namespace rt::list {

class ListStore;

// The grid's thin adapter over a data store: one row per primary row, one column per
// cell of the layout's detail band, left to right, then one per fixed text of that band
// (which the view shows in its place by its x: a model column stays the layout's cell). It reads the store and the layout and
// follows the store's signals; it never writes. Edits go through the list control, which
// hands them to the store (AcceptText) with the list events.
//
// Colours and visibility come from the cells' property expressions, evaluated per row
// against the store's context, so a colour that depends on currentrow() follows the
// current row.
class ListTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The text an editor starts from, and the name of the cell's object. Of a heading, its box
    // down the heading row, as shares of the row's height from its top (a QRectF whose top
    // and height count): the row may be drawn taller than its band.
    enum Role { EditTextRole = Qt::UserRole + 1, ObjectNameRole, HeadingBoxRole };

    ListTableModel(const ListStore& store, const ViewLayout& layout, QObject* parent = nullptr);

    const ListStore& store() const { return *m_store; }
    const ViewLayout& layout() const { return *m_layout; }
    // A new layout for the same store (another definition); the model starts over.
    void setLayout(const ViewLayout& layout);
    // The object shown in a column: a cell of the layout, or a text of the detail band.
    const ViewObject& cell(int column) const { return *m_columns[column]; }

    // Cells take no typing in a read-only list; they are still shown and current.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    bool isEditable(int column) const;
    // The picture the current row's vertical heading shows; a null icon shows none.
    void setRowIndicator(const QIcon& icon);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // True while the model resets because the store's rows were replaced and the headings
    // read nothing of the rows: the columns and their headings stand as they were.
    bool resetLeavesHeadings() const { return m_rowsReset && !m_headingsReadRows; }

private:
    // The store's rows were replaced: the model shows them from the start.
    void endRowsReset();
    void onValueChanged(int row, int column);
    void onCurrentRowChanged(int row);
    void refreshAll();

    const ListStore* m_store;
    const ViewLayout* m_layout;
    bool m_readOnly = false;
    bool m_rowProperties = false;   // some cell's properties depend on the row
    bool m_computes = false;        // computed cells may follow any change
    bool m_headingsReadRows = false; // some heading's colours depend on the current row
    bool m_rowsReset = false;        // a reset of the rows alone is being announced
    int m_shownCurrentRow = 0;
    QIcon m_rowIndicator;
    std::vector<const ViewObject*> m_columns;
    std::vector<QVariant> m_headingFonts;   // per cell: the heading's declared font, or none
    std::vector<QVariant> m_cellFonts;      // per cell: its own declared font, or none
};

} // namespace rt::list
