#pragma once

#include "masterdata_database.h"

// The product, category and origin windows registered on the master-data database.
class ProductFixture : public MasterdataDatabase {
protected:
    void SetUp() override;

    // Two major categories with their minor ones, and a maker.
    static void seedCategories();
};
