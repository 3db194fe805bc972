// The floor of the program's start-up: a plain Qt program that shows one dialog, the
// operators of an existing rozovu.db read by SQLite into its drop-down, and ends the
// process once the dialog has painted, as the program ends at its painted log-in with
// KESTRAVA_QUIT_AT_LOGIN set. It sets up Qt as any window of the program would have it,
// Qt's own texts in Chinese and the system's default font in the one CJK face, so that
// its Chinese labels draw in the face the program's do. Where the database is missing (a
// first start), it makes it first from the schema files in one transaction, as a plain
// SQLite client would. Timed as whole processes, side by side:
//     QT_QPA_PLATFORM=offscreen KESTRAVA_QUIT_AT_LOGIN=1 build/app/kestrava FOLDER
//     QT_QPA_PLATFORM=offscreen build/bench/login_floor FOLDER/rozovu.db
#include "checked_steps.h"
#include "ui/qt_translations.h"
#include "schema_files.h"
#include "widgets/font_faces.h"

#include <sqlite3.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class LoginFloor : public QDialog {
protected:
    bool event(QEvent* event) override
    {
        const bool handled = QDialog::event(event);
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return handled;
    }

private:
    bool m_painted = false;
};

// Makes the database at `path` from the schema files; false with the reason printed.
bool makeDatabase(const char* path)
{
    sqlite3* db = nullptr;
    bool made = sqlite3_open(path, &db) == SQLITE_OK && sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& [name, text] : schema::files()) {
        if (made && sqlite3_exec(db, text.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), sqlite3_errmsg(db));
            made = false;
        }
    }
    made = made && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return made;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    rt::installQtTranslations();
    rt::widgets::installDefaultFont();
    if (argc < 2) {
        std::fprintf(stderr, "login_floor DATABASE\n");
        return 2;
    }
    if (!QFile::exists(QFile::decodeName(argv[1])) && !makeDatabase(argv[1]))
        return 1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return 1;
    }
    LoginFloor dialog;
    auto* layout = new QFormLayout(&dialog);
    auto* operators = new QComboBox;
    sqlite3_stmt* statement = bench::preparedOrExit(db, "SELECT id, xm, mc, password, qxsz FROM password");
    while (bench::nextRowOrExit(statement))
        operators->addItem(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1))));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    layout->addRow(QStringLiteral("操作员:"), operators);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("口令:"), password);
    layout->addRow(new QPushButton(QStringLiteral("确定")), new QPushButton(QStringLiteral("取消")));
    dialog.setWindowTitle(QStringLiteral("系统登录"));
    dialog.show();
    return application.exec();
}
