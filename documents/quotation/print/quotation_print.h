#pragma once

#include <functional>

namespace rt::list {
class ListControl;
}

namespace documents::quotation {

// The print of a quotation, the entry window's and the view's alike: once nothing is left
// unsaved, the common preview in its quotation mode on the letter d_bjd_print for the number
// of header row 1, with the company's name, "公司地址: " + address, "邮编: " + postcode and
// "联系电话: " + telephone, and the header's technical terms bz as its five texts.
bool printQuotation(rt::list::ListControl& dw_1, rt::list::ListControl& dw_2, rt::list::ListControl& dw_3,
                    const std::function<bool()>& unsavedChanges);

} // namespace documents::quotation
