#include "w_rsgl_lr_temp.h"

#include "personnel_photo.h"

#include "common/functions/gf_open_pic.h"
#include "common/globals/app_globals.h"
#include "common/globals/errtext.h"
#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/log/f_log.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"
#include "masterdata/keyed/code_in_use.h"
#include "masterdata/materials/material_category_tree.h"
#include "masterdata/subjects/uo_splitbar.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/picture_control.h"
#include "widgets/static_text.h"
#include "widgets/tree_item_looks.h"

#include <QTreeWidget>


namespace legacy {

namespace {

const QString kBox = QStringLiteral("提示框");
// A deleted personnel row is logged as personnel work, not as a material's.
const QString kJob = QStringLiteral("人事信息维护成功");

} // namespace

w_rsgl_lr_temp::w_rsgl_lr_temp()
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("人事管理"));
    setSize(3269, 1876);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont blackSmall = rt::widgets::systemFont({QStringLiteral("Arial Black"), 9, 400, false, true});
    const QFont blackLarge = rt::widgets::systemFont({QStringLiteral("Arial Black"), 12, 700, false, true});
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& rect, int tabOrder,
                            const QFont& font) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), rect),
                             tabOrder);
        cb->setFont(font);
        return cb;
    };
    cb_8 = button("cb_8", "save", {2542, 276, 457, 120}, 30, blackSmall);
    cb_9 = button("cb_9", "delete", {2606, 428, 293, 116}, 30, blackSmall);
    cb_7 = button("cb_7", "select", {2263, 424, 288, 116}, 30, blackSmall);
    p_1 = build.add(new rt::widgets::PictureControl(QStringLiteral("p_1"), QString(), {1463, 188, 535, 644}));
    p_1->setOriginalSize(true);
    p_1->setBorder(true);
    cb_6 = button("cb_6", "none", {1330, 28, 416, 124}, 10, blackLarge);
    cb_5 = button("cb_5", "增加", {827, 24, 416, 124}, 10, blackLarge);
    st_3 = build.add(new masterdata::uo_splitbar(QStringLiteral("st_3"), {667, 152, 50, 1480}), 0);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("员工信息管理"), {37, 44, 841, 100}),
                     0);
    st_1->setFont(blackLarge);
    st_1->setTextColor(rt::widgets::rgb(0, 0, 255));
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {59, 1640, 750, 96}), 60);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("检索（按名称）"), {69, 1572, 475, 60}),
                     0);
    st_2->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 10, 700}));
    cb_4 = button("cb_4", "退出[&E]", {2341, 1628, 315, 100}, 50, bold);
    cb_3 = button("cb_3", "删除[&D]", {1902, 1628, 315, 100}, 50, bold);
    cb_2 = button("cb_2", "修改[&M]", {1463, 1628, 315, 100}, 40, bold);
    cb_1 = button("cb_1", "增加[&A]", {1024, 1628, 315, 100}, 40, bold);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {722, 156, 2510, 1404}), 20);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_ygxxlr"));
    tv_1 = build.add(QStringLiteral("tv_1"), {18, 152, 645, 1376}, new QTreeWidget, 10);
    tv_1->setHeaderHidden(true);
    rt::widgets::showItemUnderPointerAndKeptSelection(*tv_1);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {891, 1580, 2098, 176}), 30);
    // The photo and its buttons stand inside the list's area, in front of it.
    for (QWidget* front : std::initializer_list<QWidget*>{p_1, cb_7, cb_8, cb_9})
        front->raise();
    st_3->of_register(tv_1, masterdata::uo_splitbar::Left);
    st_3->of_register(dw_1, masterdata::uo_splitbar::Right);

    on("cb_1", "clicked", [this] { openRecord(1); });
    on("cb_2", "clicked", [this] { openRecord(2); });
    on("cb_3", "clicked", [this] { deleteRow(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    // A refused text is told and keeps the cursor: nothing more to do here.
    on("cb_5", "clicked", [this] { (void)dw_1->scrollToRow(dw_1->store()->insertRow(0)); });
    on("cb_6", "clicked", [this] { writeList(); });
    on("cb_7", "clicked", [this] {
        // A cancelled choice keeps the photo in hand.
        if (const std::optional<QByteArray> chosen = common::gf_open_pic(*p_1))
            lb_image = chosen;
        if (lb_image)
            p_1->setPictureData(*lb_image);
        // Chosen or cancelled, the photo area takes its size for a photo.
        rt::layout::resize(p_1, 533, 644);
    });
    on("cb_8", "clicked", [this] { storePhoto(); });
    on("cb_9", "clicked", [this] { removePhoto(); });
    // The photo shown, stored and removed is the current row's, so a photo chosen beside one
    // record never lands on the first record's row.
    on("dw_1", "rowfocuschanged", [this] { showCurrentPhoto(); });
    on("dw_1", "dberror", [this] { return masterdata::reportCodeInUse(dw_1->eventArgs()); });
    connect(tv_1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A chosen category is kept for the record to add; personnel rows carry no material
        // category, so the list is not filtered by it.
        ls_data = item && item->text(0) != masterdata::kMaterialTreeRoot ? item->data(0, Qt::UserRole).toString() : QString();
    });
}

w_rsgl_lr_temp::~w_rsgl_lr_temp() = default;

long w_rsgl_lr_temp::open()
{
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_1->store()->retrieve();
    sle_1->initdw(dw_1, QStringLiteral("xm"));
    showCurrentPhoto();
    fillTree();
    return 0;
}

long w_rsgl_lr_temp::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const int frameY = height() - 125 - rt::layout::geometry(gb_1).height;
    rt::layout::setY(gb_1, frameY);
    const int buttonY = frameY + 48;
    for (QWidget* button : std::initializer_list<QWidget*>{cb_1, cb_2, cb_3, cb_4})
        rt::layout::setY(button, buttonY);
    rt::layout::setY(sle_1, buttonY + 10);
    const int labelY = buttonY - 5 - rt::layout::geometry(st_2).height;
    rt::layout::setY(st_2, labelY);
    const int middle = labelY - rt::layout::geometry(st_3).y - 10;
    for (QWidget* control : std::initializer_list<QWidget*>{st_3, tv_1, dw_1}) {
        const rt::UnitRect at = rt::layout::geometry(control);
        rt::layout::resize(control, at.width, middle);
    }
    return 0;
}

void w_rsgl_lr_temp::fillTree()
{
    // The categories in the order of the category list's rows.
    std::vector<std::pair<QString, QString>> categories;
    ids_source = rt::list::ListStore::create(rt::list::programDefinitions(), QStringLiteral("d_ylfl"), nullptr);
    if (ids_source) {
        ids_source->setTransaction(&rt::sqlca());
        ids_source->retrieve();
        for (int row = 1; row <= ids_source->rowCount(); ++row)
            categories.emplace_back(ids_source->item(row, u"fldm").toString(), ids_source->item(row, u"flmc").toString());
    }
    masterdata::fillMaterialCategoryTree(*tv_1, categories);
}

std::optional<QByteArray> w_rsgl_lr_temp::f_select_pic(long long l_id)
{
    lb_image = readPersonnelPhoto(l_id);
    return lb_image;
}

long long w_rsgl_lr_temp::currentId() const
{
    const int row = dw_1->getRow();
    if (row < 1 || row > dw_1->store()->rowCount())
        return 0;
    return dw_1->store()->item(row, u"id").toString().toLongLong();
}

void w_rsgl_lr_temp::showCurrentPhoto()
{
    if (f_select_pic(currentId()))
        p_1->setPictureData(*lb_image);
    else
        p_1->setPictureName(QString());
}

void w_rsgl_lr_temp::openRecord(short lx)
{
    st_appstyle request = common::addRequest();
    if (lx == 2) {
        const std::optional<st_appstyle> modify = common::modifyRequest(*dw_1, {common::RecordKey::Field::Id,
                                                                                 QStringLiteral("id")});
        if (!modify)
            return;
        request = *modify;
    }
    request.dh = ls_data;
    // The rows are personnel records: the material dialog would write ylxx, and no row holds a
    // material code to find again, so the record window adds and changes them by their id.
    const st_return back = common::openEntryDialog(QStringLiteral("w_rsgl_lr"), request);
    dw_1->store()->retrieve();
    common::scrollToReturnedRow(*dw_1, back, {common::RecordKey::Field::Id, QStringLiteral("id")});
    showCurrentPhoto();
}

// The list's write is checked and a refusal told, and stored rows change only under the modify
// right: a commit over a failed update would pass the failure off as done.
bool w_rsgl_lr_temp::writeList()
{
    rt::list::ListStore& rows = *dw_1->store();
    if (common::changesStoredRows(rows)
        && !common::mayChangeStoredRows(rows.deletedCount() > 0 ? common::StoredRowChange::Delete
                                                                : common::StoredRowChange::Modify))
        return false;
    if (common::writeAndCommit(rows, rt::sqlca()))
        return true;
    rt::messageBox(kBox, QStringLiteral("存盘失败!"));
    return false;
}

void w_rsgl_lr_temp::deleteRow()
{
    if (rt::messageBox(QStringLiteral("信息录入"), QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    rt::list::ListStore& rows = *dw_1->store();
    const int row = dw_1->getRow();
    if (row >= 1 && row <= rows.rowCount())
        rows.deleteRow(row);
    if (writeList()) {
        common::f_log(common::globals().uname, kJob);
        return;
    }
    // The refused deletion shows again and is not sent a second time.
    rows.retrieve();
}

void w_rsgl_lr_temp::storePhoto()
{
    const long long id = currentId();
    if (id == 0 || !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    rt::Transaction& sqlca = rt::sqlca();
    if (sqlca
            .execute(u"UPDATE ygxx SET photo = :photo WHERE id = :id",
                     {{QStringLiteral("photo"), lb_image ? rt::Value(*lb_image) : rt::Value()},
                      {QStringLiteral("id"), rt::Value(id)}})
            .failed()
        || !sqlca.commit().ok()) {
        sqlca.rollback();
        rt::messageBox(kBox, QStringLiteral("存盘失败!"));
    }
}

void w_rsgl_lr_temp::removePhoto()
{
    const long long id = currentId();
    if (id == 0 || !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    p_1->setPictureName(QString());
    lb_image.reset();
    storePhoto();
}

} // namespace legacy
