/*
 * Turns message calls into requests to the dialog provider, which shows them and supplies the
 * answer. It also keeps a running count of the boxes asked for.
 */
#include "message_box.h"

#include "dialog_provider.h"

namespace rt {

namespace {

quint64 g_messagesShown = 0;

} // namespace

quint64 messagesShown()
{
    return g_messagesShown;
}

QStringList messageButtonCaptions(MessageButtons buttons)
{
    const QString ok = QStringLiteral("确定");
    const QString cancel = QStringLiteral("取消");
    const QString yes = QStringLiteral("是");
    const QString no = QStringLiteral("否");
    const QString retry = QStringLiteral("重试");
    switch (buttons) {
    case MessageButtons::OK: return {ok};
    case MessageButtons::OKCancel: return {ok, cancel};
    case MessageButtons::YesNo: return {yes, no};
    case MessageButtons::YesNoCancel: return {yes, no, cancel};
    case MessageButtons::RetryCancel: return {retry, cancel};
    }
    // Reached only by a value outside the cases above; the list is thus never empty.
    return {ok};
}

int messageBox(const QString& title, const QString& text, MessageIcon icon,
               MessageButtons buttons, int defaultButton)
{
    DialogRequest request;
    request.kind = DialogKind::Message;
    request.title = title;
    request.text = text;
    request.icon = icon == MessageIcon::None ? MessageIcon::Information : icon;
    request.buttons = buttons;
    const int count = int(messageButtonCaptions(buttons).size());
    // Positions count from 1: with YesNo, 2 selects No, while 0 or 3 falls back to 1.
    request.defaultButton = defaultButton >= 1 && defaultButton <= count ? defaultButton : 1;
    // Counted before asking, so code that runs while the box is open already sees it included.
    ++g_messagesShown;
    return dialogProvider().ask(request).result;
}

void beep()
{
    dialogProvider().beep();
}

} // namespace rt
