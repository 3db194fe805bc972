/*
 * Parses a procedure call in one left-to-right pass over the tokens from SqlToken::split, with
 * `at` as the cursor. Each stage either consumes its tokens or returns a message as the QString
 * alternative, so a caller never receives a half-read call. The name comes first, then an optional
 * group number, then the arguments with or without parentheses, and finally an optional ';'.
 */
#include "procedure_source.h"

#include "sql_token.h"

namespace rt::list {

std::variant<ProcedureSource, QString> ProcedureSource::read(QStringView text)
{
    auto split = SqlToken::split(text);
    if (split.index() == 1)
        return std::get<1>(split);
    const std::vector<SqlToken>& tokens = std::get<0>(split);
    size_t at = 0;
    auto peekPunct = [&](QChar c) { return at < tokens.size() && tokens[at].isPunct(c); };
    if (tokens.empty() || !(tokens[0].isKeyword(QLatin1StringView("execute")) || tokens[0].isKeyword(QLatin1StringView("exec"))
                            || tokens[0].isKeyword(QLatin1StringView("call"))))
        return QStringLiteral("a procedure source begins with EXECUTE, EXEC or CALL");
    ++at;
    if (at >= tokens.size() || tokens[at].kind != SqlToken::Kind::Word)
        return QStringLiteral("the procedure has no name");
    ProcedureSource source;
    source.name = tokens[at++].text;
    // The number is checked for but not kept: "dbo.p_ylkc;1" leaves the name "dbo.p_ylkc". Digits
    // count as word characters in split, so "1" arrives as a Word.
    if (peekPunct(u';')) {          // the group number: ";1"
        ++at;
        if (at >= tokens.size() || tokens[at].kind != SqlToken::Kind::Word)
            return QStringLiteral("a group number follows ';'");
        ++at;
    }
    const bool parenthesised = peekPunct(u'(');
    if (parenthesised)
        ++at;
    // An empty pair of parentheses, as in "call p_x()", skips the loop and gives no arguments.
    while (at < tokens.size() && !(parenthesised && peekPunct(u')'))) {
        Argument argument;
        if (peekPunct(u'@')) {
            ++at;
            if (at + 1 >= tokens.size() || tokens[at].kind != SqlToken::Kind::Word || !tokens[at + 1].isPunct(u'='))
                return QStringLiteral("a named argument is written @parameter = :argument");
            argument.parameter = tokens[at].text;
            at += 2;
        }
        if (at >= tokens.size() || tokens[at].kind != SqlToken::Kind::Placeholder)
            return QStringLiteral("each argument of the procedure is a retrieval argument (:name)");
        argument.argument = tokens[at++].text;
        source.arguments.push_back(argument);
        if (peekPunct(u','))
            ++at;
        else
            break;
    }
    if (parenthesised) {
        if (!peekPunct(u')'))
            return QStringLiteral("a parenthesis is not closed");
        ++at;
    }
    if (peekPunct(u';'))
        ++at;
    // Leftover tokens, such as a second statement after the ';', make the whole call fail.
    if (at != tokens.size())
        return "unexpected '" + tokens[at].text + "' in the procedure call";
    return source;
}

} // namespace rt::list
