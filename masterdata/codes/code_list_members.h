#pragma once

#include "code_list_member.h"

#include <span>

namespace masterdata {

// The five general code lists in the order of the base code tables windows: units, payment
// methods, regions, partner categories, industries.
std::span<const CodeListMember> baseCodeLists();

// Each list by its table name ("jldw", "skfs", "dqdm", "khlb", "hydm"), for windows that
// carry one of these pages elsewhere; null for another name.
const CodeListMember* baseCodeList(const char* table);

} // namespace masterdata
