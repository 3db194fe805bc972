#pragma once

#include "list/instance/list_instance.h"
#include "value/decimal.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <array>
#include <type_traits>

namespace common {

// A fixed array numbered from 1 to N, as the records' arrays are. An index outside reads as
// an empty value and writes nowhere. A text that was never set is the empty string, not a
// text without a value (a null QString), which a caller gives only on purpose.
template <class T, int N>
class OneBasedArray {
public:
    OneBasedArray()
    {
        if constexpr (std::is_same_v<T, QString>)
            m_items.fill(QStringLiteral(""));
    }

    static constexpr int size() { return N; }

    const T& operator[](int index) const
    {
        static const T empty{};
        return index >= 1 && index <= N ? m_items[size_t(index - 1)] : empty;
    }
    T& operator[](int index)
    {
        if (index >= 1 && index <= N)
            return m_items[size_t(index - 1)];
        m_outside = T{};
        return m_outside;
    }

private:
    std::array<T, N> m_items{};
    T m_outside{};
};

// What a window hands to a print preview: the print layout to show, its own list whose rows
// print (the modes that share rows), the preparation mode, and the texts, period, warehouse
// codes and document number the mode needs. The preview copies it when it opens and never
// writes it back.
struct st_preview {
    QString s_dataname;
    QPointer<rt::list::ListInstance> d_dataname;
    qint16 bz = 0;
    OneBasedArray<QString, 50> text;
    qint16 year = 0;
    qint16 month = 0;
    QString fgs;
    QDate date_begin;
    QDate date_end;
    OneBasedArray<QString, 30> ckdm;
    qint32 ny = 0;
    rt::Decimal yslc;
    QString djhm;
};

} // namespace common
