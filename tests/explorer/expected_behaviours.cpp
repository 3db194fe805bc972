#include "expected_behaviours.h"

namespace explorer {

namespace {

// A window, and a text its finding contains: what the window does by design, as it is meant to.
struct Expected {
    const char* className;   // "*" for every window
    const char16_t* finding;
    const char16_t* also = nullptr;   // a second text it contains too
};

const Expected kExpected[] = {
    // The backup windows put what the folder browser returns into the path, also nothing when
    // it is cancelled.
    {"w_sjbf", u"click cb_3 \"...\" dropped"},
    {"w_sjbf_tc", u"click cb_3 \"...\" dropped"},
    // The price inquiries' 检索 writes the six figure fields, whatever they held.
    {"w_xjxt", u"(cb_1 \"检索(F)\") dropped"},
    {"w_xjxt", u"click cb_1 \"检索(F)\" dropped"},
    {"w_xjxt_jh", u"(cb_1 \"检索(F)\") dropped"},
    {"w_xjxt_jh", u"click cb_1 \"检索(F)\" dropped"},
    // The entry dialogs opened for one record leave by 退出 without writing what was typed.
    {"w_khxxlr_sel", u"\"退出[W]\") closed the window and dropped"},
    {"w_khxxlr_sel", u"\"退出[W]\" closed the window and dropped"},
    {"w_spxxlr_sel", u"\"退出[W]\") closed the window and dropped"},
    {"w_spxxlr_sel", u"\"退出[W]\" closed the window and dropped"},
    {"w_shfwlr", u"\"退出[W]\") closed the window and dropped"},
    {"w_shfwlr", u"\"退出[W]\" closed the window and dropped"},
    // The material issue view never asks at its closing: what was typed in its lines goes with it.
    {"w_ylly_v", u"\"退出[W]\" closed the window and dropped"},
    {"w_ylly_v", u"\"退出[W]\") closed the window and dropped"},
    // So does the stock count view.
    {"w_ysd_cktz_v", u"\"退出[W]\" closed the window and dropped"},
    {"w_ysd_cktz_v", u"\"退出[W]\") closed the window and dropped"},
    // The service record dialog's close box leaves it without writing, as its 退出 does.
    {"w_shfwlr", u"the close box closed the window and dropped"},
    // The transfer view, the cement quota report and the sales profit report close without a
    // question: what was typed in their lists and not saved goes with them.
    {"w_ckdb_pl_v", u"closed the window and dropped"},
    {"w_snzbzyb", u"closed the window and dropped"},
    {"w_xslr", u"closed the window and dropped"},
    // The sales profit report's 检索 reads the list again: cost edits not saved are gone.
    {"w_xslr", u"(cb_1 \"检索[F]\") dropped"},
    {"w_xslr", u"click cb_1 \"检索[F]\" dropped"},
    // The filter dialog's 删除 deletes the current row without a question, its typed value with it.
    {"w_filter", u"cb_del \"删除\" dropped"},
    // Its 确定 hands what its rows hold to the caller's list as a filter: nothing of it is stored.
    {"w_filter", u"cb_ok \"确定\" closed the window and dropped"},
    {"w_filter", u"cb_ok \"确定\") closed the window and dropped"},
    // The stock query's 移动单价调整 reads the cost price panel again: cost edits not saved are gone.
    {"w_cx_cpkc", u"cb_3 \"移动单价调整\" dropped"},
    // The expense subjects windows ask at their closing about the subjects only: what was typed
    // in the categories and not saved goes with them.
    {"w_fykm", u"closed the window and dropped", u"typed in dw_2["},
    {"w_sel_fykm", u"closed the window and dropped", u"typed in dw_2["},
    // The previews' < and > step the scale typed in em_1 by 5: the typed value is taken, stepped.
    {"*", u"click cb_left \"<\" dropped"},
    {"*", u"click cb_right \">\" dropped"},
    // A window opens on its first tab stop, as its control list's tab order gives; where that
    // is a command, a key typed at once goes to the command and writes nothing.
    {"*", u"the window opens on its first tab stop, the command"},
};

} // namespace

bool isExpected(const QString& className, const QString& finding)
{
    for (const Expected& expected : kExpected) {
        const QString name = QString::fromLatin1(expected.className);
        const QString text = QString::fromUtf16(expected.finding);
        if (name.isEmpty() || text.isEmpty())
            continue;
        const bool also = !expected.also || finding.contains(QString::fromUtf16(expected.also));
        if ((name == u"*" || name.compare(className, Qt::CaseInsensitive) == 0) && finding.contains(text) && also)
            return true;
    }
    return false;
}

} // namespace explorer
