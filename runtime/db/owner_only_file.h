#pragma once

#include <QString>

namespace rt {

// Creates `path` as an empty file that only its owner may read and write, so that what
// SQLite then writes into it (the business, the password hashes) is no other local
// user's to read; SQLite gives its journals the same mode. A file that exists keeps its
// content; an empty one, about to be written as a new one, is made owner-only as well, and
// one with content keeps its mode. False when `path` neither exists nor could be created.
bool createOwnerOnlyFile(const QString& path);

} // namespace rt
