#pragma once

#include "ui/file_dialogs.h"

namespace common {

// The PDF file pages print to where no printer is chosen, as the operator names it in the
// file-save dialog, asked anew at every print.
rt::FileChoice choosePrintFile();

} // namespace common
