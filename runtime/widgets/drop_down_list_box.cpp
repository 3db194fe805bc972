#include "drop_down_list_box.h"

#include "choice_on_ground.h"
#include "drop_down_wheel_and_tab.h"
#include "nul_characters.h"
#include "shared_style.h"
#include "text/gbk.h"
#include "ui/unit_geometry.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPainter>
#include <QStyleOptionComplex>
#include <QEvent>
#include <QLineEdit>

#include <algorithm>

namespace rt::widgets {

namespace {

// The shown choice runs up to the arrow, with the thin margins the system's box keeps,
// so a choice as wide as the layout made the box room for is not cut.
class ChoiceFieldStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control == CC_ComboBox && part == SC_ComboBoxEditField)
            return rect.adjusted(-2, 0, 2, 0);
        return rect;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control == CC_ComboBox && box && painter && drawFaceOnGround(*this, *box, *painter, widget))
            return;
        if (control != CC_ComboBox || !box || box->frame || box->editable) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // A box without a border shows its face flat in its own colour, as an edit of that
        // colour beside it does: no outline and no button shading, only the arrow on it.
        painter->fillRect(box->rect, box->palette.color(QPalette::Button));
        QStyleOption arrow = *box;
        arrow.rect = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget);
        drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
};

} // namespace

DropDownListBox::DropDownListBox(const QString& name, const UnitRect& rect, QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(name);
    setStyle(rt::widgets::sharedStyle<ChoiceFieldStyle>());
    setInsertPolicy(QComboBox::NoInsert);
    takeWheelAndTabAsTheDesktopDoes(*this);
    showUnlistedTextAsText();
    rt::layout::setGeometry(this, rect);
    const QRect declared = geometry();
    const int lineHeight = qMin(declared.height(), sizeHint().height());
    setGeometry(declared.x(), declared.y(), declared.width(), lineHeight);
    if (lineHeight > 0)
        setMaxVisibleItems(qMax(1, (declared.height() - lineHeight) / lineHeight));
    connect(this, &QComboBox::activated, this, [this](int index) {
        m_unlistedText.clear();
        emit selectionChanged(index + 1);
    });
}

void DropDownListBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        showUnlistedTextAsText();
    QComboBox::changeEvent(event);
}

void DropDownListBox::showUnlistedTextAsText()
{
    // A text that is no entry is QComboBox's placeholder, which it greys; the system
    // shows it like any text, greyed only where the box is disabled.
    constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    const QPalette& now = palette();
    if (std::all_of(std::begin(groups), std::end(groups), [&](QPalette::ColorGroup group) {
            return now.color(group, QPalette::PlaceholderText) == now.color(group, QPalette::Text);
        }))
        return;
    QPalette shown = now;
    for (const QPalette::ColorGroup group : groups)
        shown.setColor(group, QPalette::PlaceholderText, shown.color(group, QPalette::Text));
    setPalette(shown);
}

void DropDownListBox::setAllowEdit(bool allowEdit)
{
    if (allowEdit == isEditable())
        return;
    const QString shown = text();
    setEditable(allowEdit);
    if (allowEdit) {
        // The text stays as typed: a part of a name is searched as a part, never completed.
        setCompleter(nullptr);
        keepNulCharactersOut(*lineEdit());
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typedSinceCommit = true; });
        connect(lineEdit(), &QLineEdit::editingFinished, this, [this] {
            if (!m_typedSinceCommit)
                return;
            m_typedSinceCommit = false;
            emit modified();
        });
    }
    setText(shown);
}

QString DropDownListBox::text() const
{
    if (isEditable())
        return lineEdit()->text();
    return currentIndex() >= 0 ? currentText() : m_unlistedText;
}

void DropDownListBox::setText(const QString& text)
{
    const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        m_unlistedText.clear();
        setCurrentIndex(found);
        if (isEditable())
            lineEdit()->setText(text);
        return;
    }
    showUnlistedText(text);
}

void DropDownListBox::showUnlistedText(const QString& text)
{
    m_unlistedText = text;
    // The placeholder first: QComboBox chooses the first entry when its placeholder is emptied
    // without a current entry, and so would show a value for an empty one.
    if (!isEditable())
        setPlaceholderText(text);
    setCurrentIndex(-1);
    if (isEditable())
        lineEdit()->setText(text);
    else
        update();   // an emptied placeholder does not paint the box again
}

int DropDownListBox::addItem(const QString& entry)
{
    const int position = m_sorted ? sortedPosition(entry) : count() + 1;
    insertAt(position, entry);
    return position;
}

int DropDownListBox::insertItem(const QString& entry, int position)
{
    if (m_sorted)
        return addItem(entry);
    const int at = qBound(1, position, count() + 1);
    insertAt(at, entry);
    return at;
}

void DropDownListBox::insertAt(int position, const QString& entry)
{
    // QComboBox selects the first entry put into an empty box; the system's box goes
    // on showing its text with nothing selected.
    const bool wasUnselected = currentIndex() < 0;
    const QString shown = text();
    QComboBox::insertItem(position - 1, entry);
    if (wasUnselected && currentIndex() >= 0)
        showUnlistedText(shown);
}

bool DropDownListBox::deleteItem(int position)
{
    if (position < 1 || position > count())
        return false;
    removeItem(position - 1);
    return true;
}

void DropDownListBox::reset()
{
    clear();
    showUnlistedText(QString());
}

QString DropDownListBox::itemText(int position) const
{
    if (position < 1 || position > count())
        return QString();
    return QComboBox::itemText(position - 1);
}

int DropDownListBox::selectItem(int position)
{
    if (position == 0) {
        showUnlistedText(QString());
        return 0;
    }
    if (position < 1 || position > count())
        return 0;
    m_unlistedText.clear();
    setCurrentIndex(position - 1);
    return position;
}

int DropDownListBox::selectItem(const QString& entry, int start)
{
    const int total = count();
    if (total == 0)
        return 0;
    const int from = qBound(0, start, total);
    for (int step = 1; step <= total; ++step) {
        const int position = (from + step - 1) % total + 1;
        if (itemText(position) == entry)
            return selectItem(position);
    }
    return 0;
}

int DropDownListBox::findItem(const QString& prefix, int start) const
{
    for (int position = qMax(0, start) + 1; position <= count(); ++position)
        if (itemText(position).startsWith(prefix))
            return position;
    return 0;
}

int DropDownListBox::sortedPosition(const QString& entry) const
{
    // After the last entry that does not sort above it.
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (rt::text::compareGbk(QComboBox::itemText(middle), entry) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low + 1;
}

} // namespace rt::widgets
