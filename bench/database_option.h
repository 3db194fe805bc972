#pragma once

#include "document_generator.h"

#include <QString>

class QTemporaryDir;

namespace bench {

// Takes --database=FILE out of argv, leaving the other arguments in their order; empty
// without it.
QString takeDatabaseOption(int& argc, char** argv);

// The generated database the benchmarks run on: `option` when given, else a file in
// `folder`; made there with `volume` when it is missing, with what was made written out.
QString generatedDatabase(const QString& option, const QTemporaryDir& folder, const DocumentVolume& volume = {});

} // namespace bench
