// Every window class's frame as the window declares it, one row a class: its kind, which of
// title bar, control menu, minimise box, maximise box and sizing border it has, and the buttons
// that Enter and Esc press. The runtime makes the window system's flags and hints from these
// (tests/runtime/ui/window_frame_test.cpp); a window without a default or cancel button leaves
// the key to the control that has the focus.
#include "logged_in_fixture.h"

#include "ui/window.h"
#include "ui/window_classes.h"

#include <QStringList>

#include <map>

namespace {

// A frame: the kind ("main", "popup", "response", "child", "frame"), then the words of what it
// has, among "title", "menu", "min", "max", "resize", then "enter:" its default button and "esc:" its
// cancel button where it has them.
struct FrameRow {
    // The class name is lowered before it becomes a key, so its case here does not matter. It is
    // read as Latin-1.
    const char* window;
    // Compared as one whole string with what declaredFrame builds, so the words must stand in that
    // method's order with single spaces between them. "response menu title" would not match a
    // window that has both, although it names the same parts.
    const char* frame;
};

// The order of the rows has no effect, as they are loaded into a map first. Registering a class
// calls for a row here, and removing one calls for its row to go. As an example, w_gsxx reads
// "popup title menu min esc:cb_2": a popup with a title bar, control menu and minimise box, no
// maximise box or sizing border, and a cancel button but no default button.
const FrameRow kFrames[] = {
    {"w_about", "response title menu enter:cb_ok esc:cb_ok"},
    {"w_addckdb", "response title"},
    {"w_addckdb_v", "response title enter:cb_2 esc:cb_2"},
    {"w_addcktz", "response title"},
    {"w_addcktz_v", "response title"},
    {"w_addfkd", "response title menu"},
    {"w_addfkd_qtfy", "response title"},
    {"w_addfkd_qtfy_v", "response title"},
    {"w_addfkd_v", "response title"},
    {"w_addqccpkc", "response title"},
    {"w_addskd", "response title"},
    {"w_addskd_qtfy", "response title"},
    {"w_addskd_qtfy_v", "response title"},
    {"w_addskd_v", "response title"},
    {"w_bjd", "popup title menu min max resize"},
    {"w_bjd_v", "popup title menu min max resize"},
    {"w_bmxx", "popup title menu min"},
    {"w_brelundsz", "popup title menu min"},
    {"w_brelundsz_sel", "response title menu"},
    {"w_btsz", "response title"},
    {"w_cd", "main title menu min max resize"},
    {"w_cgfk", "popup title menu min max resize"},
    {"w_cgfk_print", "popup title menu min"},
    {"w_ck", "popup title menu min"},
    {"w_ckdb", "popup title menu min max resize"},
    {"w_ckdb_pl", "popup title menu min max resize"},
    {"w_ckdb_pl_v", "popup title menu min max resize"},
    {"w_cktz", "popup title menu min max resize"},
    {"w_ckxxlr", "response title"},
    {"w_comm_preview", "response title menu esc:cb_1"},
    {"w_comm_search", "main title menu min max resize"},
    {"w_cpcf", "popup title menu min max resize"},
    {"w_cpcf_v", "popup title menu min max resize"},
    {"w_cpflhz", "main title menu min max resize"},
    {"w_cprk", "popup title menu min max resize"},
    {"w_cprk_v", "popup title menu min max resize"},
    {"w_cpzz", "popup title menu min max resize"},
    {"w_cpzz_v", "popup title menu min max resize"},
    {"w_cx_ckdb", "popup title menu min max resize"},
    {"w_cx_cktz", "popup title menu min max resize"},
    {"w_cx_cpkc", "popup title menu min max resize"},
    {"w_cx_cpkc_sl", "popup title menu min max resize"},
    {"w_cx_cprk", "popup title menu min max resize"},
    {"w_cx_fk", "popup title menu min max resize"},
    {"w_cx_fk_qtfy", "popup title menu min max resize"},
    {"w_cx_gysxx", "response title menu"},
    {"w_cx_jhd", "popup title menu min max resize"},
    {"w_cx_jhtj", "popup title menu min max resize"},
    {"w_cx_khxx", "response title menu"},
    {"w_cx_lyd", "popup title menu min max resize"},
    {"w_cx_qckc", "popup title menu min max resize"},
    {"w_cx_sk", "popup title menu min max resize"},
    {"w_cx_sk_qtfy", "popup title menu min max resize"},
    {"w_cx_wxd", "popup title menu min max resize"},
    {"w_cx_xjwl", "popup title menu min max resize"},
    {"w_cx_xs", "popup title menu min max resize"},
    {"w_cx_xshj", "popup title menu min max resize"},
    {"w_cxsj", "popup title menu min"},
    {"w_display_c", "child resize"},
    {"w_display_cw", "child resize"},
    {"w_display_j", "child resize"},
    {"w_display_jh", "child resize"},
    {"w_display_kc", "child resize"},
    {"w_display_wx", "child resize"},
    {"w_display_xs", "child resize"},
    {"w_display_xz", "child resize"},
    {"w_dqdj", "popup title menu min max resize"},
    {"w_fgsxx", "popup title menu min"},
    {"w_filter", "response title menu"},
    {"w_fkd", "popup title menu min max resize"},
    {"w_fkd_qtfy", "popup title menu min max resize"},
    {"w_fykm", "popup title menu min"},
    {"w_fykmlr", "response title"},
    {"w_fzxxsz", "popup title menu min"},
    {"w_gsxx", "popup title menu min esc:cb_2"},
    {"w_gysxx", "popup title menu min"},
    {"w_gysxxlr", "response title"},
    {"w_htxx", "popup title menu min max resize"},
    {"w_htxxlr", "response title"},
    {"w_jh_th", "popup title menu min max resize"},
    {"w_jhrb", "popup title menu min max resize"},
    {"w_jhsptj", "popup title menu min max resize"},
    {"w_jhtj", "popup title menu min max resize"},
    {"w_jylc", "popup title menu min max resize"},
    {"w_jzh_progress", "popup title"},
    {"w_kcbb", "popup title menu min max resize"},
    {"w_kcbb_flhz", "popup title menu min max resize"},
    {"w_kcbj", "popup title menu min max resize"},
    {"w_khxx", "popup title menu min max resize"},
    {"w_khxxlr", "response title"},
    {"w_khxxlr_sel", "response title"},
    {"w_ksfz", "response title menu enter:cb_1"},
    {"w_lcondition", "response title menu"},
    {"w_login", "response"},
    {"w_main", "frame title menu min max resize"},
    {"w_main2", "frame title menu min max resize"},
    {"w_message", "popup menu min max"},
    {"w_password", "response title menu esc:cb_cancel"},
    {"w_preview", "response title menu resize esc:cb_1"},
    {"w_preview_dj", "response title menu resize esc:cb_1"},
    {"w_preview_selcol", "response title menu resize esc:cb_1"},
    {"w_qccpkc", "popup title menu min max resize"},
    {"w_qcyhzh", "popup title menu min"},
    {"w_qcyhzhlr", "response title"},
    {"w_qcysk", "popup title menu min"},
    {"w_qcysklr", "response title"},
    {"w_report_dejg", "main title menu min max resize"},
    {"w_report_scbb", "response title menu"},
    {"w_right_manager", "popup title menu min"},
    {"w_rsgl_lr", "response title"},
    {"w_rsgl_lr_temp", "popup title menu min max resize"},
    {"w_sctb", "main title menu min max resize"},
    {"w_sel_bjd", "response title enter:cb_1"},
    {"w_sel_ckd", "response enter:cb_1"},
    {"w_sel_ckdb", "response title enter:cb_1"},
    {"w_sel_ckxx", "response title enter:cb_1"},
    {"w_sel_cpcf", "response title enter:cb_1"},
    {"w_sel_cprkd", "response title enter:cb_1"},
    {"w_sel_cpxx", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_1", "response title menu enter:cb_1"},
    {"w_sel_cpxx_bjd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_ckdb", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_cpcf", "response title enter:cb_1"},
    {"w_sel_cpxx_cpcf_1", "response title enter:cb_1"},
    {"w_sel_cpxx_cprkd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_kcpd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_lyd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_qckc", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_tc", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_th", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_wxd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_xsd", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_xsd_th", "response title menu enter:cb_1"},
    {"w_sel_cpxx_xshj", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpxx_xshj_1", "response title menu enter:cb_1 esc:cb_2"},
    {"w_sel_cpzz", "response title enter:cb_1"},
    {"w_sel_fykm", "popup title menu min"},
    {"w_sel_hj", "response title enter:cb_1"},
    {"w_sel_khxx", "response title enter:cb_1"},
    {"w_sel_lyd", "response title enter:cb_1"},
    {"w_sel_splbsz", "response title menu"},
    {"w_sel_tc", "response title enter:cb_1"},
    {"w_sel_wxd", "response title enter:cb_1"},
    {"w_sel_xsd", "response title enter:cb_1"},
    {"w_sel_xsd_skd", "response title enter:cb_1"},
    {"w_sel_xsd_th", "response title enter:cb_1"},
    {"w_sel_ylxx", "response enter:cb_1"},
    {"w_sel_ysd", "response title enter:cb_1"},
    {"w_sel_ysd_cktz", "response title enter:cb_1"},
    {"w_sel_ysd_fkd", "response title enter:cb_1"},
    {"w_sel_ysd_qckc", "response title enter:cb_1"},
    {"w_sel_ysd_th", "response title enter:cb_1"},
    {"w_sel_zgd", "response enter:cb_1"},
    {"w_sfcbb", "popup title menu min max resize"},
    {"w_sfcmx", "response title menu"},
    {"w_sfcmx_v", "popup title menu min max resize"},
    {"w_shfw", "popup title menu min max resize"},
    {"w_shfwlr", "response title menu"},
    {"w_sjbf", "response title menu"},
    {"w_sjbf_tc", "response title menu"},
    {"w_sjch_cx", "popup title menu min max resize"},
    {"w_sjcsh", "response title menu esc:cb_2"},
    {"w_sjdr_ckdb", "response title menu"},
    {"w_sjdr_lyd", "response title menu"},
    {"w_sjdr_qckc", "response title menu"},
    {"w_sjdr_xsd", "response title menu"},
    {"w_sjdr_xsd_th", "response title menu"},
    {"w_sjdr_ysd", "response title menu"},
    {"w_skd", "popup title menu min max resize"},
    {"w_skd_qtfy", "popup title menu min max resize"},
    {"w_skjsmxb", "popup title menu min max resize"},
    {"w_sle_gongyin", "response enter:cb_1"},
    {"w_sntdyb", "popup title menu min max resize"},
    {"w_snzbzyb", "main title menu min max resize"},
    {"w_sort", "response title menu"},
    {"w_splbsz", "popup title menu min"},
    {"w_splbsz_sel", "response title menu"},
    {"w_spxx", "popup title menu min max resize"},
    {"w_spxxlr", "response title"},
    {"w_spxxlr_sel", "response title"},
    {"w_sys_log", "popup title menu min"},
    {"w_test", "main title menu min max resize"},
    {"w_wait", "popup menu min max"},
    {"w_welc", "popup menu min max"},
    {"w_welc1", "popup menu min max"},
    {"w_wxd", "popup title menu min max resize"},
    {"w_wxd_v", "popup title menu min max resize"},
    {"w_xhqd", "popup title menu min max resize"},
    {"w_xjlsz", "popup title menu min max resize"},
    {"w_xjxt", "popup title menu min max resize"},
    {"w_xjxt_jh", "popup title menu min max resize"},
    {"w_xsd", "popup title menu min max resize"},
    {"w_xsd_th", "popup title menu min max resize"},
    {"w_xsd_v", "popup title menu min max resize"},
    {"w_xshj", "popup title menu min max resize"},
    {"w_xslr", "popup title menu min max resize"},
    {"w_xslr1", "popup title menu min max resize"},
    {"w_xsph", "popup title menu min max resize"},
    {"w_xsrb", "popup title menu min max resize"},
    {"w_xssk", "popup title menu min max resize"},
    {"w_xssptj", "popup title menu min max resize"},
    {"w_xstb", "main title menu min max resize"},
    {"w_xstz_preview", "response title menu esc:cb_1"},
    {"w_xszjrb", "popup title menu min max resize"},
    {"w_xybj", "popup title menu min max resize"},
    {"w_yfkbb", "popup title menu min max resize"},
    {"w_yfkbb_ysk", "popup title menu min max resize"},
    {"w_yhzh", "popup title menu min"},
    {"w_yhzhlr", "response title"},
    {"w_yhzhzjbb", "popup title menu min max resize"},
    {"w_ylck", "main title menu min max resize"},
    {"w_yldj", "main title menu min max resize"},
    {"w_ylfl", "main title menu min max resize"},
    {"w_ylkc", "popup title menu min max resize"},
    {"w_ylly", "popup title menu min max resize"},
    {"w_ylly_v", "popup title menu min max resize"},
    {"w_ylxx", "popup title menu min"},
    {"w_ylxxlr", "response title"},
    {"w_ysd", "popup title menu min max resize"},
    {"w_ysd_cktz", "popup title menu min max resize"},
    {"w_ysd_cktz_v", "popup title menu min max resize"},
    {"w_ysd_qckc", "popup title menu min max resize"},
    {"w_ysd_v", "popup title menu min max resize"},
    {"w_yskbb", "popup title menu min max resize"},
    {"w_ywyxx", "popup title menu min"},
    {"w_ywyxxlr", "response title"},
    {"w_ywyyj", "popup title menu min max resize"},
};

// Gives the first word of a frame. The words must be spelled as in the rows of kFrames, since they
// are compared as text.
QString kindWord(rt::WindowKind kind)
{
    // There is no default branch, so a compiler that checks switches over enumerations can point
    // out a kind added without a word here.
    switch (kind) {
    case rt::WindowKind::Main: return QStringLiteral("main");
    case rt::WindowKind::Popup: return QStringLiteral("popup");
    case rt::WindowKind::Response: return QStringLiteral("response");
    case rt::WindowKind::Child: return QStringLiteral("child");
    case rt::WindowKind::Frame: return QStringLiteral("frame");
    }
    // Reached only for a value outside the cases above. The frame text then starts with an empty
    // word, for example " title menu", which equals no row, so the window shows up as differing.
    return {};
}

// Puts a window's declarations into the same wording as the table, so that one string comparison
// checks them all and a mismatch can be printed as a ready row. It only asks the window object and
// needs no shown widget.
QString declaredFrame(const rt::Window& window)
{
    // The kind is written unconditionally, so a window with nothing else still gives one word;
    // w_login is just "response".
    QStringList words{kindWord(window.kind())};
    // The order of these tests is the order of the words in the table. Moving one would make every
    // row that holds both of the swapped words fail.
    if (window.hasTitleBar())
        words << QStringLiteral("title");
    // Asked separately from the title bar because neither implies the other: w_message has a menu
    // and no title, w_jzh_progress a title and no menu.
    if (window.hasControlMenu())
        words << QStringLiteral("menu");
    if (window.hasMinimizeBox())
        words << QStringLiteral("min");
    // Also independent of the minimise box: w_bmxx has "min" without "max".
    if (window.hasMaximizeBox())
        words << QStringLiteral("max");
    if (window.isResizable())
        words << QStringLiteral("resize");
    // An empty name means the window has no default button. The whole word is then left out,
    // rather than a bare "enter:" being written.
    if (!window.defaultButton().isEmpty())
        words << QStringLiteral("enter:") + window.defaultButton();
    // Tested apart from the default button, since one button may serve both keys: w_about gives
    // "enter:cb_ok esc:cb_ok", while w_preview has only "esc:cb_1".
    if (!window.cancelButton().isEmpty())
        words << QStringLiteral("esc:") + window.cancelButton();
    return words.join(u' ');
}

// Adds nothing to the logged-in fixture but a suite name of its own for the test below.
class WindowFrames : public app_tests::LoggedInOnANewDatabase {};

// Checks both directions in one pass over the registered classes. Each class looks up its row,
// compares it and takes it out of the map, so whatever is left at the end is a row without a
// class.
TEST_F(WindowFrames, EveryClassDeclaresTheFrameOfItsTable)
{
    // Lower-cased class name to frame text. The map is a working copy that the loop below empties,
    // and being sorted it reports leftover rows by name.
    std::map<QString, QString> table;
    for (const FrameRow& row : kFrames)
        EXPECT_TRUE(table.emplace(QString::fromLatin1(row.window).toLower(), QString::fromLatin1(row.frame)).second)
            << row.window << " stands twice";

    // Mismatches are gathered instead of failing inside the loop, so a change that touches many
    // windows is shown as one list.
    QStringList differing;
    const QStringList names = rt::windowClasses().names();
    // Guards against a registry that was filled only in part: 200 names or fewer end the test
    // here, before the loop. Without it, an empty registry would skip the comparison and show up
    // only as a long list of unregistered rows.
    ASSERT_GT(names.size(), 200);
    for (const QString& name : names) {
        // Each window is created by name but not opened by this test, and it is destroyed at the
        // end of its turn, so the instances made here do not pile up.
        const std::unique_ptr<rt::Window> window = rt::windowClasses().create(name);
        // A null window has to stop the test, because the next line dereferences the pointer.
        ASSERT_TRUE(window) << name.toStdString();
        const QString declared = declaredFrame(*window);
        // Lowered in the same way as the keys, otherwise a class registered with capitals would
        // miss its row.
        const auto row = table.find(name.toLower());
        // The end test must come first, since an end iterator may not be dereferenced. A class
        // without a row and a class with a different frame are both noted, in the form of a table
        // row with the frame the window really declares. For w_login with a title bar added, the
        // line would read {"w_login", "response title"}, including the closing comma.
        if (row == table.end() || row->second != declared)
            differing << QStringLiteral("{\"%1\", \"%2\"},").arg(name, declared);
        // The row goes whether or not it matched. Leaving a differing row in the map would report
        // the same class a second time, wrongly, as not registered. The iterator is invalid after
        // the erase, so this has to be its last use in the turn.
        if (row != table.end())
            table.erase(row);
    }
    // Prints the collected rows one to a line. The text before them is only written when the list
    // is not empty.
    EXPECT_TRUE(differing.isEmpty()) << "declared otherwise than the table:\n"
                                     << differing.join(u'\n').toStdString();
    // What remains are rows whose class name the registry did not list, such as a misspelt one.
    // Each gets a failure of its own, and none of them ends the loop.
    for (const auto& [name, frame] : table)
        ADD_FAILURE() << name.toStdString() << " is in the table and not registered";
}

} // namespace
