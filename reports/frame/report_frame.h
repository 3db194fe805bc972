#pragma once

#include "ui/window.h"

#include <QDate>
#include <QList>
#include <QString>

namespace common {
class uo_dwsort;
}
namespace rt {
class Clock;
struct UnitRect;
class Value;
}
namespace rt::widgets {
class CommandButton;
class EditMask;
class GroupBox;
class Line;
class StaticText;
}

namespace reports {

// The report window: a period of two dates (for a report that has one), 检索, 打印 and 退出 in
// a group box at the top and one report list below that follows the window's size. A click on
// the list sorts nothing; the list opens bound to the transaction and retrieved. Members give
// the period the window opens with and what retrieving and printing do.
class ReportFrame : public rt::Window {
    Q_OBJECT

public:
    enum class Period { Dates, None };

    ReportFrame(const rt::Clock& clock, const QString& title, const QString& definition,
                Period period = Period::Dates);

    rt::widgets::GroupBox* gb_1;
    // The period's controls; null in a report without one.
    rt::widgets::StaticText* st_1;
    rt::widgets::EditMask* em_1;   // start date
    rt::widgets::StaticText* st_2;
    rt::widgets::Line* ln_1;
    rt::widgets::EditMask* em_2;   // end date
    rt::widgets::CommandButton* cb_1;   // 检索[&F]
    rt::widgets::CommandButton* cb_2;   // 打印[&P]
    rt::widgets::CommandButton* cb_3;   // 退出[&W]
    common::uo_dwsort* dw_1;

    // A date as a retrieval argument: null for a box without a valid date.
    static rt::Value dateArgument(const QDate& date);

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // Days before today that the period starts on when the window opens.
    virtual int openingDays() const { return 1; }
    virtual bool retrievesOnOpen() const { return true; }
    // The height of the report list in a window `windowHeight` high, the group box `band`
    // above it: the window's height less the box's x (not its y) and height, less 180.
    virtual int listHeight(int windowHeight, const rt::UnitRect& band) const;
    virtual void retrieve() = 0;
    virtual void print() = 0;
    // The two dates of the boxes as retrieval arguments.
    QList<rt::Value> periodArguments() const;
    // Retrieves dw_1 for the dates of the boxes and writes `title` into its t_1.
    void retrieveTitled(const QString& title);
    // The company name, then `literal`, the two dates as shown and ")]".
    QString periodTitle(const QString& literal) const;
    // Opens the preview `window` (the common one unless named) of `layout` under `title` for
    // the dates of the boxes: mode 1 prints the rows of dw_1, mode -101 retrieves the layout
    // itself.
    void preview(int mode, const QString& layout, const QString& title,
                 const QString& window = QStringLiteral("w_preview"));

    const rt::Clock& m_clock;
};

} // namespace reports
