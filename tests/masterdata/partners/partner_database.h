#pragma once

#include "master_data_fixture.h"

#include <QString>
#include <QStringList>

// The master-data fixture with the partner windows, the partner picker and the notice window
// registered, and OK-only messages acknowledged.
class PartnerDatabase : public test::MasterDataFixture {
protected:
    void SetUp() override;

    // One value as text, "NULL" for null.
    static QString text(const QString& sql);
    // A partner row of yhda with the columns the tests name.
    static void addPartner(const QString& code, const QString& name, const QString& nature = QStringLiteral("客户"));
    // Every job written to the operation log, oldest first.
    static QStringList logJobs();

    QStringList messages() const { return ui.dialogs.messageTexts(); }
};
