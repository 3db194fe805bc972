#include "chart_module.h"

#include "loading/loaded_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace rt::list {
namespace {

// The installed program keeps the module beside it; a program or test run in the build
// tree finds it where the build made it.
QString modulePlace()
{
    if (QCoreApplication::instance()) {
        const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(CHART_MODULE_FILE));
        if (QFile::exists(besideProgram))
            return besideProgram;
    }
    return QStringLiteral(CHART_MODULE_BUILT);
}

const ChartModule* load()
{
    static rt::LoadedLibrary library(modulePlace());
    decltype(&::kestravaChartModule) entry = nullptr;
    if (library.find("kestravaChartModule", entry))
        return entry();
    library.sayMissing(QStringLiteral("图表模块 %1 不能载入,图表不能显示!").arg(QStringLiteral(CHART_MODULE_FILE)));
    return nullptr;
}

} // namespace

const ChartModule* chartModule()
{
    static const ChartModule* const module = load();
    return module;
}

} // namespace rt::list
