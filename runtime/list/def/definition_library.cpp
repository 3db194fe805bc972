/*
 * Maps the names of definition files to their paths and turns a name into a checked definition on
 * first demand. Adding files only records paths; `definition` reads, parses and checks through
 * `load`, then keeps either the result or the reason under the lower-case name. The check calls
 * back into `definition` for children, so loading recurses. Files have to be added before their
 * name is first asked for, because a kept failure is not tried again.
 */
#include "definition_library.h"

#include "definition_checker.h"
#include "definition_parser.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace rt::list {
namespace {

QString folded(const QString& name)
{
    return name.toLower();
}

std::variant<ListDefinition, QString> readFile(const QString& path)
{
    // Only the last suffix is cut, so `a.b.list` is named `a.b`.
    const QString name = QFileInfo(path).completeBaseName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return name + ": cannot read " + path + ": " + file.errorString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return DefinitionParser::parse(name, text, path);
}

} // namespace

DefinitionLibrary::DefinitionLibrary(const rt::expr::FunctionRegistry* functions) : m_functions(functions) {}

void DefinitionLibrary::addResources(const QString& root)
{
    addFolder(root, true);
}

void DefinitionLibrary::addFolder(const QString& path, bool recursive)
{
    QDirIterator it(path, {"*" + QString(kDefinitionSuffix)}, QDir::Files,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order. Sorting fixes which file of a folder wins when two claim one
    // name: the one whose path sorts first.
    std::sort(files.begin(), files.end());
    for (const QString& file : files)
        addFile(file);
}

bool DefinitionLibrary::addFile(const QString& path)
{
    if (!path.endsWith(kDefinitionSuffix))
        return false;
    const QString name = QFileInfo(path).completeBaseName();
    const auto found = m_paths.constFind(folded(name));
    // The first file keeps the name. Adding the same path again succeeds and records nothing;
    // another path is refused and noted for `checkAll`.
    if (found != m_paths.constEnd()) {
        if (*found != path)
            m_conflicts.append(name + ": defined twice, in " + *found + " and in " + path);
        return *found == path;
    }
    m_paths.insert(folded(name), path);
    return true;
}

QStringList DefinitionLibrary::names() const
{
    QStringList result;
    // The names come from the paths because the keys of the hash are folded and have lost their
    // spelling.
    for (const QString& path : m_paths)
        result.append(QFileInfo(path).completeBaseName());
    std::sort(result.begin(), result.end());
    return result;
}

bool DefinitionLibrary::contains(const QString& name) const
{
    return m_paths.contains(folded(name));
}

QString DefinitionLibrary::path(const QString& name) const
{
    return m_paths.value(folded(name));
}

std::shared_ptr<const ListDefinition> DefinitionLibrary::definition(const QString& name, QString* error)
{
    if (const auto loaded = m_loaded.constFind(folded(name)); loaded != m_loaded.constEnd())
        return *loaded;
    // Ends the recursion when lists refer to each other: if a has the child b and b has the child
    // a, the inner request for a is answered here instead of loading a again.
    if (const auto inProgress = m_inProgress.constFind(folded(name)); inProgress != m_inProgress.constEnd())
        return *inProgress;
    if (const auto failed = m_failed.constFind(folded(name)); failed != m_failed.constEnd()) {
        if (error)
            *error = *failed;
        return nullptr;
    }
    QString reason;
    auto result = load(name, &reason);
    if (result)
        m_loaded.insert(folded(name), result);
    else
        m_failed.insert(folded(name), reason);
    // After a successful load this clears whatever the caller's string held.
    if (error)
        *error = reason;
    return result;
}

// `error` must not be null here; `definition` passes a string of its own.
std::shared_ptr<const ListDefinition> DefinitionLibrary::load(const QString& name, QString* error)
{
    const QString file = path(name);
    if (file.isEmpty()) {
        *error = "no list definition is named '" + name + "'";
        return nullptr;
    }
    auto read = readFile(file);
    if (read.index() == 1) {
        *error = std::get<1>(read);
        return nullptr;
    }
    auto definition = std::make_shared<ListDefinition>(std::move(std::get<0>(read)));
    // Has to be set before the check, which compiles the expressions with these functions.
    definition->functions = m_functions;
    m_inProgress.insert(folded(name), definition);
    const DefinitionLookup children = [this](const QString& child, QString* childError) {
        return this->definition(child, childError);
    };
    const std::optional<QString> failure = DefinitionChecker::check(*definition, children);
    // Removed on success and on failure alike; a leftover entry would go on being handed out in
    // place of the kept reason.
    m_inProgress.remove(folded(name));
    if (failure) {
        *error = *failure;
        return nullptr;
    }
    return definition;
}

QStringList DefinitionLibrary::checkAll()
{
    // A copy, so that repeated calls do not add load failures to the recorded conflicts.
    QStringList failures = m_conflicts;
    for (const QString& name : names()) {
        QString error;
        if (!definition(name, &error))
            failures.append(error);
    }
    return failures;
}

// The result is not stored in a library, so each call reads the file anew, but children found on
// the way are kept in `children`. Without that library the lookup stays empty and the checker
// leaves children out.
std::shared_ptr<const ListDefinition> DefinitionLibrary::loadFile(const QString& path,
                                                                  const rt::expr::FunctionRegistry* functions,
                                                                  DefinitionLibrary* children, QString* error)
{
    auto read = readFile(path);
    if (read.index() == 1) {
        if (error)
            *error = std::get<1>(read);
        return nullptr;
    }
    auto definition = std::make_shared<ListDefinition>(std::move(std::get<0>(read)));
    definition->functions = functions;
    DefinitionLookup lookup;
    if (children) {
        lookup = [children](const QString& child, QString* childError) {
            return children->definition(child, childError);
        };
    }
    if (const std::optional<QString> failure = DefinitionChecker::check(*definition, lookup)) {
        if (error)
            *error = *failure;
        return nullptr;
    }
    return definition;
}

} // namespace rt::list
