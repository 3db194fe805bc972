#include "chart_module.h"

#include "ui/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <dlfcn.h>

namespace rt::list {
namespace {

using ModuleEntry = decltype(&::kestravaChartModule);

// The installed program keeps the module beside it; a program or test run in the build
// tree finds it where the build made it.
QStringList modulePlaces()
{
    QStringList places;
    if (QCoreApplication::instance())
        places << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(CHART_MODULE_FILE));
    places << QStringLiteral(CHART_MODULE_BUILT);
    return places;
}

const ChartModule* load()
{
    const QStringList places = modulePlaces();
    QString reason = places.join(u'\n');
    for (const QString& place : places) {
        if (!QFile::exists(place))
            continue;
        // Loaded for good: its presenters and drawings are used until the program ends.
        void* library = dlopen(QFile::encodeName(place).constData(), RTLD_NOW | RTLD_LOCAL);
        auto entry = library ? reinterpret_cast<ModuleEntry>(dlsym(library, "kestravaChartModule")) : nullptr;
        if (const ChartModule* module = entry ? entry() : nullptr)
            return module;
        const char* error = dlerror();
        reason = error ? QString::fromLocal8Bit(error) : place;
        break;
    }
    rt::messageBox(QStringLiteral("系统错误"),
                   QStringLiteral("图表模块 %1 不能载入,图表不能显示!\n%2").arg(QStringLiteral(CHART_MODULE_FILE), reason),
                   rt::MessageIcon::StopSign);
    return nullptr;
}

} // namespace

const ChartModule* chartModule()
{
    static const ChartModule* const module = load();
    return module;
}

} // namespace rt::list
