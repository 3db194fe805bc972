#pragma once

#include <QByteArray>
#include <QString>

namespace rt::text {

// GBK is the encoding of the system's texts, files and byte-counted limits.
// A character GBK cannot hold is written as '?'.
QByteArray toGbk(const QString& text);
QString fromGbk(const QByteArray& bytes);

// Orders two texts by their GBK bytes, which sorts Chinese by pinyin for the
// common characters; <0, 0, >0 like strcmp.
int compareGbk(const QString& a, const QString& b);

// Byte semantics of the system's string functions: lengths, cuts and positions
// counted in GBK bytes, never splitting a two-byte character.
int byteLength(const QString& text);
QString byteLeft(const QString& text, int bytes);
QString byteRight(const QString& text, int bytes);
QString byteMid(const QString& text, int startByte1Based, int bytes = -1);
int bytePos(const QString& text, const QString& part, int startByte1Based = 1);

} // namespace rt::text
