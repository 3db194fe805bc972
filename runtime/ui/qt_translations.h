#pragma once

class QTranslator;

namespace rt {

// Makes Qt's own texts (the file and folder choice, print and page set-up dialogs, the
// standard buttons) Chinese: installs the Simplified Chinese translations that come with
// Qt into the application. The translator belongs to the application; null when Qt's
// translations are not installed, and Qt's texts then stay English.
QTranslator* installQtTranslations();

} // namespace rt
