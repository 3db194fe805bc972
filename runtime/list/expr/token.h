#pragma once

#include <QString>

#include <cstdint>

namespace rt::expr {

enum class TokenKind : std::uint8_t {
    End, Number, String, Identifier, ColumnNumber,
    LeftParen, RightParen, Comma,
    Plus, Minus, Star, Slash,
    Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual,
};

// One lexical unit. `text` is the identifier or number as written, the string
// literal's value with its escapes resolved, or the digits of "#n".
struct Token {
    TokenKind kind = TokenKind::End;
    int position = 0;   // 1-based
    QString text;

    bool isWord(QLatin1StringView word) const
    {
        return kind == TokenKind::Identifier && text.compare(word, Qt::CaseInsensitive) == 0;
    }
};

} // namespace rt::expr
