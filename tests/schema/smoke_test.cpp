/*
 * Passes once the header compiles and the test program runs.
 */
#include "schema_files.h"
#include <gtest/gtest.h>
TEST(Schema, FilesAreCarried) { SUCCEED(); }
