/*
 * Describes the frame's status panels as data and formats the texts for two of them. framePanels
 * returns the complete starting list, while operatorClockText takes the time as an argument, so
 * the text can be built again for each new moment.
 */
#include "frame_status_panels.h"

namespace chrome {
namespace {

us_statusbar_panel framePanel(const QString& text, int width, const QString& picture)
{
    us_statusbar_panel panel;
    panel.text = text;
    panel.width = width;
    panel.picturename = picture;
    panel.font.facename = QStringLiteral("Tahoma");
    panel.font.textsize = 9;
    return panel;
}

} // namespace

QString companyPanelText(const QString& companyName)
{
    return QStringLiteral("【") + companyName + QStringLiteral("】");
}

QString operatorClockText(const QString& operatorName, const QDateTime& now)
{
    // Case matters in this format: "MM" is the month and "mm" the minutes. Without an AM/PM mark
    // "hh" runs from 00 to 23.
    return QStringLiteral("操作者：") + operatorName + QStringLiteral("     |")
           + now.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

std::vector<us_statusbar_panel> framePanels(const QString& companyName, const QString& notice)
{
    // The order fixes the panel numbers, counted from 1, that a status bar uses to set texts and
    // report clicks.
    return {framePanel(companyPanelText(companyName), 250, QStringLiteral("res\\dept.bmp")),
            // The operator panel starts on a stand-in text that the frame replaces at once.
            framePanel(QStringLiteral("登录用户：dfgfg"), 300, QStringLiteral("user2.bmp")),
            framePanel(notice, 280, QString())};
}

} // namespace chrome
