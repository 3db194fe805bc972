#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace schema {

// The schema files carried in the program, as (file name, SQL text), in file-name order.
QList<QPair<QString, QString>> files();

} // namespace schema
