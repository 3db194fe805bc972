/*
 * Recognises what a CREATE or DROP statement acts on from its opening words, by regular expression
 * and not by parsing. Each public function matches its own pattern and hands the match to
 * objectOf, which relies on both patterns capturing the kind first and the name second. A
 * statement that does not match gives a default SchemaObject. For CREATE, the text after the name
 * is kept as well, and for an index or a trigger also the table or view it is on.
 */
#include "schema_object.h"

#include <QRegularExpression>

namespace rt {

namespace {

// Trigger is what remains after the three tests: both patterns capture just these four words, so a
// kind added to a pattern needs a case here too.
SchemaObject::Kind kindNamed(const QString& word)
{
    const QString kind = word.toUpper();
    if (kind == QLatin1String("TABLE"))
        return SchemaObject::Kind::Table;
    if (kind == QLatin1String("INDEX"))
        return SchemaObject::Kind::Index;
    if (kind == QLatin1String("VIEW"))
        return SchemaObject::Kind::View;
    return SchemaObject::Kind::Trigger;
}

// The kind (first capture) and the name (second) a statement's match gives.
SchemaObject objectOf(const QRegularExpressionMatch& match)
{
    SchemaObject object;
    object.kind = kindNamed(match.captured(1));
    object.name = match.captured(2);
    return object;
}

// Blanks and comments before a statement's first word.
const QString kLeadingComments = QStringLiteral(R"re(^(?:\s+|--[^\n]*(?:\n|$)|/\*.*?\*/)*)re");

} // namespace

SchemaObject schemaObjectOf(const QString& statement)
{
    // Anchored at the start, so a CREATE further inside the statement is not taken. The dot
    // matches line breaks too, which lets a block comment over several lines be skipped.
    static const QRegularExpression create(
        kLeadingComments + QStringLiteral(R"re(CREATE\s+(?:TEMP\s+|TEMPORARY\s+|UNIQUE\s+)?)re"
                                          R"re((TABLE|INDEX|VIEW|TRIGGER)\s+(?:IF\s+NOT\s+EXISTS\s+)?"?(\w+)"?)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The first ON after the name: a trigger's event ("INSTEAD OF UPDATE OF cbdj ON v")
    // and an index's column list come after it.
    static const QRegularExpression on(QStringLiteral(R"re(\bON\s+"?(\w+)"?)re"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = create.match(statement);
    if (!match.hasMatch())
        return {};
    SchemaObject object = objectOf(match);
    QString definition = statement.mid(match.capturedEnd(0)).trimmed();
    // Trimming after each cut also removes semicolons set apart by blanks: "(a INT) ; ;" ends as
    // "(a INT)".
    while (definition.endsWith(QLatin1Char(';')))
        definition = definition.chopped(1).trimmed();
    object.definition = definition.simplified();
    if (object.kind == SchemaObject::Kind::Index || object.kind == SchemaObject::Kind::Trigger)
        object.on = on.match(statement, match.capturedEnd(0)).captured(1);
    return object;
}

SchemaObject droppedObjectOf(const QString& statement)
{
    static const QRegularExpression drop(
        kLeadingComments + QStringLiteral(R"re(DROP\s+(TABLE|INDEX|VIEW|TRIGGER)\s+)re"
                                          R"re((?:IF\s+EXISTS\s+)?"?(\w+)"?)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = drop.match(statement);
    return match.hasMatch() ? objectOf(match) : SchemaObject{};
}

} // namespace rt
