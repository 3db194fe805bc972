// Without the charts module a graph's place in a window stays empty and its printed place
// blank, and the operator is told once which module is missing.
#include "graph_list.h"
#include "../store/text_list.h"

#include "list/chart/chart_drawing.h"
#include "list/chart/graph_spec.h"
#include "list/views/chart_presenter.h"
#include "list/views/list_presenter.h"
#include "ui/testing/dialog_answerer.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

TEST(ChartsWithoutTheModule, LeaveTheGraphsPlaceEmptyAndSaySoOnce)
{
    rt::testing::DialogAnswerer dialogs;
    // Set before the presenter exists, so that messages from any later step are answered and
    // recorded.
    dialogs.acknowledgeOkMessages();
    auto store = storeOf(QString::fromUtf8(kGraphList));
    ASSERT_TRUE(store);
    const std::optional<GraphSpec> spec = GraphSpec::find(store->definition());
    ASSERT_TRUE(spec);

    QWidget window;
    ListPresenter* presenter = newChartPresenter(*store, *spec, &window);
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->widget()->objectName(), QStringLiteral("gr_1"));
    EXPECT_TRUE(presenter->widget()->children().isEmpty());
    EXPECT_TRUE(presenter->objectRect(0, u"gr_1").isEmpty());
    // The definition stores three rows; row 0 appends, so the new row is number 4.
    EXPECT_EQ(store->insertRow(0), 4);
    // Refreshing after a change of data must not bring up the message again.
    presenter->refresh();

    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The inner scope ends the painter before the page is compared.
        QPainter painter(&page);
        drawChart(painter, QRectF(0, 0, 200, 100), ChartData::of(*spec, store->context()));
    }
    // QImage equality also depends on size, so the blank image takes its size and format from the
    // page.
    QImage blank(page.size(), page.format());
    blank.fill(Qt::white);
    EXPECT_EQ(page, blank);

    const std::vector<rt::DialogRequest> messages = dialogs.messages();
    // Creating the presenter, refreshing it and drawing the chart all run without the module, yet
    // together they may leave only one message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, rt::MessageIcon::StopSign);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("kestrava_charts_not_built.so"))) << messages[0].text.toStdString();
}

} // namespace
} // namespace rt::list::test
