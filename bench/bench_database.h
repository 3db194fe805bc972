#pragma once

#include "list/def/list_definition.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace bench {

// A database file holding `rows` product lines in one table, bench_lines(id, spdm,
// spmc, sl, dj, rq, bz), and the list definition that reads and updates it. About
// one name in eleven holds "ab" in some case, so the type-ahead filter keeps a
// tenth of the rows.
class BenchDatabase {
public:
    explicit BenchDatabase(int rows);

    const QString& path() const { return m_path; }
    int rows() const { return m_rows; }
    const std::shared_ptr<const rt::list::ListDefinition>& definition() const { return m_definition; }

    static constexpr const char* kSelect = "SELECT id, spdm, spmc, sl, dj, rq, bz FROM bench_lines";

private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_rows;
    std::shared_ptr<const rt::list::ListDefinition> m_definition;
};

// The list definition that reads and updates bench_lines, as BenchDatabase holds it.
std::shared_ptr<const rt::list::ListDefinition> benchLinesDefinition();

} // namespace bench
