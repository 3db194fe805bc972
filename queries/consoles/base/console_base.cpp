#include "console_base.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/products/plain/pick_one_product.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <any>

namespace queries {

namespace {

const QString kDateMask = QStringLiteral("yyyy-mm-dd");
const QString kDateRange = QStringLiteral("1992.01.01~2200.01.01");

QString selectText(const QString& sql, const QString& key)
{
    rt::Value value;
    rt::sqlca().selectInto(sql, rt::SqlParams::positional({key}), {&value});
    return value.isNull() ? QString() : value.toString();
}

} // namespace

ConsoleBase::ConsoleBase(const rt::Clock& clock, const QString& title, int width, int height)
    : Window(rt::WindowKind::Popup)
    , m_clock(clock)
{
    setTitle(title);
    setSize(width, height);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
}

rt::widgets::StaticText* ConsoleBase::addLabel(rt::ControlBuilder& build, const char* name, const QString& caption,
                                                const rt::UnitRect& rect)
{
    return build.add(new rt::widgets::StaticText(QString::fromLatin1(name), caption, rect), rt::ControlBuilder::kNoTabOrder);
}

rt::widgets::EditMask* ConsoleBase::addDateEdit(rt::ControlBuilder& build, const char* name, const rt::UnitRect& rect,
                                                 bool autoSkip, int tabOrder)
{
    auto* edit = build.add(new rt::widgets::EditMask(QString::fromLatin1(name), kDateMask, rect), tabOrder);
    edit->setSpin(true);
    edit->setSpinRange(kDateRange);
    edit->setAutoSkip(autoSkip);
    edit->setClock(m_clock);
    return edit;
}

rt::widgets::DropDownListBox* ConsoleBase::addDropDown(rt::ControlBuilder& build, const char* name,
                                                        const rt::UnitRect& rect, int tabOrder)
{
    auto* box = build.add(new rt::widgets::DropDownListBox(QString::fromLatin1(name), rect), tabOrder);
    box->setSorted(true);
    box->setAllowEdit(true);
    return box;
}

rt::widgets::CommandButton* ConsoleBase::addButton(rt::ControlBuilder& build, const char* name, const char* caption,
                                                    const rt::UnitRect& rect, int tabOrder)
{
    return build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect), tabOrder);
}

rt::widgets::SingleLineEdit* ConsoleBase::addEdit(rt::ControlBuilder& build, const char* name,
                                                   const rt::UnitRect& rect, int tabOrder)
{
    return build.add(new rt::widgets::SingleLineEdit(QString::fromLatin1(name), rect), tabOrder);
}

void ConsoleBase::addResultList(rt::ControlBuilder& build, const rt::UnitRect& rect, const QString& definition,
                                 int tabOrder)
{
    dw_cx_qd = build.add(new common::uo_dwsort(QStringLiteral("dw_cx_qd"), rect), tabOrder);
    dw_cx_qd->setDataObject(rt::list::programDefinitions(), definition);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {0, 0, 200, 100}), rt::ControlBuilder::kNoTabOrder);
    dw_1->setVisible(false);
}

void ConsoleBase::openConsole(int daysBack)
{
    const QDate today = m_clock.today();
    em_1->setDate(today.addDays(-daysBack));
    em_2->setDate(today);
    common::centreOnScreen(*this);
    dw_cx_qd->setTransaction(&rt::sqlca());
}

void ConsoleBase::fillDropDown(rt::widgets::DropDownListBox& box, const QString& definition, const QString& column)
{
    if (dw_1->setDataObject(rt::list::programDefinitions(), definition) == 1) {
        dw_1->setTransaction(&rt::sqlca());
        const int rows = dw_1->store()->retrieve();
        for (int row = 1; row <= rows; ++row)
            box.addItem(dw_1->store()->item(row, column).toString());
    }
    box.addItem(QString());
}

void ConsoleBase::fitResultList(int bottomMargin)
{
    const rt::UnitRect panel = rt::layout::geometry(gb_1);
    rt::layout::resize(dw_cx_qd, width() - 70, height() - panel.y - panel.height - bottomMargin);
}

void ConsoleBase::pickProduct(rt::widgets::SingleLineEdit& field, const QString& column)
{
    const QString code = pickers::pickOneProduct();
    if (code == u"-1")
        return;
    field.setText(selectText(QStringLiteral("SELECT %1 FROM spxx WHERE spdm = ?").arg(column), code));
}

std::optional<QString> ConsoleBase::pickPartnerName(const QString& kind)
{
    rt::message().stringParm = QStringLiteral("-1");
    rt::openWithParm(QStringLiteral("w_sel_khxx"), kind);
    const QString code = rt::message().stringParm;
    if (code == u"-1")
        return std::nullopt;
    return selectText(QStringLiteral("SELECT unit FROM yhda WHERE orderno = ?"), code);
}

void ConsoleBase::openSort()
{
    rt::openWithParm(QStringLiteral("w_sort"), std::any(static_cast<rt::list::ListControl*>(dw_cx_qd)));
}

void ConsoleBase::openAdvancedQuery()
{
    rt::openWithParm(QStringLiteral("w_lcondition"), std::any(static_cast<rt::list::ListControl*>(dw_cx_qd)));
}

void ConsoleBase::printRows(const QString& layout, const QString& title, const QString& preview)
{
    common::st_preview record;
    record.bz = 1;
    record.s_dataname = layout;
    record.d_dataname = dw_cx_qd->instance();
    record.text[1] = common::globals().ugsmc + title;
    rt::openWithParm(preview, std::any(record));
}

} // namespace queries
