/*
 * Finds where a quoted literal ends, then has the expression lexer decode just that stretch, so
 * the scan and the lexer must agree on what closes a quote.
 */
#include "quoted_text.h"

#include "list/expr/lexer.h"

namespace rt::list {

std::optional<QString> readQuotedText(QStringView text, qsizetype& at, QString* error)
{
    // `at` must be inside `text` and on the opening quote, as whatever character stands there is
    // taken for the quote.
    const QChar quote = text[at];
    qsizetype end = at + 1;
    for (;;) {
        if (end >= text.size()) {
            *error = "the quote at " + QString::number(at + 1) + " is not closed";
            return std::nullopt;
        }
        const QChar c = text[end];
        // A tilde takes the next character with it: in 'a~'b' the scan passes over ~' and stops at
        // the last quote.
        if (c == u'~' && end + 1 < text.size()) {
            end += 2;
        } else if (c == quote && end + 1 < text.size() && text[end + 1] == quote) {
            end += 2;
        } else if (c == quote) {
            ++end;
            break;
        } else {
            ++end;
        }
    }
    // The expression language's own reader decodes the literal, so a value quoted by
    // quoteLiteral() reads back exactly as it was.
    const auto tokens = rt::expr::Lexer::tokenize(text.mid(at, end - at));
    if (!tokens.ok() || tokens.value().size() != 2 || tokens.value().front().kind != rt::expr::TokenKind::String) {
        *error = "the quoted text at " + QString::number(at + 1) + " does not read";
        return std::nullopt;
    }
    // `at` moves on success alone; after a failure it still marks the opening quote.
    at = end;
    return tokens.value().front().text;
}

} // namespace rt::list
