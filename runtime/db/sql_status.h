#pragma once

#include <QString>

namespace rt {

// Database codes reported in SqlStatus::sqlDbCode. A refusal by a foreign key is 547,
// the code the scripts test for "a key still in use"; any other failure found by SQLite
// carries SQLite's extended result code (positive). Failures this layer finds itself,
// before or instead of SQLite, carry the negative codes below.
namespace dbcode {
inline constexpr int kForeignKey = 547;
inline constexpr int kNotConnected = -1;
inline constexpr int kMoreThanOneRow = -2;       // SELECT INTO found several rows
inline constexpr int kUnboundHostVariable = -3;  // a :name or ? without a value
inline constexpr int kBadStatement = -4;         // wrong statement count, column count or call text
inline constexpr int kUnknownProcedure = -5;
inline constexpr int kProcedureArguments = -6;   // arguments a procedure does not take
} // namespace dbcode

// The outcome of one statement, as the scripts read it from the transaction:
// sqlCode 0 done, 100 no row (SELECT INTO or fetch found none, or an INSERT, UPDATE or
// DELETE touched no row), -1 failed with sqlDbCode and sqlErrText. sqlNRows counts the
// rows found or written; it is 0 after a failure.
struct SqlStatus {
    static constexpr int kOk = 0;
    static constexpr int kNotFound = 100;
    static constexpr int kError = -1;

    int sqlCode = kOk;
    int sqlDbCode = 0;
    QString sqlErrText;
    qint64 sqlNRows = 0;

    bool ok() const { return sqlCode == kOk; }
    bool notFound() const { return sqlCode == kNotFound; }
    bool failed() const { return sqlCode == kError; }

    static SqlStatus success(qint64 rows = 0);
    static SqlStatus noRow();
    static SqlStatus error(int dbCode, const QString& text);
};

} // namespace rt
