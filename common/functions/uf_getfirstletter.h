#pragma once

#include <QString>

namespace common {

// The mnemonic code of a name: the lower-case pinyin initial of each Chinese character and
// every one-byte character of the text, lower-cased. Characters of the level-1 table take
// the initial of their code range, level-2 characters their table entry ("[" where the table
// has none); punctuation and symbols of the two-byte range give nothing. "华南仓库" → "hnck".
QString uf_getfirstletter(const QString& as_inputstring);

} // namespace common
