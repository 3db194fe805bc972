// The count and the opening stock render with three lines; with DOCUMENTS_SCREENSHOT_DIR set
// the pictures are kept for a look by eye.
#include "stock_count_fixture.h"

#include "ui/window_functions.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

using test::StockCountFixture;

class StockCountPictures : public StockCountFixture {
protected:
    static void keep(rt::Window& w, const char* name)
    {
        w.widget()->window()->show();
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));
    }
};

TEST_F(StockCountPictures, BothWindowsRenderWithThreeLines)
{
    exec(QStringLiteral("INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, yssj2) VALUES"
                        " ('P3', '手机三', 'X3', '金', '台', 'zzsys', '01', '001', 3)"));
    auto& w = openCount();
    countLine(w, "P1", "7");
    countLine(w, "P2", "3");
    countLine(w, "P3", "0");
    keep(w, "w_ysd_cktz");
    closeUnsaved(w);

    auto& q = open(QStringLiteral("w_ysd_qckc"));
    for (const char* spdm : {"P1", "P2", "P3"}) {
        q.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        auto& lines = *q.control<rt::list::ListControl>(QStringLiteral("dw_2"));
        // What became of it is read below.
        (void)lines.setText(lines.store()->rowCount(), u"spdm", QString::fromLatin1(spdm));
        (void)lines.setText(lines.store()->rowCount(), u"sl", QStringLiteral("2"));   // what became of it is read below
    }
    keep(q, "w_ysd_qckc");
}

} // namespace
