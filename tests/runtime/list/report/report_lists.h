#pragma once

#include "../def/qt_printers.h"
#include "list/expr/function_registry.h"
#include "list/store/list_store.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// Geometry as GoogleTest shows it in failure messages.
inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << " x " << rect.height() << " at (" << rect.x() << ", " << rect.y() << ')';
}

namespace rt::list::test {

// The text of a definition file of this folder's data/ ("d_page_group_print").
QString reportDefinitionText(const QString& name);

// The system's global functions, f_printrow() giving 4 lines a page.
const rt::expr::FunctionRegistry& reportFunctions();

// A store on a definition of data/, its stored rows in it.
std::unique_ptr<ListStore> reportStore(const QString& name);

// The output of a program run on `arguments`, or no value when it could not run.
std::optional<QString> runTool(const QString& program, const QStringList& arguments);

} // namespace rt::list::test
