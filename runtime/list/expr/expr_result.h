#pragma once

#include "expr_error.h"

#include <utility>
#include <variant>

namespace rt::expr {

// A compiled thing or the reason it could not be compiled; the caller must look.
template <class T>
class ExprResult {
public:
    ExprResult(T value) : m_data(std::move(value)) {}           // NOLINT
    ExprResult(ExprError error) : m_data(std::move(error)) {}   // NOLINT

    bool ok() const { return m_data.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<0>(m_data); }
    T& value() { return std::get<0>(m_data); }
    const T* operator->() const { return &value(); }
    const ExprError& error() const { return std::get<1>(m_data); }

private:
    std::variant<T, ExprError> m_data;
};

} // namespace rt::expr
