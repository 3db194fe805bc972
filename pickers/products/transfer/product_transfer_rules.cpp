#include "product_transfer_rules.h"

#include <array>

namespace pickers {

namespace {

using enum ProductPrice;
using enum RateRule;
using enum TargetLine;

// The other stock-in raises the purchase price by zk percent into zkdj; the count and the
// material issue divide it out of dj, the count reading the book quantity of its warehouse.
// The receipt, opening-stock, transfer, price-adjustment and exchange lines divide the price by
// 1 + zk/100; the two returns reduce it by zk percent; the quotation multiplies the sale price
// by its discount factor, and the split and assembly lines so their cost. The repair
// document takes the product's texts only. The sale costs its line at the product's highest
// stock cost.
constexpr std::array kRules{
    //                  host          lines   target                zkdj                    dj                        cbdj       qtje  gg     amount  appendAlso
    ProductTransferRule{"w_ysd_qckc", "dw_2", BlankCurrentOrAppend, {Purchase, AsIs},       {Purchase, DivideByRate}, None,      None, true,  "yfje", nullptr},
    ProductTransferRule{"w_ckdb_pl",  "dw_2", BlankCurrentOrAppend, {Sale, AsIs},           {Sale, DivideByRate},     Purchase,  None, true,  "yfje", nullptr},
    ProductTransferRule{"w_jhtj",     "dw_2", BlankCurrentOrAppend, {None, AsIs},           {Purchase, DivideByRate}, None,      None, false, nullptr, nullptr},
    ProductTransferRule{"w_jh_th",    "dw_2", BlankCurrentOrAppend, {Purchase, AsIs},       {Purchase, ReduceByRate}, None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_xsd_th",   "dw_2", BlankCurrentOrAppend, {Sale, AsIs},           {Sale, ReduceByRate},     Purchase,  None, false, "ysje", nullptr},
    ProductTransferRule{"w_xshj",     "dw_2", BlankCurrentOrAppend, {Sale, AsIs},           {Sale, DivideByRate},     None,      Sale, false, nullptr, "dw_5"},
    ProductTransferRule{"w_xshj",     "dw_5", CurrentOnly,          {Sale, AsIs},           {Sale, DivideByRate},     None,      None, false, nullptr, nullptr},
    ProductTransferRule{"w_ysd",      "dw_2", BlankCurrentOrAppend, {Purchase, AsIs},       {Purchase, DivideByRate}, None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_bjd",      "dw_2", BlankCurrentOrAppend, {Sale, TimesFactor},    {Sale, AsIs},             None,      None, false, "ysje", nullptr},
    ProductTransferRule{"w_wxd",      "dw_2", BlankCurrentOrAppend, {None, AsIs},           {None, AsIs},             None,      None, false, nullptr, nullptr},
    ProductTransferRule{"w_xsd",      "dw_2", BlankCurrentOrAppend, {Sale, AsIs},           {Sale, DivideByRate},     StockCost, None, false, "ysje", nullptr},
    ProductTransferRule{"w_cpcf",     "dw_2", BlankCurrentOrAppend, {Purchase, TimesFactor}, {Purchase, AsIs},         None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_cpcf",     "dw_4", BlankCurrentOrAppend, {Purchase, TimesFactor}, {Purchase, AsIs},         None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_cpzz",     "dw_2", BlankCurrentOrAppend, {Purchase, TimesFactor}, {Purchase, AsIs},         None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_cpzz",     "dw_4", BlankCurrentOrAppend, {Purchase, TimesFactor}, {Purchase, AsIs},         None,      None, false, "yfje", nullptr},
    ProductTransferRule{"w_cprk",     "dw_2", BlankCurrentOrAppend, {Purchase, RaiseByRate}, {Purchase, AsIs},         None,      None, true,  "yfje", nullptr, false, false},
    ProductTransferRule{"w_ysd_cktz", "dw_2", BlankCurrentOrAppend, {Purchase, AsIs},       {Purchase, DivideByRate}, None,      None, true,  "yfje", nullptr, true,  true},
    ProductTransferRule{"w_ylly",     "dw_2", BlankCurrentOrAppend, {Sale, AsIs},           {Sale, DivideByRate},     Purchase,  None, true,  "ysje", nullptr, false, false},
};

} // namespace

std::span<const ProductTransferRule> productTransferRules()
{
    return kRules;
}

const ProductTransferRule* productTransferRule(QStringView hostClass, QStringView lines)
{
    for (const ProductTransferRule& rule : kRules)
        if (hostClass.compare(QLatin1String(rule.host), Qt::CaseInsensitive) == 0
            && lines.compare(QLatin1String(rule.lines), Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

} // namespace pickers
