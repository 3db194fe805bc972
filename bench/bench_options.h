#pragma once

#include "document_generator.h"

#include <QString>

#include <optional>

class QTemporaryDir;

namespace bench {

// The text after `prefix` of the last argument that starts with it ("--database=" gives the
// file; a flag such as "--trace-sql" gives the empty text), none when no argument does. Every
// such argument is taken out of argv, so that the benchmark library sees only its own.
std::optional<QString> takeOption(int& argc, char** argv, const char* prefix);

// The generated database the benchmarks run on: the file `given`, made there when it is
// missing and kept, so later runs skip the generation; without one a new file in `folder`.
// A kept file stays as it was made, whatever `volume` says.
QString generatedDatabase(const std::optional<QString>& given, const QTemporaryDir& folder,
                          const DocumentVolume& volume = {});

} // namespace bench
