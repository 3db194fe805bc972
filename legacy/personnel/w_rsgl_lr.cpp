#include "w_rsgl_lr.h"

#include "personnel_photo.h"

#include "common/functions/f_insert.h"
#include "common/functions/gf_open_pic.h"
#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/picture_control.h"
#include "widgets/picture_library.h"
#include "widgets/static_text.h"
#include "widgets/tab_control.h"

#include <QIcon>
#include <QTabBar>

#include <any>
#include <utility>

namespace legacy {

namespace {

struct Page {
    const char* name;
    const char* caption;
    const char* list;
    const char* definition;
    // The sortable list control moves on with Enter; the pages of text boxes keep a plain list,
    // where Enter stays in the box.
    bool sortable;
};

const std::array<Page, 6> kPages{{
    {"tabpage_1", "  基本情况  ", "dw_1", "d_rsgl_jbqk", true},
    {"tabpage_2", "  附加情况  ", "dw_2", "d_rsgl_fjqk", true},
    {"tabpage_3", " 个人简历及家庭情况", "dw_3", "d_rsgl_jl", false},
    {"tabpage_4", " 联系信息 ", "dw_4", "d_rsgl_lxxx", true},
    {"tabpage_5", " 工资及考核 ", "dw_5", "d_rsgl_gz", false},
    {"tabpage_6", " 社会保险及备注 ", "dw_6", "d_rsgl_sb", false},
}};

// The looked-up columns of the first page and the fzxx list each takes its names from.
const std::array<std::pair<const char16_t*, int>, 4> kLookedUp{{{u"whcd", 4}, {u"bm", 9}, {u"zw", 10}, {u"cszy", 12}}};

const QString kPlaceholder = QStringLiteral(".\\pic.bmp");
const QString kBox = QStringLiteral("提示框");
const QString kNotice = QStringLiteral("w_message");

void closeNotice()
{
    if (rt::Window* notice = rt::findWindow(kNotice))
        rt::close(notice);
}

} // namespace

w_rsgl_lr::w_rsgl_lr()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("人事信息录入"));
    setControlMenu(false);
    setMaximizeBox(false);
    setResizable(false);
    setSize(3520, 2060);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& rect, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect),
                             tabOrder);
        cb->setFont(bold);
        return cb;
    };
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("姓名："), {46, 160, 220, 64}), 0);
    st_1->setFont(bold);
    cb_b = button("cb_b", ">|", {430, 32, 128, 96}, 40);
    cb_n = button("cb_n", ">", {302, 32, 128, 96}, 30);
    cb_p = button("cb_p", "<", {174, 32, 128, 96}, 20);
    cb_f = button("cb_f", "|<", {46, 32, 128, 96}, 10);
    cb_qx = button("cb_qx", "取消[&C]", {2710, 32, 338, 96}, 70);
    cb_xg = button("cb_xg", "修改[&X]", {2034, 32, 338, 96}, 50);
    cb_tc = button("cb_tc", "退出[&E]", {3048, 32, 338, 96}, 80);
    cb_bc = button("cb_bc", "保存[&S]", {2372, 32, 338, 96}, 60);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), {73, 284, 3264, 1556}), 90);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {23, 236, 3466, 1788}), 0);
    st_xm = build.add(new rt::widgets::StaticText(QStringLiteral("st_xm"), QString(), {270, 160, 800, 64}), 0);
    st_xm->setFont(bold);

    for (size_t i = 0; i < kPages.size(); ++i) {
        const Page& page = kPages[i];
        QWidget* added = tab_1->addPage(QString::fromLatin1(page.name), QString::fromUtf8(page.caption),
                                        [this, i](QWidget& shown) { setUpPage(int(i), shown); });
        rt::widgets::applyAreaBackColor(*added, rt::widgets::colors::kButtonFace);
    }
    tab_1->setTabIcon(0, QIcon(rt::pictures::load(u"INST.ico", QSize(16, 16))));
    // The selected tab's text is bold; a pressed tab takes the focus.
    tab_1->setStyleSheet(QStringLiteral("QTabBar::tab:selected { font-weight: bold; }"));
    tab_1->tabBar()->setFocusPolicy(Qt::StrongFocus);

    on("cb_f", "clicked", [this] { step(1); });
    on("cb_p", "clicked", [this] { step(lists[0]->getRow() - 1); });
    on("cb_n", "clicked", [this] { step(lists[0]->getRow() + 1); });
    on("cb_b", "clicked", [this] { step(lists[0]->store()->rowCount()); });
    on("cb_xg", "clicked", [this] {
        wf_disable();
        setReadOnly(false);
    });
    on("cb_qx", "clicked", [this] { cancelEdit(); });
    on("cb_bc", "clicked", [this] { save(); });
    on("cb_tc", "clicked", [this] { leave(); });
}

long w_rsgl_lr::open()
{
    common::centreOnScreen(*this);
    st_add = common::openingRequest();
    return 0;
}

void w_rsgl_lr::setUpPage(int index, QWidget& shown)
{
    const Page& page = kPages[size_t(index)];
    const QString name = QString::fromLatin1(page.list);
    rt::ControlBuilder onPage(&shown);
    // Every list covers its page; the photo stands in front of the first.
    const rt::UnitRect rect{23, 28, 3177, 1292};
    rt::list::ListControl* list
        = onPage.add(page.sortable ? new common::uo_dwsort(name, rect) : new rt::list::ListControl(name, rect), 10);
    list->setDataObject(rt::list::programDefinitions(), QString::fromLatin1(page.definition));
    lists[size_t(index)] = list;
    on(name, QStringLiteral("itemchanged"), [this, index] { return itemchanged(index); });
    // A refused name goes back to the stored one without a second message. Any other refusal
    // keeps the list's own answer (-1 adds nothing): the sortable lists drop an emptied date or
    // number without a word.
    if (index == 0) {
        on(name, QStringLiteral("itemerror"), [this] { return std::exchange(m_refusedName, false) ? 3L : -1L; });
    }
    // The record moves only by the record buttons, never by the arrow keys of a list.
    on(name, QStringLiteral("rowfocuschanging"), [this] { return m_moving ? 0L : 1L; });
    if (index == 0) {
        const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
        auto* caption = onPage.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("相片"),
                                                               {2469, 60, 457, 52}), 0);
        caption->setFont(bold);
        p_1 = onPage.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), kPlaceholder, {2469, 128, 485, 528}));
        p_1->setBorder(true);
        cb_1 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("选图"),
                                                         {2418, 672, 274, 104}), 30);
        cb_2 = onPage.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("删除"),
                                                         {2711, 672, 274, 104}), 40);
        on("cb_1", "clicked", [this] { choosePhoto(); });
        on("cb_2", "clicked", [this] { deletePhoto(); });
        setUpRecords();
    } else {
        // A page shown later joins the rows of dw_1 on the record shown, in the window's state.
        lists[0]->store()->shareData(*list->store());
        standOn(size_t(index), lists[0]->getRow());
        list->setReadOnly(cb_xg->isEnabled());
    }
}

void w_rsgl_lr::setUpRecords()
{
    rt::list::ListStore& rows = *lists[0]->store();
    lists[0]->setTransaction(&rt::sqlca());
    if (st_add.lx == 1) {
        setTitle(QStringLiteral("增加记录"));
        standOn(0, rows.insertRow(0));
        st_xm->setText(QString());
        for (QWidget* control : std::initializer_list<QWidget*>{cb_f, cb_p, cb_n, cb_b, cb_qx, cb_xg})
            control->setEnabled(false);
        lists[0]->setFocus();
    } else if (st_add.lx == 2) {
        setTitle(QStringLiteral("修改记录"));
        rows.retrieve();
        id = st_add.id;
        showRow(rows.find(QStringLiteral("id = %1").arg(st_add.id), 1, rows.rowCount()));
        setReadOnly(true);
        wf_enable();
        lists[0]->setFocus();
    }
}

std::optional<QByteArray> w_rsgl_lr::f_get_pic(long long l_id)
{
    lb_image = readPersonnelPhoto(l_id);
    return lb_image;
}

void w_rsgl_lr::wf_enable()
{
    for (QWidget* control : std::initializer_list<QWidget*>{cb_f, cb_p, cb_n, cb_b, cb_xg})
        control->setEnabled(true);
    for (QWidget* control : std::initializer_list<QWidget*>{cb_bc, cb_qx, cb_1, cb_2})
        control->setEnabled(false);
}

void w_rsgl_lr::wf_disable()
{
    for (QWidget* control : std::initializer_list<QWidget*>{cb_f, cb_p, cb_n, cb_b, cb_xg})
        control->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{cb_bc, cb_qx, cb_1, cb_2})
        control->setEnabled(true);
}

void w_rsgl_lr::setReadOnly(bool readOnly)
{
    for (rt::list::ListControl* list : shownLists())
        list->setReadOnly(readOnly);
}

std::vector<rt::list::ListControl*> w_rsgl_lr::shownLists() const
{
    std::vector<rt::list::ListControl*> shown;
    for (rt::list::ListControl* list : lists)
        if (list)
            shown.push_back(list);
    return shown;
}

void w_rsgl_lr::showRow(int row)
{
    rt::list::ListStore& rows = *lists[0]->store();
    if (row < 1 || row > rows.rowCount())
        return;
    for (size_t page = 0; page < lists.size(); ++page)
        if (lists[page])
            standOn(page, row);
    st_xm->setText(rows.item(row, u"xm").toString());
    id = rows.item(row, u"id").toString().toLongLong();
    f_get_pic(id);
    showPhoto();
}

void w_rsgl_lr::standOn(size_t page, int row)
{
    rt::list::ListControl& list = *lists[page];
    const int rows = list.store()->rowCount();
    if (row < 1 || row > rows)
        return;
    // The pages' forms are one record each, their bands no taller than the list: the other rows
    // are drawn 0 high, so that no field of another record stands beside this one and no scroll
    // bar leads to one. Rows read again (取消) come back at the band's height.
    if (m_bandPixels[page] == 0)
        m_bandPixels[page] = list.detailHeight(row);
    // The rows are in range and every page is a form: neither call is refused.
    (void)list.setDetailHeight(1, rows, 0);
    (void)list.setDetailHeight(row, row, m_bandPixels[page]);
    m_moving = true;
    (void)list.scrollToRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
    m_moving = false;
}

void w_rsgl_lr::step(int target)
{
    const int row = lists[0]->getRow();
    if (target == row || target < 1 || target > lists[0]->store()->rowCount())
        return;
    showRow(target);
}

void w_rsgl_lr::showPhoto()
{
    if (lb_image)
        p_1->setPictureData(*lb_image);
    else
        p_1->setPictureName(kPlaceholder);
}

void w_rsgl_lr::choosePhoto()
{
    // A cancelled choice keeps the photo the record has.
    if (const std::optional<QByteArray> chosen = common::gf_open_pic(*p_1)) {
        lb_image = chosen;
        if_changed = true;   // a chosen photo is unsaved work: 退出 asks about it too
    }
    showPhoto();
}

void w_rsgl_lr::deletePhoto()
{
    // A stored record's photo is removed only under the modify right, never unchecked.
    if (id != 0 && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    lb_image.reset();
    // The photo goes: no picture, not the placeholder of a record stored without one.
    p_1->setPictureName(QString());
    rt::Transaction& sqlca = rt::sqlca();
    if (sqlca.execute(u"UPDATE ygxx SET photo = NULL WHERE id = :id", {{QStringLiteral("id"), rt::Value(id)}}).failed())
        sqlca.rollback();
    else
        sqlca.commit();
}

long w_rsgl_lr::itemchanged(int list)
{
    const rt::list::ListEventArgs& args = lists[size_t(list)]->eventArgs();
    if (list == 0 && args.objectName == u"xm") {
        // Every stored row of the name counts, the record's own too: a stored name retyped is
        // refused like another record's.
        rt::Value stored;
        rt::sqlca().selectInto(u"SELECT count(*) FROM ygxx WHERE xm = :xm",
                               {{QStringLiteral("xm"), args.data.trimmed()}}, {&stored});
        if (stored.toString().toLongLong() > 0) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("姓名有重复,请检查!"));
            m_refusedName = true;
            return 1;
        }
        st_xm->setText(args.data);
    }
    if (list == 0) {
        for (const auto& [column, flag] : kLookedUp) {
            if (args.objectName == QStringView(column))
                common::f_insert(*lists[0], args.objectName, args.data.trimmed(), flag);   // the list takes the name without its blanks
        }
    }
    if_changed = true;
    return 0;
}

void w_rsgl_lr::cancelEdit()
{
    // The record as stored: a value accepted and then cancelled is never written later.
    lists[0]->store()->retrieve();
    rt::list::ListStore& rows = *lists[0]->store();
    showRow(rows.find(QStringLiteral("id = %1").arg(id), 1, rows.rowCount()));
    if_changed = false;
    wf_enable();
    setReadOnly(true);
}

bool w_rsgl_lr::save()
{
    for (rt::list::ListControl* list : shownLists())
        list->acceptTextOrRevert();
    rt::list::ListStore& rows = *lists[0]->store();
    const int row = lists[0]->getRow();
    if (row < 1 || row > rows.rowCount())
        return false;
    if (rows.item(row, u"xm").toString().trimmed().isEmpty()) {
        rt::messageBox(kBox, QStringLiteral("姓名不能为空!"));
        lists[0]->setFocus();
        return false;
    }
    if (common::changesStoredRows(rows) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return false;
    rt::openWithParm(kNotice, QStringLiteral("保存中...."));
    rt::Transaction& sqlca = rt::sqlca();
    const QString& operatorName = common::globals().uname;
    bool written = rows.update() == 1;
    // The new record's own identity, read back by the update: the highest id may be a record
    // another workstation added meanwhile. The photo goes in the same transaction as the rows,
    // so a refused photo write is told and nothing half saved stays.
    const long long saved = written ? rows.item(row, u"id").toString().toLongLong() : 0;
    written = written
        && !sqlca
                .execute(u"UPDATE ygxx SET photo = :photo WHERE id = :id",
                         {{QStringLiteral("photo"), lb_image ? rt::Value(*lb_image) : rt::Value()},
                          {QStringLiteral("id"), rt::Value(saved)}})
                .failed()
        && sqlca.commit().ok();
    if (!written) {
        common::keepErrtext(rows.lastDbError().sqlErrText.isEmpty() ? sqlca.status().sqlErrText
                                                                      : rows.lastDbError().sqlErrText);
        sqlca.rollback();
        rows.discardUpdate();
        closeNotice();
        rt::messageBox(kBox, QStringLiteral("存盘失败!"));
        common::f_log(sqlca, operatorName, QStringLiteral("人事信息维护失败") + common::globals().errtext);
        return false;
    }
    rows.resetUpdate();
    id = saved;
    closeNotice();
    rt::messageBox(kBox, QStringLiteral("存盘成功!"));
    common::f_log(sqlca, operatorName, QStringLiteral("人事信息维护成功"));
    wf_enable();
    setReadOnly(true);
    if_changed = false;
    return true;
}

void w_rsgl_lr::leave()
{
    for (rt::list::ListControl* list : shownLists())
        list->acceptTextOrRevert();
    if (if_changed) {
        const int answer = rt::messageBox(QStringLiteral("保存数据？"), QStringLiteral("数据已被修改，是否保存?"),
                                          rt::MessageIcon::Question, rt::MessageButtons::YesNoCancel);
        if (answer == 3)
            return;
        // A save that fails or is refused keeps the window open with the input.
        if (answer == 1 && !save())
            return;
        if (answer == 2)
            if_changed = false;
    }
    st_return back;
    back.lx = 4;
    const int row = lists[0]->getRow();
    if (row >= 1 && row <= lists[0]->store()->rowCount()) {
        // A new record left unsaved has no key yet: its id goes back null.
        const rt::Value key = lists[0]->store()->item(row, u"id");
        back.id = key.isNull() ? std::nullopt : std::optional<long long>(key.toInteger());
    }
    rt::closeWithReturn(this, std::any(back));
}

} // namespace legacy
