#pragma once

#include "value/decimal.h"

#include <QString>

// What the materials picker hands back: the chosen material's code and name, or yldm " "
// when it was cancelled. The other fields travel along unfilled.
struct st_return_ylxx {
    QString yldm;
    QString ylmc;
    QString ylxh;
    QString jldw;
    QString xhgg;
    QString cpfl;
    rt::Decimal dz;
    rt::Decimal dj;
    rt::Decimal bzs;
    QString fldm;
    rt::Decimal dz1;

    static st_return_ylxx cancelled()
    {
        st_return_ylxx record;
        record.yldm = QStringLiteral(" ");
        return record;
    }
    bool isCancelled() const { return yldm == QLatin1String(" "); }
};
