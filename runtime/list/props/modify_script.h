#pragma once

#include "list/def/attribute_list.h"

#include <QString>
#include <QStringView>

#include <variant>
#include <vector>

namespace rt::list {

// A Modify string split into its statements, separated by blanks:
//
//   t_1.text='销售单'  #1.width=0 #1.visible=false  DataWindow.Print.Orientation<tab>=1
//   create bitmap(band=foreground filename="ORDERUP.BMP" x="500<tab>…" name=p_spdm)
//   destroy p_spdm
//
// An assignment is "<object>.<property>=<value>" with blanks allowed around the
// '='; the object is a name, "#n" (column n) or "DataWindow". A value is bare (up
// to the next blank) or quoted in '…' or "…" (see readQuotedText). Words are
// matched without regard to case.
struct ModifyStatement {
    enum class Kind { Assign, Create, Destroy };

    Kind kind = Kind::Assign;
    QString object;                 // Assign: the object; Destroy: the object destroyed
    QString property;               // Assign: the property, may hold dots ("print.paper.size")
    QString value;                  // Assign
    QString createKind;             // Create: "bitmap", "text", …
    AttributeList attributes;       // Create
    bool destroysColumn = false;    // "destroy column <name>"
    int position = 0;               // 1-based, for messages
};

class ModifyScript {
public:
    // The statements, or the reason the text does not read (with its position).
    static std::variant<std::vector<ModifyStatement>, QString> parse(QStringView text);
};

} // namespace rt::list
