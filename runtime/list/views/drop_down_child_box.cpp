#include "drop_down_child_box.h"

#include "list_table_model.h"
#include "view_layout.h"

#include "widgets/choice_on_ground.h"
#include "widgets/drop_down_wheel_and_tab.h"
#include "widgets/shared_style.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QTableView>

namespace rt::list {

namespace {

// The child's rows as a box that takes typing reads them: QComboBox then takes an entry's text
// in the edit role, and puts it into its edit whenever it matches what was typed or chosen (at
// every focus out). The child answers only the display role, so the edit would be emptied.
class EntryTexts : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        return QIdentityProxyModel::data(index, role == Qt::EditRole ? Qt::DisplayRole : role);
    }
};

} // namespace

DropDownChildBox::DropDownChildBox(const ListTableModel& model, const ViewLayout& layout, int displayCell,
                                   int widthPercent, QWidget* parent)
    : QComboBox(parent), m_widthPercent(widthPercent > 0 ? widthPercent : 100)
{
    setInsertPolicy(QComboBox::NoInsert);
    // A field of a list: on the ground its list gives it, while it takes no typing too.
    setStyle(rt::widgets::sharedStyle<rt::widgets::FaceOnGroundStyle>());
    rt::widgets::standOnGround(*this);
    // The box only reads the child's rows; QComboBox asks for a mutable model.
    auto* entries = new EntryTexts(this);
    entries->setSourceModel(const_cast<ListTableModel*>(&model));
    setModel(entries);
    setModelColumn(std::max(displayCell, 0));
    auto* rows = new QTableView(this);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->verticalHeader()->hide();
    rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows->verticalHeader()->setDefaultSectionSize(std::max(layout.yToPixels(layout.bandHeight(u"detail")), 18));
    rows->horizontalHeader()->setHighlightSections(false);
    // The child's header band is the strip of headings above the entries: none without it.
    rows->horizontalHeader()->setVisible(layout.bandHeight(u"header") > 0);
    rows->setShowGrid(true);
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    setView(rows);
    rt::widgets::takeWheelAndTabAsTheDesktopDoes(*this);
    for (int cell = 0; cell < int(layout.cells().size()); ++cell) {
        const ViewObject& shown = layout.cells()[cell];
        rows->setColumnWidth(cell, std::max(layout.xToPixels(shown.rect.width), 8));
        const bool hidden = shown.visible && !shown.visible->hasExpression() && shown.visible->defaultText() == u"0";
        rows->setColumnHidden(cell, hidden);
    }
    setMaxVisibleItems(12);
    // A value the child does not hold shows as the placeholder, like any text: greyed as any
    // text is in a disabled box.
    QPalette shown = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        shown.setColor(group, QPalette::PlaceholderText, shown.color(group, QPalette::Text));
    setPalette(shown);
    // A pick from the open list shows its entry in the edit of a box that takes typing.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (isEditable() && index >= 0)
            lineEdit()->setText(entryText(index));
    });
    // The child's rows read again, filtered or sorted (a window refreshing the drop-down)
    // leave what the box shows as it was: QComboBox would show their first row, and the list
    // would take it for the operator's choice.
    connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_shownBeforeReset = shownText();
        m_entryBeforeReset = currentIndex() >= 0;
    });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
        const int entry = m_entryBeforeReset ? findText(m_shownBeforeReset, Qt::MatchExactly) : -1;
        if (entry >= 0)
            setChildRow(entry + 1);
        else
            showText(m_shownBeforeReset);
    });
}

QString DropDownChildBox::entryText(int index) const
{
    return model()->index(index, modelColumn()).data(Qt::DisplayRole).toString();
}

void DropDownChildBox::setChildRow(int row)
{
    m_unlisted.clear();
    setCurrentIndex(row - 1);
    if (isEditable() && row >= 1)
        lineEdit()->setText(entryText(row - 1));
}

void DropDownChildBox::showText(const QString& text)
{
    m_unlisted = text;
    // The placeholder first: QComboBox chooses the first row when its placeholder is emptied
    // without a current row, and so would show a value for an empty one.
    if (!isEditable())
        setPlaceholderText(text);
    setCurrentIndex(-1);
    if (isEditable()) {
        lineEdit()->setText(text);
        return;
    }
    // An empty placeholder does not paint the box again: it would go on showing the text before.
    update();
}

QString DropDownChildBox::shownText() const
{
    if (isEditable())
        return lineEdit()->text();
    return currentIndex() >= 0 ? currentText() : m_unlisted;
}

void DropDownChildBox::showPopup()
{
    int total = 0;
    auto* rows = static_cast<QTableView*>(view());
    for (int column = 0; column < model()->columnCount(); ++column)
        if (!rows->isColumnHidden(column))
            total += rows->columnWidth(column);
    const int wanted = std::max(width() * m_widthPercent / 100, width());
    rows->setMinimumWidth(std::min(std::max(total + 4, wanted), 900));
    QComboBox::showPopup();
}

} // namespace rt::list
