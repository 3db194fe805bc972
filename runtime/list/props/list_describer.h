#pragma once

#include "describe_request.h"
#include "list_properties.h"

#include <QString>
#include <QStringView>

namespace rt::list {

class ListStore;

// Answers Describe requests about a list: its settings ("DataWindow.ReadOnly",
// "DataWindow.Table.Sort", "DataWindow.Objects" …), the properties of its objects
// ("spdm.coltype", "t_1.text", "#3.name", "spdm_t.band"), and
// "Evaluate('<expression>', <row>)" over its rows. The store gives the rows, the
// filter, the sort and the definition as revised at run time; the properties give
// what the views render.
//
// Every answer is text: "?" for a property the object has but that holds no value,
// "!" for an object or a property that does not exist and for a request that does
// not read. Several requests separated by blanks answer one per line.
class ListDescriber {
public:
    ListDescriber(const ListStore& store, const ListProperties& properties)
        : m_store(store), m_properties(properties) {}

    QString describe(QStringView text) const;
    QString answer(const DescribeRequest& request) const;

private:
    QString listSetting(QStringView name) const;
    QString objectProperty(const ListProperties::Object& object, QStringView name) const;
    QString derived(const ListProperties::Object& object, const QString& name) const;
    QString evaluate(const DescribeRequest& request) const;

    const ListStore& m_store;
    const ListProperties& m_properties;
};

} // namespace rt::list
