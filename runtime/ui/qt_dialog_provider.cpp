#include "qt_dialog_provider.h"

#include "file_filter.h"
#include "message_box.h"
#include "modal_focus_return.h"
#include "refused_window_states.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>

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

// The button that Esc and the close box stand for: Cancel where there is one, OK when it stands
// alone; -1 for a question without Cancel, which waits for one of its answers.
int escapeButton(const QStringList& captions)
{
    const qsizetype cancel = captions.indexOf(QStringLiteral("取消"));
    if (cancel >= 0)
        return int(cancel);
    return captions.size() == 1 ? 0 : -1;
}

// The least width at which a window manager shows the box's title whole: the title in a bold
// face, as title bars draw it, beside the room the manager's icon and buttons take, about as
// many squares of the bar's height as it has buttons, with one to spare.
int widthForTitle(const QString& title, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    constexpr int kBarSquares = 6;
    return metrics.horizontalAdvance(title) + kBarSquares * metrics.height();
}

// Makes `box` at least `width` wide: its layout sizes it, so a strut of that width goes in.
void keepWidth(QMessageBox& box, int width)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// Names a file's type by its name alone. Read for its content, a file that waits when read
// (the kernel's message log under /proc) would hold the dialog, and the program, for good.
class TypeByNameIconProvider : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }
};

struct IconProviderHolder : QObject {
    using QObject::QObject;
    TypeByNameIconProvider provider;
};

QFileDialog* newFileDialog(const DialogRequest& request)
{
    // Given as the folder to open in, a path that is no folder would be proposed as the file's
    // name: the dialog opens where it is told and proposes no name.
    auto* dialog = new QFileDialog(QApplication::activeWindow(), request.title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    if (!request.initialFolder.isEmpty())
        dialog->setDirectory(request.initialFolder);
    // Its holder, a child of the dialog, outlives the dialog's file model.
    auto* holder = new IconProviderHolder(dialog);
    dialog->setIconProvider(&holder->provider);
    return dialog;
}

} // namespace

DialogReply QtDialogProvider::ask(const DialogRequest& request)
{
    if (!qApp)
        return {-1, {}};
    const ModalFocusReturn focusBack(request.kind == DialogKind::Message ? ModalFocusReturn::FieldText::Selected
                                                                         : ModalFocusReturn::FieldText::AsItWas);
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

    // One role for all, so that the buttons stand in the system's order whatever the desktop's
    // convention for accept and reject buttons.
    const QStringList captions = messageButtonCaptions(request.buttons);
    QList<QAbstractButton*> buttons;
    for (const QString& caption : captions)
        buttons << box.addButton(caption, QMessageBox::ActionRole);
    // Without an escape button the box ignores Esc and its close box.
    const int escape = escapeButton(captions);
    if (escape >= 0)
        box.setEscapeButton(buttons.at(escape));
    box.setDefaultButton(static_cast<QPushButton*>(buttons.value(request.defaultButton - 1, buttons.first())));
    keepWidth(box, widthForTitle(request.title, box.font()));
    // A message box has no minimise or maximise box.
    refuseWindowManagerStates(box, Qt::WindowMinimized | Qt::WindowMaximized);
    box.exec();

    const qsizetype pressed = buttons.indexOf(box.clickedButton());
    if (pressed >= 0)
        return {int(pressed) + 1, {}};
    return {escape >= 0 ? escape + 1 : int(captions.size()), {}};
}

DialogReply QtDialogProvider::showFileDialog(const DialogRequest& request)
{
    const bool saving = request.kind == DialogKind::FileSave;
    std::unique_ptr<QFileDialog> dialog(newFileDialog(request));
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    if (!request.extension.isEmpty())
        dialog->setDefaultSuffix(request.extension);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {0, {}};
    return {1, dialog->selectedFiles().first()};
}

DialogReply QtDialogProvider::showFolderDialog(const DialogRequest& request)
{
    std::unique_ptr<QFileDialog> dialog(newFileDialog(request));
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {0, {}};
    return {1, dialog->selectedFiles().first()};
}

} // namespace rt
