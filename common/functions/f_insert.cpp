#include "f_insert.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/views/list_control.h"

namespace common {

void f_insert(rt::Transaction& transaction, rt::list::ListControl& dw_s, const QString& name,
              const QString& value, int flag)
{
    rt::list::ListInstance* child = dw_s.getChild(name);
    if (child)
        child->setTransaction(&transaction);
    if (!value.trimmed().isEmpty()) {
        // An entry the list holds already is not stored again: choosing it from the drop-down
        // changes the item too, and each choice would add one more copy to the list.
        transaction.execute(u"INSERT INTO fzxx (name, flag) SELECT :name, :flag"
                            u" WHERE NOT EXISTS (SELECT 1 FROM fzxx WHERE name = :name AND flag = :flag)",
                            {{QStringLiteral("name"), value}, {QStringLiteral("flag"), flag}});
        transaction.commit();
    }
    if (child)
        child->retrieve();
}

void f_insert(rt::list::ListControl& dw_s, const QString& name, const QString& value, int flag)
{
    f_insert(rt::sqlca(), dw_s, name, value, flag);
}

} // namespace common
