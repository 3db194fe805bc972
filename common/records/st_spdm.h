#pragma once

#include <QString>

#include <array>

// What a product picker hands back when it is cancelled: element 1 (spdm[0]) holds "-1",
// the other 29 stay empty. A picker that completes writes into its caller's lines instead.
struct st_spdm {
    std::array<QString, 30> spdm;

    static st_spdm cancelled()
    {
        st_spdm record;
        record.spdm[0] = QStringLiteral("-1");
        return record;
    }
    bool isCancelled() const { return spdm[0] == QLatin1String("-1"); }
};
