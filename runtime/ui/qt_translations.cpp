/*
 * Loads Qt's qtbase catalogue for the locale, under names such as qtbase_zh_CN, and installs it;
 * the application object must exist first, or installing fails.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rt {

QTranslator* installQtTranslations()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Chinese whatever the machine's locale: the whole interface is.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Whichever step failed, nothing stays parented to the application.
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace rt
