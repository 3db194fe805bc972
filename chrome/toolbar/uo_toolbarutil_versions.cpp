#include "uo_toolbarutil_versions.h"

#include "uo_toolbar.h"

namespace chrome {
namespace {

QString toolBarClassName()
{
    return QString::fromLatin1(uo_toolbar::staticMetaObject.className());
}

} // namespace

uo_toolbarutil6::uo_toolbarutil6() { is_toolclassname = toolBarClassName(); }
uo_toolbarutil7::uo_toolbarutil7() { is_toolclassname = toolBarClassName(); }
uo_toolbarutil8::uo_toolbarutil8() { is_toolclassname = toolBarClassName(); }
uo_toolbarutil9::uo_toolbarutil9() { is_toolclassname = toolBarClassName(); }

} // namespace chrome
