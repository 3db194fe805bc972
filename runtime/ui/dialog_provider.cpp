/*
 * Keeps one pointer to the provider in force, where null selects the Qt dialogs, built on first
 * use. Each scope saves the previous pointer and puts it back, so scopes must end in reverse order
 * of their creation.
 */
#include "dialog_provider.h"

#include "qt_dialog_provider.h"

namespace rt {

namespace {

DialogProvider*& installedProvider()
{
    static DialogProvider* provider = nullptr;
    return provider;
}

} // namespace

DialogProvider& dialogProvider()
{
    if (DialogProvider* provider = installedProvider())
        return *provider;
    static QtDialogProvider qtDialogs;
    return qtDialogs;
}

ScopedDialogProvider::ScopedDialogProvider(DialogProvider& provider)
    : m_previous(installedProvider())
{
    installedProvider() = &provider;
}

ScopedDialogProvider::~ScopedDialogProvider()
{
    installedProvider() = m_previous;
}

} // namespace rt
