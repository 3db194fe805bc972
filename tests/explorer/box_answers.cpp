#include "box_answers.h"

#include "step_log.h"

#include "operator_events.h"

#include "ui/message_box.h"
#include "ui/qt_dialog_provider.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace explorer {

namespace {

// Clicks the button captioned `caption` of the message box open now, waiting for it to show
// (the watch of open modal windows rejects a box left open longer).
void clickAnswer(const QString& caption, int attempt)
{
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) {
                click(button);
                return;
            }
    }
    if (attempt < 20)
        QTimer::singleShot(10, [caption, attempt] { clickAnswer(caption, attempt + 1); });
}

} // namespace

BoxAnswers::BoxAnswers()
    : m_scope(*this)
{
}

int BoxAnswers::answerFor(rt::MessageButtons buttons)
{
    const QStringList captions = rt::messageButtonCaptions(buttons);
    for (const char16_t* wanted : {u"取消", u"否", u"确定"}) {
        const int at = int(captions.indexOf(QString::fromUtf16(wanted)));
        if (at >= 0)
            return at + 1;
    }
    return 1;
}

rt::DialogReply BoxAnswers::ask(const rt::DialogRequest& request)
{
    if (request.kind != rt::DialogKind::Message) {
        StepLog::instance().note(QStringLiteral("file dialog \"%1\" cancelled").arg(request.title));
        return {0, {}};
    }
    const int button = answerFor(request.buttons);
    const QString caption = rt::messageButtonCaptions(request.buttons).value(button - 1);
    const QString text = QString(request.text).replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), u'⏎');
    const QString shown = QStringLiteral("box \"%1\": \"%2\" answered %3").arg(request.title, text, caption);
    StepLog::instance().note(shown);
    m_shown << shown;
    m_allTexts << request.text;
    if (caption == u"取消" || caption == u"否")
        m_refused = true;
    // Shown as the program shows it, so that the focus goes back as it does after a box the
    // operator answers; the answer is clicked from inside the box's own loop.
    QTimer::singleShot(0, [caption] { clickAnswer(caption, 0); });
    const rt::DialogReply reply = rt::QtDialogProvider().ask(request);
    if (reply.result != button)
        StepLog::instance().note(QStringLiteral("the box returned %1, not %2").arg(reply.result).arg(button));
    return {button, {}};
}

QStringList BoxAnswers::takeShown()
{
    QStringList shown;
    shown.swap(m_shown);
    m_refused = false;
    return shown;
}

} // namespace explorer
