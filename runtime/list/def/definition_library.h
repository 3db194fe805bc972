#pragma once

#include "list_definition.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace rt::expr {
class FunctionRegistry;
}

namespace rt::list {

// The list definitions a program carries, found by name. A definition is a file
// `<name>.list` (kDefinitionSuffix); the folders that own definitions add them as
// resources under :/lists/ (kestrava_list_definitions() in CMake), tests may add
// folders of files. A definition is read and checked the first time it is asked
// for, its children (drop-downs, nested reports) with it; the checked definition
// is kept and shared, a failure is kept with its reason.
//
// Expressions of the definitions may call the global functions of `functions`,
// which must outlive the library and every definition it gave out.
class DefinitionLibrary {
public:
    static constexpr QLatin1StringView kDefinitionSuffix{".list"};

    explicit DefinitionLibrary(const rt::expr::FunctionRegistry* functions = nullptr);

    // Every definition under `root` (and its sub-folders) of the resources.
    void addResources(const QString& root = QStringLiteral(":/lists"));
    void addFolder(const QString& path, bool recursive = false);
    // False when the file is no definition file or its name is taken by another file.
    bool addFile(const QString& path);

    QStringList names() const;                      // sorted
    bool contains(const QString& name) const;
    QString path(const QString& name) const;

    // The checked definition, or null with the reason in `error`.
    std::shared_ptr<const ListDefinition> definition(const QString& name, QString* error = nullptr);

    // Reads and checks every definition known; the reasons of all that fail, and
    // of every name that two files claim.
    QStringList checkAll();

    // Reads and checks one file; children are looked up in `children` when given.
    static std::shared_ptr<const ListDefinition> loadFile(const QString& path, const rt::expr::FunctionRegistry* functions,
                                                          DefinitionLibrary* children, QString* error);

private:
    std::shared_ptr<const ListDefinition> load(const QString& name, QString* error);

    const rt::expr::FunctionRegistry* m_functions;
    QHash<QString, QString> m_paths;                // folded name → file
    QStringList m_conflicts;
    QHash<QString, std::shared_ptr<const ListDefinition>> m_loaded;
    QHash<QString, QString> m_failed;
    // Definitions being checked: a child that refers back to its parent sees the
    // parent as read, not yet checked.
    QHash<QString, std::shared_ptr<const ListDefinition>> m_inProgress;
};

} // namespace rt::list
