/*
 * Opens a shared library in the constructor and looks its functions up on demand; a failure at
 * either step leaves the loader's words in m_error, which sayMissing puts after the caller's text.
 */
#include "loaded_library.h"

#include "ui/message_box.h"

#include <QFile>

#include <dlfcn.h>

namespace rt {
namespace {

QString loaderError()
{
    // dlerror also clears the pending message, so it is called once and its result kept.
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}

} // namespace

LoadedLibrary::LoadedLibrary(const QString& file)
    : m_handle(dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        m_error = loaderError();
}

void* LoadedLibrary::symbol(const char* name)
{
    if (!m_handle)
        return nullptr;
    void* found = dlsym(m_handle, name);
    if (!found)
        m_error = loaderError();
    return found;
}

void LoadedLibrary::sayMissing(const QString& text) const
{
    rt::messageBox(QStringLiteral("系统错误"), text + u'\n' + m_error, rt::MessageIcon::StopSign);
}

} // namespace rt
