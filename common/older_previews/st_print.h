#pragma once

#include "list/instance/list_instance.h"

#include <QPointer>
#include <QString>

namespace common {

// What an opener hands to the older previews: the print layout, its own list whose rows
// print, and the free header texts some document layouts show.
struct st_print {
    QString dwname;
    QString caption;
    QPointer<rt::list::ListInstance> dwo;
    QString begindata;
    QString enddata;
    QString mc;
    QString bz;
    QString txdz;
    QString ysfs;
    QString lxr;
    QString tydz;
    QString dh;
    QString yb;
    QString flhj;
};

} // namespace common
