#pragma once

#include "us_statusbar_panel.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace chrome {

// The company panel's text: the name between "【" and "】".
QString companyPanelText(const QString& companyName);
// The operator-and-clock panel's text: "操作者：" + operator + "     |" + "yyyy-mm-dd hh:mm".
QString operatorClockText(const QString& operatorName, const QDateTime& now);

// The frame's three panels: the company (250 pixels, "res\dept.bmp"), the operator and
// clock (300, "user2.bmp", its text left empty for of_settext), and the fixed notice (280,
// no picture); all in Tahoma 9, left-aligned, not bold.
std::vector<us_statusbar_panel> framePanels(const QString& companyName, const QString& notice);

} // namespace chrome
