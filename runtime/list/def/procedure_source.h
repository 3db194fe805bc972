#pragma once

#include <QString>
#include <QStringView>

#include <variant>
#include <vector>

namespace rt::list {

// The procedure a list reads its rows from, as its definition writes the call:
//   execute dbo.p_ylkc;1 @rq = :rq, @gsdm = :gsdm
//   call p_x(:a, :b)
// Every argument is a retrieval argument (:name), passed to the named parameter
// or by position.
struct ProcedureSource {
    struct Argument {
        QString parameter;          // without '@'; empty when passed by position
        QString argument;           // the retrieval argument's name
    };

    QString name;                   // as written, owner included ("dbo.p_ylkc")
    std::vector<Argument> arguments;

    static std::variant<ProcedureSource, QString> read(QStringView text);
};

} // namespace rt::list
