/*
 * Registers the functions and the collation in turn, stopping at the first failure and returning
 * its code.
 */
#include "dialect_functions.h"

#include <initializer_list>

namespace rt::sqlite {

int registerDialect(sqlite3* db)
{
    for (int (*registerOne)(sqlite3*) :
         {registerRoundFunction, registerConvertFunction, registerGbkCollation}) {
        const int result = registerOne(db);
        if (result != SQLITE_OK)
            return result;
    }
    return SQLITE_OK;
}

} // namespace rt::sqlite
