#pragma once

#include "masterdata_database.h"

#include "common/windows/register_common_windows.h"
#include "legacy/personnel/register_personnel_windows.h"

#include "ui/window_classes.h"

// The personnel windows registered over two stored records: A甲 (id 1) and B乙 (id 2).
class TwoPersonnelRecords : public MasterdataDatabase {
protected:
    void SetUp() override
    {
        MasterdataDatabase::SetUp();
        legacy::registerPersonnelWindows(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO ygxx (id, xm) VALUES (1, 'A甲'), (2, 'B乙')"));
    }
};
