#pragma once

#include <QtGlobal>

namespace rt::expr {
class FunctionRegistry;
}

namespace common {

// Lines per printed document page, 1 to 70: the application's setting, which the document
// print layouts read to group their lines by page. A value outside (a settings file edited by
// hand) reads as the nearest end, so no layout divides by zero.
qint16 f_printrow();

// Makes the previews' functions callable from list expressions: f_printrow().
void registerPreviewFunctions(rt::expr::FunctionRegistry& functions);

} // namespace common
