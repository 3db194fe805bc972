#pragma once

#include <QString>

namespace production {

// A cement report's title: "[" + the own company's name + "]" + `report`.
QString companyTitle(const QString& report);

// The prepared-by line: "制表：[" + the operator + "]".
QString preparerLine();

} // namespace production
