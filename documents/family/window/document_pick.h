#pragma once

#include <QString>

namespace documents {

// The operator's warehouse as a LIKE pattern of a header's ckdm: "%" + uckdm + "%" while a
// warehouse name uckmc is set, otherwise "%%", every warehouse.
QString warehousePattern();

// The number of the document the operator picks in the pick list `className`, opened with
// `parm` in the message object (the warehouse pattern of a list that takes one, else empty).
// Empty when none was picked: the list cancelled ("-1"), closed by its close box (which hands
// back what it was given), or not opened.
QString pickDocumentNumber(const QString& className, const QString& parm);

} // namespace documents
