#pragma once

#include "value/decimal.h"

#include <QString>

#include <optional>

namespace documents {

// A serial as the stored lines (ywdjmx.wb1) hold it, with its product.
struct StoredSerial {
    QString spdm;
    QString serial;
};

// The one stored serial that the typed text stands for, on a line of any kind. The text is
// trimmed; with `matchMode` 0 it may be any part of the stored serial (its % and _ are plain
// characters), otherwise it must equal it. Texts that match several distinct serials, or one
// serial under several products, count as not found, and so does a line without product.
std::optional<StoredSerial> findStoredSerial(const QString& typed, int matchMode);

// Whether the serial stands on a stored sales line (kind 2).
bool serialSold(const QString& serial);

// Whether the typed text, matched as findStoredSerial matches it, stands on stored sales lines
// (kind 2) of one product: the warning a sale gives before it looks for the received serial.
bool typedSerialSold(const QString& typed, int matchMode);

// Whether a stored purchase line (kind 1) carries the serial, compared with the stored one as
// it is (blanks included: a caller that ignores a typed text's blanks trims it first); none
// when the count failed.
std::optional<bool> lookUpSerialReceived(const QString& serial);
// The same, a failed count taken as not received.
bool serialReceived(const QString& serial);

// What the handset cost: the largest price zkdj of the serial's purchase (kind 1) and opening
// stock (kind 111) lines; 0 when it has none.
rt::Decimal serialCost(const QString& serial);

} // namespace documents
