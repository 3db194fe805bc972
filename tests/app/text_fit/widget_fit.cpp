/*
 * Walks the widgets below a root and returns the texts that do not fit the room their control
 * leaves them. Walk::run visits the root and its visible descendants, and visit picks a check by
 * widget class. The checks ask the widget, its style or its table for the room, and most pass it
 * through report or reportCell to checkFit. Wrapped labels and covered group titles are compared
 * on the spot and appended directly. All paths share m_seen, so a control with the same name and
 * text is reported once.
 */
#include "widget_fit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableView>

#include <set>

namespace text_fit {
namespace {

// The control's named ancestors below the root and its own name: "dw_1.djhm".
QString nameOf(const QWidget& control, const QWidget& root)
{
    // Climbs from the control and stops short of the root, prepending so that the outermost name
    // comes first. Names starting with "qt_" are passed over. The root itself collects no name and
    // comes out as "(unnamed ...)" with its class.
    QStringList names;
    for (const QWidget* w = &control; w && w != &root; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
    return names.isEmpty() ? QStringLiteral("(unnamed %1)").arg(QString::fromLatin1(control.metaObject()->className()))
                           : names.join(QLatin1Char('.'));
}

// One pass over one root. The root is held by reference and must outlive the walk; run moves the
// result out, so a Walk serves for a single run.
class Walk {
public:
    Walk(QWidget& root, const QString& where) : m_root(root), m_where(where) {}

    std::vector<Misfit> run()
    {
        // findChildren does not return the widget it is called on, so the root is visited
        // separately, without the tests of visibility and size.
        visit(m_root);
        // isVisibleTo asks whether the child would show if the root did, so a root that is not on
        // screen can be walked too.
        for (QWidget* child : m_root.findChildren<QWidget*>())
            if (child->isVisibleTo(&m_root) && child->width() > 0 && child->height() > 0)
                visit(*child);
        return std::move(m_found);
    }

private:
    void visit(QWidget& w)
    {
        // The first class that matches decides, subclasses included; a widget of any other class
        // is passed over, though its children still get their own visit.
        if (auto* label = qobject_cast<QLabel*>(&w))
            checkLabel(*label);
        else if (auto* check = qobject_cast<QCheckBox*>(&w))
            checkChoice(*check, QStyle::SE_CheckBoxContents, QStringLiteral("check box"));
        else if (auto* radio = qobject_cast<QRadioButton*>(&w))
            checkChoice(*radio, QStyle::SE_RadioButtonContents, QStringLiteral("radio button"));
        else if (auto* button = qobject_cast<QPushButton*>(&w))
            checkButton(*button);
        else if (auto* group = qobject_cast<QGroupBox*>(&w))
            checkGroupTitle(*group);
        else if (auto* combo = qobject_cast<QComboBox*>(&w))
            checkComboBox(*combo);
        else if (auto* table = qobject_cast<QTableView*>(&w))
            checkTable(*table);
    }

    void report(const QWidget& w, const QString& kind, const QString& text, const QFont& font, const QSize& box)
    {
        const QString control = nameOf(w, m_root);
        // A list's row slots repeat the same objects: one report a control.
        if (!m_seen.insert(control + u'\x1f' + text).second)
            return;
        checkFit(m_found, m_where, control, kind, text, font, box);
    }

    void checkLabel(const QLabel& label)
    {
        if (label.text().isEmpty() || (label.pixmap().isNull() == false))
            return;
        // Rich text is left out because its tags would be measured as if they were shown. For
        // AutoText the same guess is made that Qt makes when it draws the label.
        if (label.textFormat() == Qt::RichText ||
            (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
            return;
        const QRect box = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        if (!label.wordWrap()) {
            report(label, QStringLiteral("label"), label.text(), label.font(), box.size());
            return;
        }
        // A wrapped text fits when its lines fit the height; the word that cannot be broken
        // must fit the width.
        const QFontMetrics metrics(label.font());
        // The height of 100000 keeps the box from limiting the lines, and a width of at least 1
        // keeps the rectangle valid when the margins use up the label.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, std::max(box.width(), 1), 100000),
                                                   int(label.alignment()) | Qt::TextWordWrap, label.text());
        // The lines are counted, then measured as that many short ones, so that textSize counts
        // the last by its em alone. A wrapped height of 45 at a line spacing of 15 is 3 lines;
        // with an em of 12 they need 2 * 15 + 12 = 42 px.
        const int lines = std::max(1, qRound(double(wrapped.height()) / metrics.lineSpacing()));
        QStringList shown;
        for (int i = 0; i < lines; ++i)
            shown << QStringLiteral("x");
        const QSize needed(wrapped.width(), textSize(label.font(), shown.join(QLatin1Char('\n'))).height());
        // report would measure the text unwrapped, so the duplicate test and the comparison, with
        // the same pixel of slack, are made here.
        const QString control = nameOf(label, m_root);
        if (!m_seen.insert(control + u'\x1f' + label.text()).second)
            return;
        if (needed.width() > box.width() + 1 || needed.height() > box.height() + 1)
            m_found.push_back({m_where, control, QStringLiteral("label"), label.text(), needed, box.size()});
    }

    void checkChoice(const QAbstractButton& button, QStyle::SubElement contents, const QString& kind)
    {
        // initStyleOption is protected in the button classes, so the option is filled by hand with
        // what the style needs to place the contents. A button without text needs no test here, as
        // checkFit ignores blank texts.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        const QRect box = button.style()->subElementRect(contents, &option, &button);
        // The contents rectangle begins after the indicator and ends at the control's edge.
        const QSize room(button.width() - box.left(), button.height());
        report(button, kind, withoutAccessKeys(button.text()), button.font(), room);
    }

    void checkButton(const QPushButton& button)
    {
        if (button.text().isEmpty())
            return;
        QStyleOptionButton option;
        option.initFrom(&button);
        option.features = button.isFlat() ? QStyleOptionButton::Flat : QStyleOptionButton::None;
        option.text = button.text();
        QSize room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).size();
        // The contents rectangle is shared by icon and text: an icon 16 px wide takes 16 + 4 = 20
        // px from the text's room.
        if (!button.icon().isNull())
            room.rwidth() -= button.iconSize().width() + 4;
        report(button, QStringLiteral("button"), withoutAccessKeys(button.text()), button.font(), room);
    }

    void checkGroupTitle(const QGroupBox& group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        const QRect frame = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &group);
        // The width runs from the title's left to 2 px before the group's right edge: 200 wide
        // with the title at 9 leaves 189. The height is the larger of the space above the frame
        // and the title's lower edge; bottom() is the last row inside, hence the + 1.
        report(group, QStringLiteral("group title"), withoutAccessKeys(group.title()), group.font(),
               QSize(group.width() - title.left() - 2, std::max(frame.top(), title.bottom() + 1)));
        // A control placed over the title hides part of it.
        if (!group.parentWidget())
            return;
        // The title is in the group's coordinates and the siblings' geometry in the parent's, so
        // it is moved by the group's position before they are compared.
        const QRect titleInParent = title.translated(group.pos());
        for (QWidget* sibling : group.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == &group || !sibling->isVisibleTo(&m_root) || qobject_cast<QGroupBox*>(sibling))
                continue;
            const QRect overlap = sibling->geometry().intersected(titleInParent);
            // An overlap of a single pixel in either direction is let pass. The box reported is
            // the width left uncovered: a title 60 wide with 25 covered gives 35.
            if (overlap.width() > 1 && overlap.height() > 1) {
                const QString control = nameOf(*sibling, m_root) + QStringLiteral(" over ") + nameOf(group, m_root);
                if (m_seen.insert(control).second)
                    m_found.push_back({m_where, control, QStringLiteral("group title hidden"), group.title(),
                                       title.size(), QSize(title.width() - overlap.width(), title.height())});
            }
        }
    }

    void checkComboBox(const QComboBox& combo)
    {
        if (combo.currentText().isEmpty())
            return;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.currentText = combo.currentText();
        // The edit field leaves out the arrow and the frame. The text measured is the current one,
        // not the other entries of the list.
        const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        report(combo, QStringLiteral("drop-down text"), combo.currentText(), combo.font(), field.size());
    }

    void checkTable(const QTableView& table)
    {
        const QAbstractItemModel* model = table.model();
        if (!model)
            return;
        const QHeaderView* headings = table.horizontalHeader();
        const int margin = headings->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, headings);
        // Qt's item drawing keeps this same margin on both sides of a cell's text: with a focus
        // margin of 2 it is 3, so a cell 80 wide leaves 74.
        const int cellMargin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (table.isColumnHidden(column) || headings->sectionSize(column) <= 0)
                continue;
            if (headings->isVisible()) {
                const QString heading = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
                // A font from the model overrides the header's own, as it does when the heading is
                // drawn; the cells below follow the same rule with the table's font.
                const QVariant headingFont = model->headerData(column, Qt::Horizontal, Qt::FontRole);
                reportCell(table, column, 0, QStringLiteral("heading"), heading,
                           headingFont.isValid() ? headingFont.value<QFont>() : headings->font(),
                           QSize(headings->sectionSize(column) - 2 * margin, headings->height()));
            }
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                const QRect cell = table.visualRect(index);
                // Rows scrolled out of the viewport and hidden rows are skipped. A cell partly in
                // view is measured by its whole rectangle.
                if (!cell.isValid() || !table.viewport()->rect().intersects(cell))
                    continue;
                const QVariant font = model->data(index, Qt::FontRole);
                reportCell(table, column, row + 1, QStringLiteral("cell"), model->data(index, Qt::DisplayRole).toString(),
                           font.isValid() ? font.value<QFont>() : table.font(),
                           QSize(cell.width() - 2 * cellMargin, cell.height()));
            }
        }
    }

    void reportCell(const QTableView& table, int column, int row, const QString& kind, const QString& text,
                    const QFont& font, const QSize& box)
    {
        // The model may name a column under UserRole; without a name its number from 1 is used.
        // Row 0 means the heading and adds no row part, so column 2, row 4 without a name reads
        // "dw_1 column 3 row 4".
        const QString name = table.model()->headerData(column, Qt::Horizontal, Qt::UserRole).toString();
        const QString control = nameOf(table, m_root) + QStringLiteral(" column ") +
                                (name.isEmpty() ? QString::number(column + 1) : name) +
                                (row > 0 ? QStringLiteral(" row %1").arg(row) : QString());
        if (!m_seen.insert(control + u'\x1f' + text).second)
            return;
        checkFit(m_found, m_where, control, kind, text, font, box);
    }

    QWidget& m_root;
    QString m_where;
    std::vector<Misfit> m_found;
    // Holds name and text joined by a separator character, or the "a over b" name alone for
    // covered titles.
    std::set<QString> m_seen;
};

} // namespace

// Each call starts a new Walk, so duplicates are dropped within one call and not across calls.
std::vector<Misfit> misfitsIn(QWidget& root, const QString& where)
{
    return Walk(root, where).run();
}

} // namespace text_fit
