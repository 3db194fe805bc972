#pragma once

#include <QObject>
#include <QString>

namespace app {

// Ends the process, at once and with status 0, when the window of the class `className`
// has painted for the first time: a start-up is timed as a whole process up to the window
// a shop sees first (KESTRAVA_QUIT_AT_LOGIN set ends the program at its painted log-in,
// which runs modal inside the start-up).
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const QString& className);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isInWindow(QObject* object) const;

    QString m_className;
    bool m_painted = false;
};

} // namespace app
