#include "qt_dialog_provider.h"

#include "file_filter.h"
#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace rt {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::StopSign: return QMessageBox::Critical;
    case MessageIcon::None:
    case MessageIcon::Information: return QMessageBox::Information;
    }
    return QMessageBox::Information;
}

// Cancel ends a box on Esc or the close box; a lone OK does too. A Yes/No question leaves
// that to QMessageBox, which takes No.
bool isEscapeCaption(const QString& caption, qsizetype count)
{
    return caption == QStringLiteral("取消") || count == 1;
}

} // namespace

DialogReply QtDialogProvider::ask(const DialogRequest& request)
{
    if (!qApp)
        return {-1, {}};
    switch (request.kind) {
    case DialogKind::Message: return showMessage(request);
    case DialogKind::FileOpen:
    case DialogKind::FileSave: return showFileDialog(request);
    case DialogKind::FolderBrowse: return showFolderDialog(request);
    }
    return {-1, {}};
}

void QtDialogProvider::beep()
{
    QApplication::beep();
}

DialogReply QtDialogProvider::showMessage(const DialogRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setIcon(qtIcon(request.icon));
    // Texts come from the database and the operator's input: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    QString text = request.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);

    const QStringList captions = messageButtonCaptions(request.buttons);
    QList<QAbstractButton*> buttons;
    for (const QString& caption : captions) {
        const bool rejects = caption == QStringLiteral("取消") || caption == QStringLiteral("否");
        QPushButton* button = box.addButton(caption, rejects ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
        if (isEscapeCaption(caption, captions.size()))
            box.setEscapeButton(button);
        buttons << button;
    }
    box.setDefaultButton(static_cast<QPushButton*>(buttons.value(request.defaultButton - 1, buttons.first())));
    box.exec();

    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    if (pressed >= 0)
        return {int(pressed) + 1, {}};
    const qsizetype escape = buttons.indexOf(box.escapeButton());
    return {escape >= 0 ? int(escape) + 1 : int(buttons.size()), {}};
}

DialogReply QtDialogProvider::showFileDialog(const DialogRequest& request)
{
    const bool saving = request.kind == DialogKind::FileSave;
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!request.extension.isEmpty())
        dialog.setDefaultSuffix(request.extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {0, {}};
    return {1, dialog.selectedFiles().first()};
}

DialogReply QtDialogProvider::showFolderDialog(const DialogRequest& request)
{
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), request.title,
                                                             request.initialFolder);
    return folder.isEmpty() ? DialogReply{0, {}} : DialogReply{1, folder};
}

} // namespace rt
