#include "box_answers.h"

#include "step_log.h"

#include "ui/message_box.h"

namespace explorer {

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
