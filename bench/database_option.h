#pragma once

#include "document_generator.h"

#include <QString>

#include <optional>

class QTemporaryDir;

namespace bench {

// Takes every argument that starts with `prefix` out of argv, leaving the others in their
// order, so that the benchmark library sees only its own: the text after the prefix of the
// last one ("--print-statements" as a prefix gives the empty text), none without one.
std::optional<QString> takeOption(int& argc, char** argv, const char* prefix);

// Takes --database=FILE out of argv; empty without it.
QString takeDatabaseOption(int& argc, char** argv);

// The generated database the benchmarks run on: `option` when given, else a file in
// `folder`; made there with `volume` when it is missing, with what was made written out.
QString generatedDatabase(const QString& option, const QTemporaryDir& folder, const DocumentVolume& volume = {});

} // namespace bench
