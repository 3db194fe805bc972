#pragma once

#include "list/expr/function_registry.h"
#include "list/expr/memory_context.h"
#include "value/decimal.h"

#include <memory>

namespace rt::expr::test {

rt::Decimal dec(const char* text);

// Four product rows with the columns spdm, spxx_spmc (alias spxx.spmc), sl, dj,
// lx, rq, bz, zjm; nulls in sl, rq and bz; current row 1; two rows a page;
// groups {1,2} {3,4} at level 1; describe answers for spdm.X and spdm.Width;
// lookupdisplay of lx; f_printrow() = 2 and a stand-in uf_money2string.
struct SampleList {
    SampleList();

    FunctionRegistry functions;
    MemoryContext context;
};

} // namespace rt::expr::test
