// The count and the opening stock render with three lines: each line's band of the grid holds
// the drawn text of its values, and no band follows the third. With DOCUMENTS_SCREENSHOT_DIR
// set the pictures are kept for a look by eye.
#include "stock_count_fixture.h"

#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/window_functions.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <map>

namespace {

using test::StockCountFixture;

class StockCountPictures : public StockCountFixture {
protected:
    // Shows `w`, keeps its picture when asked to, and gives the lines whose band of the grid
    // dw_2 holds drawn text (dark pixels), as "1,2,3".
    static QString linesDrawn(rt::Window& w, const char* name)
    {
        w.widget()->window()->show();
        QApplication::processEvents();
        const QImage picture = w.widget()->window()->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            picture.save(folder + QStringLiteral("/%1.png").arg(QString::fromLatin1(name)));

        rt::list::GridView* grid = w.control<rt::list::ListControl>(QStringLiteral("dw_2"))->gridView();
        QWidget* viewport = grid->viewport();
        viewport->repaint();
        const QImage cells = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = cells.devicePixelRatio();
        std::map<int, int> inkByLine;
        for (int y = 0; y < viewport->height(); ++y) {
            const int line = grid->rowAt(QPoint(1, y));
            if (line == 0)
                continue;
            int& ink = inkByLine[line];
            for (int x = 0; x < viewport->width(); ++x)
                if (qGray(cells.pixel(int(x * ratio), int(y * ratio))) < 96)
                    ++ink;
        }
        QStringList drawn;
        for (const auto& [line, ink] : inkByLine)
            if (ink > 20)
                drawn.append(QString::number(line));
        return drawn.join(u',');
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
    EXPECT_EQ(shown(w, "spxx_spmc", "dw_2"), "手机一,手机二,手机三");
    EXPECT_EQ(linesDrawn(w, "w_ysd_cktz"), "1,2,3");
    closeUnsaved(w);

    auto& q = open(QStringLiteral("w_ysd_qckc"));
    for (const char* spdm : {"P1", "P2", "P3"}) {
        q.triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        auto& lines = *q.control<rt::list::ListControl>(QStringLiteral("dw_2"));
        (void)lines.setText(lines.store()->rowCount(), u"spdm", QString::fromLatin1(spdm));
        (void)lines.setText(lines.store()->rowCount(), u"sl", QStringLiteral("2"));
    }
    EXPECT_EQ(shown(q, "spxx_spmc", "dw_2"), "手机一,手机二,手机三");
    EXPECT_EQ(shown(q, "sl", "dw_2"), "2.000,2.000,2.000");
    EXPECT_EQ(linesDrawn(q, "w_ysd_qckc"), "1,2,3");
}

} // namespace
