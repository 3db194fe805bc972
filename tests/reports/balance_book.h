#pragma once

#include "../common/schema_database.h"

#include <QString>

// A small book of partners (beside the seeded walk-in customer "零售"), opening balances, document lines and cash rows on a new
// database, for the balance reports. Dates are "yyyy-mm-dd"; amounts are decimal texts.
class BalanceBook {
public:
    BalanceBook();

    void partner(const QString& orderno, const QString& unit, const QString& khxz);
    void opening(const QString& orderno, const QString& je, const QString& yfje);
    // One document of one line, of kind `lx` (the header and the line carry it).
    void line(const QString& rq, const QString& orderno, int lx, const QString& ysje, const QString& yfje);
    void cash(const QString& xjdjhm, const QString& rq, const QString& orderno, const QString& skje,
              const QString& fkje, const QString& zh = QString());

    rt::Transaction& operator*() { return *m_db; }
    SchemaDatabase& db() { return m_db; }

private:
    void run(const QString& sql, const rt::SqlParams& params);

    SchemaDatabase m_db;
    int m_documents = 0;
};
