#pragma once

#include "tests/masterdata/support/master_data_fixture.h"

#include "pickers/products/tree/category_tree_pickers.h"

#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace test {

// A database with the category-tree pickers registered, and the hands that work them.
class TreePickerFixture : public MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        pickers::registerCategoryTreePickers(rt::windowClasses());
    }

    // Runs `opening`, which opens `picker`, then `steps` while it is open; leaves it by 退出
    // if the steps left it open. True when the steps closed it.
    bool whileOpen(const char* picker, const std::function<void()>& opening,
                   const std::function<void(rt::Window&)>& steps)
    {
        bool closed = false;
        ui.modal.whenOpened(QString::fromLatin1(picker), [&](rt::Window& w) {
            steps(w);
            closed = !w.isOpen();
            if (!closed)
                click(w, "cb_2");
        });
        opening();
        EXPECT_EQ(ui.modal.pendingActions(), 0) << picker;
        return closed;
    }

    static QTreeWidget& tree(rt::Window& w) { return *w.control<QTreeWidget>(QStringLiteral("tv_1")); }
    static void choose(rt::Window& w, const QString& label)
    {
        const QList<QTreeWidgetItem*> found = tree(w).findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        tree(w).setCurrentItem(found.first());
    }
    // The product list's row of `code`, 0 when it is not shown.
    static int rowOf(rt::Window& w, const QString& code)
    {
        const rt::list::ListStore& products = rows(w);
        for (int row = 1; row <= products.rowCount(); ++row)
            if (products.item(row, u"spdm").toString() == code)
                return row;
        return 0;
    }
    static void tick(rt::Window& w, const QString& code) { EXPECT_EQ(rows(w).setItem(rowOf(w, code), u"xz", 1), 1); }
    static void type(rt::Window& w, const char* box, const QString& text)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        edit->setFocus();
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
};

} // namespace test
