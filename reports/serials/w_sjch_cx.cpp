/*
 * Finds document lines by part of a serial text: the constructor puts one entry box on the report
 * frame, and retrieve turns its text into a pattern, runs the frame's list with it and tells the
 * operator when no row comes back.
 */
#include "w_sjch_cx.h"

#include "common/lists/uo_dwsort.h"

#include "list/instance/list_instance.h"
#include "text/string_functions.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace reports {

w_sjch_cx::w_sjch_cx(const rt::Clock& clock)
    : ReportFrame(clock, QStringLiteral("手机串号查询"), QStringLiteral("d_cx_sjch"), Period::None)
{
    rt::ControlBuilder build(*this);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("手机串号(模糊查询):"),
                                                 {110, 84, 560, 64}));
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {680, 72, 900, 88}), 10);
    for (QWidget* control : std::initializer_list<QWidget*>{st_1, sle_1})
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
    // The history has no print.
    cb_2->hide();
}

void w_sjch_cx::retrieve()
{
    // Only the spaces around the text go: a tab or a full-width blank is part of it.
    const QString pattern = u'%' + rt::text::trim(sle_1->text()) + u'%';
    // Typing " AB 12 " sends "%AB 12%", the inner space kept. The message appears for a result of
    // exactly 0, so its advice about stray spaces is tied to an empty answer.
    if (dw_1->instance()->retrieve({rt::Value(pattern)}) == 0)
        rt::messageBox(QStringLiteral("提示"),
                       QStringLiteral("无此手机串号的任何记录, 或者检查在记录输入时,是否输入了空格"));
}

} // namespace reports
