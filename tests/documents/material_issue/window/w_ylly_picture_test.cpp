// The material issue renders with three lines, one of them with a serial; with
// DOCUMENTS_SCREENSHOT_DIR set the picture is kept for a look by eye.
#include "material_issue_fixture.h"

#include "ui/window_functions.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

namespace {

using test::MaterialIssueFixture;

// Fills an issue with one line by serial and two by product code, then grabs the shown window as
// an image. The test itself asks only for silence and a picture that is not null.
class MaterialIssuePicture : public MaterialIssueFixture {};

TEST_F(MaterialIssuePicture, TheWindowRendersWithThreeLines)
{
    // The purchase has to be stored before the serial is typed, or the line would warn that it
    // never came into stock and the check for no messages would fail.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('JH1', '2014-04-01 00:00:00', 1);"
                        "INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, wb1) VALUES ('JH1', 1, '01', 'P1', 1, 100,"
                        " '356938035643809')"));
    auto& w = openIssue();
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"wb1", QStringLiteral("生产部")), 1);
    click(w, "cb_5");
    type(w, 1, u"ywdjmx_wb1", "356938035643809");
    for (const char* spdm : {"P2", "P1"}) {
        click(w, "cb_5");
        const int row = w.dw_2->store()->rowCount();
        type(w, row, u"spdm", spdm);
        type(w, row, u"sl", "2");
    }
    // Leaving the lines brings their total into the header before the picture is taken.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("losefocus"));
    EXPECT_EQ(said(), "");
    w.widget()->window()->show();
    QApplication::processEvents();
    const QImage picture = w.widget()->window()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("DOCUMENTS_SCREENSHOT_DIR");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        picture.save(folder + QStringLiteral("/w_ylly.png"));
    closeUnsaved(w);
}

} // namespace
