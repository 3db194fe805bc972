#pragma once

#include "tests/masterdata/support/master_data_fixture.h"

#include <QStringList>

namespace test {

// A test of a document window on the master-data database: what it tells is read message by
// message as the test goes.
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

private:
    int m_seen = 0;
};

} // namespace test
