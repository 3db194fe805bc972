#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// Reads the quoted text that starts at `at` in `text` (a ' or a "), in the form the
// expression language gives its string literals and quoteLiteral() writes them:
// the quote doubled or escaped with a tilde, ~~ a tilde, ~t a tab. Returns its
// value and moves `at` past the closing quote; no value, with the reason in
// `error`, when the quote is not closed.
std::optional<QString> readQuotedText(QStringView text, qsizetype& at, QString* error);

} // namespace rt::list
