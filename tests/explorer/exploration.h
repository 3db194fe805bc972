#pragma once

#include "box_answers.h"
#include "fixture_database.h"
#include "modal_closer.h"
#include "window_openers.h"

#include "ui/window.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <random>

class QWidget;

namespace explorer {

// One window explored in this process: opened as its openers open it, driven through the four
// routes (between rows and fields, typed text before every button, digits where the cursor
// lands, leaving), opened again whenever a route closed it; the database checked after it. Ends
// the process: 0 without findings, 1 with some, 2 when the window could not be opened.
class Exploration : public QObject {
    Q_OBJECT
public:
    Exploration(const QString& className, unsigned seed, const QString& databasePath);

    // Opens the window; the routes follow from the event loop.
    void begin();

    // What the routes work on.
    rt::Window* target() const { return m_target; }
    QWidget* targetWidget() const;
    bool targetOpen() const;
    std::mt19937& random() { return m_random; }
    unsigned seed() const { return m_seed; }
    BoxAnswers& boxes() { return m_boxes; }
    ModalCloser& modals() { return m_modals; }
    const QString& databasePath() const { return m_databasePath; }
    // A text never typed before in this exploration ("S101", "S102", ...).
    QString freshText();

    // After a step: stray windows it opened are closed, the writes it made are checked
    // (`pressed` for a step that pressed a command or left the window, which may save).
    void afterStep(const QString& step, bool pressed);

private:
    void opened(rt::Window* window);
    void runPhase();
    void reopen();
    void finish();

    QString m_className;
    unsigned m_seed;
    QString m_databasePath;
    std::mt19937 m_random;
    BoxAnswers m_boxes;
    ModalCloser m_modals;
    QPointer<rt::Window> m_target;
    QList<QPointer<rt::Window>> m_standing;   // what was open with the window: left open
    int m_phase = 0;
    int m_opens = 0;
    int m_typed = 100;
    bool m_openedNow = false;
    Fingerprint m_written;
    QStringList m_halfWrittenBefore;   // the fixture's documents without lines
    QStringList m_savedWithoutLines;   // written so by a save the window reported as done
};

} // namespace explorer
