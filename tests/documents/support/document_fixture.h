#pragma once

#include "tests/masterdata/support/master_data_fixture.h"

#include <QStringList>

namespace test {

// What the document windows' tests read the outcome by: the messages shown and the stock.
class DocumentFixture : public MasterDataFixture {
protected:
    // The texts of every message shown since the last call, joined by "|".
    QString said()
    {
        const QStringList texts = ui.dialogs.messageTexts();
        const QStringList fresh = texts.mid(m_seen);
        m_seen = int(texts.size());
        return fresh.join(u'|');
    }

    // The stock of `spdm` in warehouse 01 as "quantity@cost".
    QString stock(const char* spdm = "P1")
    {
        return text(QStringLiteral("SELECT printf('%.3f@%.4f', sl, cbdj) FROM spkc WHERE ckdm = '01' AND spdm = '%1'")
                        .arg(QString::fromLatin1(spdm)));
    }

private:
    int m_seen = 0;
};

} // namespace test
