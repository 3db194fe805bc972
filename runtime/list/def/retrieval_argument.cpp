/*
 * Maps a declared type name to a ColumnType through a fixed list of names, and gives no value for
 * a name outside it.
 */
#include "retrieval_argument.h"

namespace rt::list {

std::optional<RetrievalArgument> RetrievalArgument::make(const QString& name, QStringView typeName)
{
    using Kind = ColumnType::Kind;
    // The lower-case form is also what gets stored, so "Long" is kept as "long". "decimal" keeps
    // its own name although it shares the Number kind.
    const QString folded = typeName.toString().toLower();
    std::optional<ColumnType> type;
    if (folded == u"string")
        type = ColumnType(Kind::Char, 0);   // a string argument has no limit
    else if (folded == u"long")
        type = ColumnType(Kind::Long);
    else if (folded == u"number" || folded == u"decimal")
        type = ColumnType(Kind::Number);
    else if (folded == u"date")
        type = ColumnType(Kind::Date);
    else if (folded == u"datetime")
        type = ColumnType(Kind::DateTime);
    else if (folded == u"time")
        type = ColumnType(Kind::Time);
    if (!type)
        return std::nullopt;
    return RetrievalArgument{name, folded, *type};
}

} // namespace rt::list
