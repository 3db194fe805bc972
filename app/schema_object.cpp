/*
 * Classifies a schema statement with one regular expression that yields the kind and the name of
 * the object.
 */
#include "schema_object.h"

#include <QRegularExpression>

namespace app {

SchemaObject schemaObjectOf(const QString& statement)
{
    // Dot matches line breaks so that a block comment may span lines. "create unique index if not
    // exists a_1 on t(x)" gives Index and a_1.
    static const QRegularExpression create(
        QStringLiteral(R"re(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*CREATE\s+(?:TEMP\s+|TEMPORARY\s+|UNIQUE\s+)?)re"
                       R"re((TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+)"?)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = create.match(statement);
    if (!match.hasMatch())
        return {};
    const QString kind = match.captured(1).toUpper();
    SchemaObject object;
    object.name = match.captured(2);
    // The pattern admits four words, so the last branch can be nothing but TRIGGER.
    if (kind == QLatin1String("TABLE"))
        object.kind = SchemaObject::Kind::Table;
    else if (kind == QLatin1String("INDEX"))
        object.kind = SchemaObject::Kind::Index;
    else if (kind == QLatin1String("VIEW"))
        object.kind = SchemaObject::Kind::View;
    else
        object.kind = SchemaObject::Kind::Trigger;
    return object;
}

} // namespace app
