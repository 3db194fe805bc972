#include "w_password.h"

#include "common/globals/app_globals.h"
#include "common/rights/hash_password.h"
#include "common/rights/password_matches.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "db/transaction_guard.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

namespace common {

namespace {

using namespace rt::widgets;

const QString kAttention = QStringLiteral("请注意:");
constexpr int kNewPasswordLimit = 10;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The stored password of the operator's row; a row that cannot be read counts as the
// empty password.
QString storedPassword(const QString& name)
{
    rt::Value stored;
    const rt::SqlStatus read = rt::sqlca().selectInto(u"SELECT password FROM password WHERE xm = :xm LIMIT 1",
                                                      {{QStringLiteral("xm"), name}}, {&stored});
    return read.ok() && !stored.isNull() ? stored.toString() : QString();
}

} // namespace

w_password::w_password()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("修改用户口令"));
    setSize(1600, 900);

    rt::ControlBuilder build(*this);
    gb_title = build.add(new GroupBox(QStringLiteral("gb_title"), QStringLiteral("登录密码修改"), {50, 30, 1500, 640}));
    struct Row {
        const char* label;
        const char* labelText;
        const char* edit;
        int y;
    };
    const Row rows[] = {{"st_1", "用户代码：", "sle_user_code", 110},
                        {"st_5", "原 密 码：", "sle_1", 240},
                        {"st_3", "新 密 码：", "sle_password1", 370},
                        {"st_4", "确认密码：", "sle_password2", 500}};
    SingleLineEdit* edits[4] = {};
    int tab = 10;
    for (int index = 0; index < 4; ++index) {
        const Row& row = rows[index];
        build.add(new StaticText(QString::fromLatin1(row.label), QString::fromUtf8(row.labelText),
                                 {150, row.y + 10, 380, 80}));
        edits[index] = build.add(new SingleLineEdit(QString::fromLatin1(row.edit), {560, row.y, 860, 92}),
                                 index == 0 ? 0 : tab);
        if (index > 0) {
            edits[index]->setPassword(true);
            tab += 10;
        }
    }
    sle_user_code = edits[0];
    sle_1 = edits[1];
    sle_password1 = edits[2];
    sle_password2 = edits[3];
    sle_user_code->setEnabled(false);
    sle_password1->setLimit(kNewPasswordLimit);
    sle_password2->setLimit(kNewPasswordLimit);

    cb_cond = build.add(new CommandButton(QStringLiteral("cb_cond"), QStringLiteral("确认(&C)"), {500, 720, 380, 110}), 40);
    cb_cancel = build.add(new CommandButton(QStringLiteral("cb_cancel"), QStringLiteral("取消(&W)"), {1000, 720, 380, 110}), 50);
    cb_cancel->setCancelButton(true);

    on("cb_cond", "clicked", [this] { cb_cond_clicked(); });
    on("cb_cancel", "clicked", [this] { rt::close(this); });
    // Enter walks from the old password through the new ones to the confirm button, whose
    // own Enter confirms.
    const std::pair<SingleLineEdit*, QWidget*> steps[] = {
        {sle_1, sle_password1}, {sle_password1, sle_password2}, {sle_password2, cb_cond}};
    for (const auto& [from, to] : steps)
        connect(from, &SingleLineEdit::keyPressed, this, [to](int key, Qt::KeyboardModifiers) {
            if (isEnter(key))
                to->setFocus();
        });
}

long w_password::open()
{
    centreOnScreen(*this);
    sle_user_code->setText(globals().uname);
    return 0;
}

void w_password::cb_cond_clicked()
{
    const QString name = globals().uname;
    if (!passwordMatches(sle_1->text(), storedPassword(name))) {
        rt::messageBox(kAttention, QStringLiteral("原口令错误,请修改!"));
        return;
    }
    if (sle_password1->text() != sle_password2->text()) {
        rt::messageBox(kAttention, QStringLiteral("用户口令与确认口令不一致,请修改!"));
        return;
    }
    if (sle_user_code->text().trimmed().isEmpty())
        return;
    if (!storeNewPassword(sle_password1->text())) {
        rt::messageBox(kAttention, QStringLiteral("密码修改失败,请重试!"), rt::MessageIcon::StopSign);
        return;
    }
    rt::messageBox(QStringLiteral("提示:"), QStringLiteral("密码已成功修改!"));
    rt::close(this);
}

bool w_password::storeNewPassword(const QString& typed)
{
    const QString hash = hashPassword(typed);
    if (hash.isNull())
        return false;
    rt::Transaction& sqlca = rt::sqlca();
    rt::TransactionGuard work(sqlca);
    const rt::SqlStatus written = sqlca.execute(u"UPDATE password SET password = :hash WHERE xm = :xm",
                                                {{QStringLiteral("hash"), hash}, {QStringLiteral("xm"), globals().uname}});
    // A row that no longer exists is no change.
    return written.ok() && work.commit();
}

} // namespace common
