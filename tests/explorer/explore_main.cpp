// kestrava_explore: drives every window of the program through the operator's routes (README.md).
//
//   kestrava_explore [--shard K/N] [--windows a,b] [--seeds 1,2] [--hang S]
//                                                             every window (of shard K of N, or those named), each
//                                                             seed, each in a process of its own
//   kestrava_explore <window> --seed N [--template DB]        one window with one seed, here: the
//                                                             replay of a finding
//   kestrava_explore --list                                   the window classes
#include "exploration.h"
#include "fixture_database.h"
#include "shard_runner.h"
#include "step_log.h"
#include "window_openers.h"

#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "app/startup.h"

#include "list/expr/program_functions.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// A name standing last has no value after it and counts as not given, so the caller's default
// holds.
QString option(const QStringList& args, const QString& name, const QString& otherwise = {})
{
    const int at = int(args.indexOf(name));
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : otherwise;
}

// Takes single seeds and ranges with both ends included: "1,4-6" gives 1, 4, 5, 6. Empty parts are
// dropped, a range written backwards such as "6-4" adds nothing, and a part that is no number
// becomes seed 0.
std::vector<unsigned> seedsOf(const QString& text)
{
    std::vector<unsigned> seeds;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        if (part.contains(u'-')) {
            for (unsigned s = part.section(u'-', 0, 0).toUInt(); s <= part.section(u'-', 1, 1).toUInt(); ++s)
                seeds.push_back(s);
        } else {
            seeds.push_back(part.toUInt());
        }
    }
    return seeds;
}

// Returns 3 when the fixture cannot be started, otherwise the code the event loop ends with.
int exploreOne(const QString& className, const QStringList& args)
{
    const unsigned seed = option(args, QStringLiteral("--seed"), QStringLiteral("1")).toUInt();
    // Declared ahead of the exploration, so the folder and its database outlive it.
    QTemporaryDir folder;
    QString error;
    std::printf("exploring %s with seed %u\n", className.toUtf8().constData(), seed);
    if (!explorer::startOnFixture(folder.path(), option(args, QStringLiteral("--template")), &error)) {
        std::printf("could not start on the fixture: %s\n", error.toUtf8().constData());
        return 3;
    }
    explorer::Exploration exploration(className, seed, folder.filePath(QStringLiteral("rozovu.db")));
    // Put off until exec() runs the loop: a quit asked for before that would have no effect.
    QTimer::singleShot(0, &exploration, &explorer::Exploration::begin);
    return qApp->exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform while it is constructed. A platform
    // already set in the environment is kept, so a replay can be watched on a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app::prepareApplication();
    app::registerAllFunctions(rt::expr::programFunctions());
    app::registerAllWindows(rt::windowClasses());
    QStringList args = application.arguments();
    args.removeFirst();

    const QStringList classes = explorer::registeredClasses();
    if (args.contains(QStringLiteral("--list"))) {
        for (const QString& name : classes)
            std::printf("%s\n", name.toUtf8().constData());
        return 0;
    }
    // The class has to come first: after a leading option it is not seen, and the shard run starts
    // instead.
    if (!args.isEmpty() && !args.first().startsWith(u"--"))
        return exploreOne(args.first(), args);

    explorer::ShardRun run;
    run.seeds = seedsOf(option(args, QStringLiteral("--seeds"), QStringLiteral("1,2")));
    run.hangSeconds = option(args, QStringLiteral("--hang"), QStringLiteral("10")).toInt();
    const QString shard = option(args, QStringLiteral("--shard"), QStringLiteral("0/1"));
    const int index = shard.section(u'/', 0, 0).toInt();
    // At least 1, because the count is a divisor below.
    const int count = std::max(1, shard.section(u'/', 1, 1).toInt());
    const QStringList named = option(args, QStringLiteral("--windows")).split(u',', Qt::SkipEmptyParts);
    // K counts from 0: with 1/3 and seven classes, those at 1 and 4 are taken. Classes named by
    // --windows are taken whatever the shard.
    for (int i = 0; i < classes.size(); ++i)
        if (named.isEmpty() ? i % count == index : named.contains(classes.at(i), Qt::CaseInsensitive))
            run.windows << classes.at(i);
    return explorer::runShard(run) ? 1 : 0;
}
