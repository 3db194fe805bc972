/*
 * Lets the operator pick a text file, lists its lines and, once confirmed, writes them into the
 * line list of the calling window. open() fills dw_1, serials() reads it back, and confirm() hands
 * the result to the outgoing or the incoming import. The ImportRun that comes back settles two
 * separate things: lines written mark the caller changed, and a completed run closes the dialog.
 */
#include "serial_import_dialog.h"

#include "serial_file.h"
#include "serial_import_member.h"
#include "serial_import_run.h"

#include "common/windows/centre_on_screen.h"
#include "common/product_lines/product_line_host.h"

#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"

namespace documents::serial_import {

// The member is held by reference and must outlive the dialog; those of serialImportMembers() do,
// being constants of the program.
SerialImportDialog::SerialImportDialog(const SerialImportMember& member)
    : Window(rt::WindowKind::Response)
    , m_member(member)
{
    setTitle(QStringLiteral("数据导入"));
    setControlMenu(true);
    setSize(3054, 1800);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {78, 44, 2898, 1432}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sjdr_ch"));
    const QFont buttons = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400});
    cb_2 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("退出"), {1632, 1516, 411, 116}), 10);
    cb_2->setFont(buttons);
    cb_1 = build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确认"), {910, 1516, 411, 116}), 10);
    cb_1->setFont(buttons);

    on("cb_1", "clicked", [this] { confirm(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

long SerialImportDialog::open()
{
    common::centreOnScreen(*this);
    const rt::FileChoice choice = rt::chooseFileToOpen(QStringLiteral("请选择导入文件"), QStringLiteral("TXT"),
                                                       QStringLiteral("文本文件(数据导入.txt),*.txt,"));
    if (choice.result != 1) {
        rt::close(this);
        return 0;
    }
    // A file that cannot be read shows as an empty list.
    rt::list::ListStore& rows = *dw_1->store();
    for (const QString& line : serialFileLines(choice.path).value_or(QStringList()))
        (void)rows.setItem(rows.insertRow(0), u"ch", line);   // a text column takes any text
    return 0;
}

QStringList SerialImportDialog::serials() const
{
    QStringList serials;
    const rt::list::ListStore& rows = *dw_1->store();
    for (int row = 1; row <= rows.rowCount(); ++row)
        serials.append(rows.item(row, u"ch").toString());
    return serials;
}

void SerialImportDialog::confirm()
{
    // Yes answers 1; No and Cancel both leave the dialog open with nothing written.
    if (rt::messageBox(QStringLiteral("确认？"), QStringLiteral("请确认是否将串号信息导入?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNoCancel)
        != 1)
        return;
    // The caller is looked up by name at each confirm, not kept as a pointer. Without that window,
    // or a dw_2 with a store in it, nothing is imported and the dialog stays.
    rt::Window* caller = rt::findWindow(QString::fromLatin1(m_member.caller));
    auto* lines = caller ? caller->control<rt::list::ListControl>(QStringLiteral("dw_2")) : nullptr;
    if (lines == nullptr || lines->store() == nullptr)
        return;
    // A stopped run keeps what it wrote: if the third of five incoming serials is already in stock
    // and the first two went in, linesWritten is 2 and completed false, so the caller is marked
    // changed and the dialog stays open.
    const ImportRun run = m_member.shape == ImportShape::Outgoing ? importOutgoing(m_member, serials(), *lines)
                                                                  : importIncoming(serials(), *lines);
    // Lines written by the import are saved with the document, and closing it asks first.
    if (run.linesWritten > 0)
        if (auto* host = dynamic_cast<common::ProductLineHost*>(caller))
            host->markLinesChanged();
    if (run.completed)
        rt::close(this);
}

} // namespace documents::serial_import
