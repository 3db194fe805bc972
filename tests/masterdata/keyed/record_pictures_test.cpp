// The balance list with its totals and the transfer entry with a stored record render; with
// DOCUMENTS_SCREENSHOT_DIR set the pictures are kept for a look by eye.
#include "record_fixture.h"

#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

// Each test inserts its rows first, then opens the windows that read them, checks a few cells and
// hands the window to keep. That helper shows the window, grabs it and fails on a null image, so
// the pictures are made on every run, while writing them to disk depends on the environment. The
// record dialogs are driven inside the action given to runDialog and end with a click on cb_2.
class RecordPictures : public test::RecordFixture {
protected:
    static void keep(rt::Window& w, const char* name)
    {
        w.widget()->window()->show();
        // The events that follow from showing are handled before the grab, so that the picture has
        // the window laid out.
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name;
        const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
    }
};

TEST_F(RecordPictures, TheBalanceListAndTheTransferEntryRender)
{
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('K2', '乙批发部'), ('K3', '丙通讯');"
                        "INSERT INTO qcysk (orderno, je, yfje, bz) VALUES ('K1', 1200.5, 0, '开帐'),"
                        " ('K2', 0, 860, '欠供应商'), ('K3', 330, 45.25, '')"));
    rt::Window& list = open(QStringLiteral("w_qcysk"));
    EXPECT_EQ(rows(list).rowCount(), 3);
    keep(list, "w_qcysk");

    exec(QStringLiteral("INSERT INTO ckdb (id, djhm, spdm, sl, dcck, drck, rq, jsr, sjch, bz)"
                        " VALUES (1, 'CKDB20140411001', 'P1', 2, '01', '02', '2014-04-11', '张三', '860012345678901', '补货')"));
    // With 2 and 1 the dialog shows the stored record whose id is 1; with 1 and 0 it starts a new
    // one.
    runDialog(QStringLiteral("w_addckdb"), 2, 1, [&](rt::Window& d) {
        EXPECT_EQ(rows(d).item(1, u"spdm_1").toString(), QStringLiteral("手机一号"));
        EXPECT_EQ(rows(d).item(1, u"yhda_unit").toString(), QStringLiteral("摩托工厂"));
        keep(d, "w_addckdb");
        click(d, "cb_2");
    });
}

TEST_F(RecordPictures, TheAdjustmentTypedByKeysAndTheOpeningStockRender)
{
    exec(QStringLiteral("INSERT INTO spkc (ckdm, spdm, sl) VALUES ('02', 'P1', 12);"
                        "INSERT INTO qckc (spdm, ckdm, sl, cbdj) VALUES ('P1', '02', 3, 2.5), ('P2', '01', 10, 1)"));
    runDialog(QStringLiteral("w_addcktz"), 1, 0, [&](rt::Window& d) {
        // The warehouse goes in before the product, which the dialog refuses without one.
        EXPECT_EQ(list(d).setText(1, u"ckdm", QStringLiteral("02")), 1);
        EXPECT_EQ(list(d).setText(1, u"spdm", QStringLiteral("P1")), 1);
        typeInto(d, u"tzhsl", QStringLiteral("15"));
        // 15 typed against the 12 in stock leaves 3.
        EXPECT_EQ(rows(d).item(1, u"yssl").toDecimal().toString(0), std::string("3"));
        keep(d, "w_addcktz");
        click(d, "cb_2");
    });
    rt::Window& stock = open(QStringLiteral("w_qccpkc"));
    keep(stock, "w_qccpkc");
}

} // namespace
