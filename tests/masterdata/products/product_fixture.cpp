/*
 * Prepares the database and window classes before each product test, so that windows can be opened
 * by name. Categories are not seeded here: a test that needs them calls the seeding itself.
 */
#include "product_fixture.h"

#include "masterdata/categories/register_category_windows.h"
#include "masterdata/origins/register_origin_windows.h"
#include "masterdata/products/register_product_windows.h"

#include "ui/window_classes.h"

void ProductFixture::SetUp()
{
    MasterdataDatabase::SetUp();
    masterdata::registerProductWindows(rt::windowClasses());
    masterdata::registerCategoryWindows(rt::windowClasses());
    masterdata::registerOriginWindows(rt::windowClasses());
}

void ProductFixture::seedCategories()
{
    exec(QStringLiteral("INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机'), ('02', '配件')"));
    // Minor code 001 stands under both major categories, so it identifies a row only together with
    // spdl.
    exec(QStringLiteral("INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '直板'), ('01', '002', '翻盖'),"
                        " ('02', '001', '耳机')"));
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('M1', '华强厂')"));
}
