/*
 * Checks message boxes without showing any: a DialogAnswerer in scope receives each request,
 * records it and replies from a queue filled beforehand. The first tests cover what rt::messageBox
 * passes on and returns, with buttons numbered from 1. The later ones cover the answerer itself,
 * including the test failures it raises when answers and dialogs do not match. Answers have to be
 * queued before the call, because messageBox returns only with its reply.
 */
#include "ui/file_dialogs.h"
#include "ui/message_box.h"
#include "ui/testing/dialog_answerer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using rt::MessageButtons;
using rt::MessageIcon;

struct CaptionCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* name;
    MessageButtons buttons;
    QStringList captions;
};

class MessageButtonCaptions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MessageButtonCaptions, ArePositionedAsTheButtonNumbers)
{
    // A caption's place in the list plus one is the number messageBox returns for it: 取消 has index
    // 2 in YesNoCancel and is button 3.
    EXPECT_EQ(rt::messageButtonCaptions(GetParam().buttons), GetParam().captions);
}

INSTANTIATE_TEST_SUITE_P(
    AllButtonSets, MessageButtonCaptions,
    ::testing::Values(CaptionCase{"OK", MessageButtons::OK, {QStringLiteral("确定")}},
                      CaptionCase{"OKCancel", MessageButtons::OKCancel, {QStringLiteral("确定"), QStringLiteral("取消")}},
                      CaptionCase{"YesNo", MessageButtons::YesNo, {QStringLiteral("是"), QStringLiteral("否")}},
                      CaptionCase{"YesNoCancel", MessageButtons::YesNoCancel,
                                  {QStringLiteral("是"), QStringLiteral("否"), QStringLiteral("取消")}},
                      CaptionCase{"RetryCancel", MessageButtons::RetryCancel, {QStringLiteral("重试"), QStringLiteral("取消")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageBox, RecordsTheMessageAndReturnsTheButtonAnswered)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answer(2);
    const QString text = QStringLiteral("备份完成!\r\n文件：backup\\rozovu.db");

    // The answer 2 was queued above. The last argument is only the default button, which is why
    // the recorded request is checked for it separately.
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), text, MessageIcon::StopSign, MessageButtons::YesNo, 2), 2);

    ASSERT_EQ(answerer.messages().size(), 1u);
    const rt::DialogRequest& shown = answerer.messages().front();
    EXPECT_EQ(shown.title, QStringLiteral("提示"));
    EXPECT_EQ(shown.text, text);
    EXPECT_EQ(shown.icon, MessageIcon::StopSign);
    EXPECT_EQ(shown.buttons, MessageButtons::YesNo);
    EXPECT_EQ(shown.defaultButton, 2);
}

TEST(MessageBox, DefaultsToInformationOkAndShowsNoIconAsInformation)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answer(1).answer(1);

    rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据已保存成功!"));
    rt::messageBox(QStringLiteral("提示"), QStringLiteral("无图标"), MessageIcon::None);

    ASSERT_EQ(answerer.messages().size(), 2u);
    for (const rt::DialogRequest& shown : answerer.messages()) {
        // MessageIcon::None from the second call is recorded as Information too, so one loop can
        // check both requests.
        EXPECT_EQ(shown.icon, MessageIcon::Information);
        EXPECT_EQ(shown.buttons, MessageButtons::OK);
        EXPECT_EQ(shown.defaultButton, 1);
    }
}

TEST(MessageBox, DefaultButtonOutsideTheButtonsBecomesTheFirst)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answer(1).answer(1);

    // Yes/No has buttons 1 and 2, so 3 lies just above the range and 0 just below it. Both are
    // replaced before the request reaches the answerer.
    rt::messageBox(QStringLiteral("确认？"), QStringLiteral("是否删除?"), MessageIcon::Question, MessageButtons::YesNo, 3);
    rt::messageBox(QStringLiteral("确认？"), QStringLiteral("是否删除?"), MessageIcon::Question, MessageButtons::YesNo, 0);

    EXPECT_EQ(answerer.messages().at(0).defaultButton, 1);
    EXPECT_EQ(answerer.messages().at(1).defaultButton, 1);
}

TEST(DialogAnswerer, AMessageWithNoAnswerReadyFailsAndGetsItsDefault)
{
    rt::testing::DialogAnswerer answerer;
    int pressed = 0;
    // The default is 2 and not 1, so the result shows that the default was used and not simply the
    // first button. The message is still recorded.
    EXPECT_NONFATAL_FAILURE(pressed = rt::messageBox(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，是否保存?"),
                                                     MessageIcon::Question, MessageButtons::YesNoCancel, 2),
                            "no answer was ready for message box \"保存数据？\"");
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(answerer.messages().size(), 1u);
}

TEST(DialogAnswerer, AnAnswerLeftUnusedFailsTheTest)
{
    // The answerer lives inside the macro's block because its destructor reports the unused
    // answer, and that has to happen while failures are being caught.
    EXPECT_NONFATAL_FAILURE({
        rt::testing::DialogAnswerer answerer;
        answerer.answer(1);
    }, "never came: button 1");
}

TEST(DialogAnswerer, AButtonThatTheMessageDoesNotHaveFails)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answer(3);
    // The queued 3 is checked against the buttons of this message: Yes/No ends at 2.
    EXPECT_NONFATAL_FAILURE(rt::messageBox(QStringLiteral("提示"), QStringLiteral("?"), MessageIcon::Question,
                                           MessageButtons::YesNo),
                            "button 3 does not exist");
}

TEST(DialogAnswerer, APathQueuedForAMessageIsAMismatch)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answerPath(QStringLiteral("/tmp/a.txt"));
    EXPECT_NONFATAL_FAILURE(rt::messageBox(QStringLiteral("提示"), QStringLiteral("文本")), "the next queued answer is for a file");
    // The path stays queued for the dialog it was meant for.
    EXPECT_EQ(rt::chooseFolder(QStringLiteral("目录")), QStringLiteral("/tmp/a.txt"));
}

TEST(DialogAnswerer, AcknowledgesOkMessagesWhenToldButStillAsksForQuestions)
{
    rt::testing::DialogAnswerer answerer;
    answerer.acknowledgeOkMessages();
    answerer.answer(2);

    // Answered with 1 automatically and without touching the queue, so the queued 2 is still there
    // for the question that follows.
    EXPECT_EQ(rt::messageBox(QStringLiteral("请注意:"), QStringLiteral("数据已保存成功!")), 1);
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("是否打印?"), MessageIcon::Question, MessageButtons::YesNo), 2);
    EXPECT_EQ(answerer.messageTexts(), QStringList({QStringLiteral("数据已保存成功!"), QStringLiteral("是否打印?")}));
}

TEST(DialogAnswerer, CallbackAnswersWhatTheQueueDoesNot)
{
    rt::testing::DialogAnswerer answerer;
    answerer.answer(1);
    answerer.answerWith([](const rt::DialogRequest& request) {
        return rt::DialogReply{request.text.contains(QStringLiteral("删除")) ? 2 : 1, {}};
    });

    // The callback would give 2 for this text, so a result of 1 proves that the queue is used
    // first. The same question gets 2 once the queue is empty.
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("删除?"), MessageIcon::Question, MessageButtons::YesNo), 1);
    EXPECT_EQ(rt::messageBox(QStringLiteral("提示"), QStringLiteral("删除?"), MessageIcon::Question, MessageButtons::YesNo), 2);
}

TEST(DialogAnswerer, CountsBeeps)
{
    rt::testing::DialogAnswerer answerer;
    rt::beep();
    rt::beep();
    EXPECT_EQ(answerer.beeps(), 2);
}

TEST(DialogAnswerer, ScopesNestAndRestoreTheOuterAnswerer)
{
    rt::testing::DialogAnswerer outer;
    outer.answer(2);
    {
        rt::testing::DialogAnswerer inner;
        inner.answer(1);
        // While inner exists it takes the dialogs, so outer neither uses its queued 2 nor records
        // this message. Leaving the block makes outer the receiver again.
        EXPECT_EQ(rt::messageBox(QStringLiteral("内"), QStringLiteral("a"), MessageIcon::Question, MessageButtons::YesNo), 1);
    }
    EXPECT_EQ(rt::messageBox(QStringLiteral("外"), QStringLiteral("b"), MessageIcon::Question, MessageButtons::YesNo), 2);
    EXPECT_EQ(outer.messages().size(), 1u);
}

} // namespace
