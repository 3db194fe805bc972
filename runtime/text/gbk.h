#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace rt::text {

// GBK is the encoding of the system's texts, files and byte-counted limits.
// A character GBK cannot hold is written as '?'. Reading accepts GB18030, a superset
// of GBK; a byte that reads as no character becomes U+FFFD.
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

// The bytes toGbk writes, looked up character by character instead of run
// through the encoder: for the many short texts of sort keys.
QByteArray toGbkByTable(QStringView text);

// Orders two texts by their GBK bytes, which sorts Chinese by pinyin for the
// common characters; <0, 0, >0 like strcmp. 0 also for different texts with the
// same bytes (two characters GBK cannot hold). Decided one character at a time,
// without encoding either text.
int compareGbk(QStringView a, QStringView b);

// Byte semantics of the system's string functions: lengths, cuts and positions
// counted in GBK bytes, never splitting a two-byte character. A cut that would end
// (or a start that would fall) inside a character leaves that character out; a
// character GBK cannot hold counts as its one-byte '?'. Byte positions are 1-based;
// a start below 1 gives "" for byteMid and searches from the start for bytePos.
// bytePos gives 0 when the part is empty or absent and only finds whole characters.
int byteLength(const QString& text);
QString byteLeft(const QString& text, int bytes);
QString byteRight(const QString& text, int bytes);
QString byteMid(const QString& text, int startByte1Based, int bytes = -1);
int bytePos(const QString& text, const QString& part, int startByte1Based = 1);

// The two GBK bytes of a character as one number, lead byte high: "啊" is 0xB0A1, the
// first character of the GB2312 level-1 table. 0 for a one-byte character and for a
// character GBK cannot hold.
int gb2312Code(QChar character);

} // namespace rt::text
