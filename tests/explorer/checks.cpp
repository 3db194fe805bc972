/*
 * Reads the explored window before and after a step and writes to the step log a finding where
 * typed input was lost or a document was left half written. The key check takes two snapshots of
 * the focus around one "7" and compares them, while the typed text check looks for the text first
 * in its field and then in the database. Both stop early once the window has closed, since there
 * is no field left to read. The save check writes nothing itself: its answer lets the exploration
 * add to the documents that the last check accepts without lines.
 */
#include "checks.h"

#include "exploration.h"
#include "fixture_database.h"
#include "operator_events.h"
#include "step_log.h"

#include "list/views/list_control.h"
#include "ui/tab_stops.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QRadioButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace explorer {

namespace {

// The line that has the focus inside the explored window, as the check reads it.
struct FocusField {
    // Guarded, because the key or the events after it may destroy the editor while the snapshot
    // taken before them is still in use. Null also when the focus is in something other than a
    // line edit; `where` is then still filled.
    QPointer<QLineEdit> line;
    QString text;
    bool selectedAll = false;
    QString where;
    bool checkable = false;
};

// `focus` must not be null. An editor inside a list is named by its cell, such as dw_1[3].name, so
// that two cells of one list read as different places.
QString whereIs(QWidget* focus)
{
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* list = qobject_cast<rt::list::ListControl*>(w))
            return QStringLiteral("%1[%2].%3").arg(list->objectName()).arg(list->getRow()).arg(list->getColumnName());
    return focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className()) : focus->objectName();
}

// `window`'s focus control: the application's focus, or the one the window gives its focus to
// once it is active.
FocusField focusField(QWidget* window)
{
    FocusField field;
    QWidget* focus = QApplication::focusWidget();
    // The application's focus may be null or in another window while this one is not active; the
    // window's own remembered focus control then stands in for it.
    if (window && (!focus || !(window == focus || window->isAncestorOf(focus))))
        focus = window->window()->focusWidget();
    // The remembered control belongs to the whole top-level window, so it may still lie outside
    // `window`; an empty field is returned then.
    if (!focus || !window || !(window == focus || window->isAncestorOf(focus)))
        return field;
    field.where = whereIs(focus);
    auto* line = qobject_cast<QLineEdit*>(focus);
    if (!line)
        return field;
    field.line = line;
    field.text = line->text();
    // An empty line counts as not selected, although a key typed there replaces nothing either.
    field.selectedAll = !line->text().isEmpty() && line->selectedText() == line->text();
    // Left out are lines where a typed 7 need not read back as a plain "7": read-only or disabled
    // ones, masks, spin box editors and hidden echo.
    field.checkable = !line->isReadOnly() && line->isEnabled() && line->inputMask().isEmpty() &&
                      !qobject_cast<QAbstractSpinBox*>(line->parentWidget()) && line->echoMode() == QLineEdit::Normal;
    return field;
}

bool hasTypableField(QWidget* window)
{
    return firstTypable(window).alive();
}

// The explored window's first tab stop, where it opens: the first by the tab numbers, or, where
// its controls carry none, the first the Tab chain reaches in the order they were put.
QWidget* firstTabStopOf(Exploration& exploration)
{
    if (!exploration.target())
        return nullptr;
    QWidget* area = exploration.target()->clientArea();
    if (QWidget* first = rt::firstTabStop(area))
        return rt::focusTarget(first);
    // The focus chain is a ring, so coming back to `area` ends the walk. It also runs through
    // controls outside `area`, which the ancestor test skips.
    for (QWidget* w = area->nextInFocusChain(); w && w != area; w = w->nextInFocusChain())
        if (area->isAncestorOf(w) && rt::takesFocusByTab(w, area))
            return rt::focusTarget(w);
    return nullptr;
}

// Whether `focus` is the explored window's first tab stop.
bool isFirstTabStop(Exploration& exploration, QWidget* focus)
{
    QWidget* first = firstTabStopOf(exploration);
    return first && first == focus;
}

QString firstTabStopName(Exploration& exploration)
{
    QWidget* first = firstTabStopOf(exploration);
    return first ? whereIs(first) : QStringLiteral("none");
}

} // namespace

// Takes the focus before the key, sends it, lets events run, then compares. With `window` given
// the key goes through the window system, and only then can a command that took it become a
// finding.
void typeSevenAndCheck(Exploration& exploration, const QString& when, int settleFor, QWindow* window)
{
    const FocusField before = focusField(exploration.targetWidget());
    StepLog::instance().step(QStringLiteral("type 7 %1 (focus in %2%3)")
                                 .arg(when, before.where.isEmpty() ? QStringLiteral("no field") : before.where,
                                      before.line ? QStringLiteral(" \"%1\"%2").arg(before.text, before.selectedAll ? QStringLiteral(" selected") : QString())
                                                  : QString()));
    if (window)
        QTest::keyClick(window, Qt::Key_7);
    else
        typeText(QStringLiteral("7"));
    QElapsedTimer clock;
    clock.start();
    // Settles at least once, also with `settleFor` 0, so the key is handled before the field is
    // read.
    do
        settle();
    while (clock.elapsed() < settleFor);
    if (!exploration.targetOpen())
        return;
    const FocusField after = focusField(exploration.targetWidget());
    if (!after.line || !after.checkable) {
        StepLog::instance().note(QStringLiteral("then the focus is in %1").arg(after.where.isEmpty() ? QStringLiteral("no field") : after.where));
        // Keys typed at once go to the control the window opens with: a command there takes
        // them for nothing while the window has fields to type into. A window opens on its
        // first tab stop, so a command that is its first tab stop has the cursor by design.
        QWidget* focus = exploration.targetWidget() ? exploration.targetWidget()->window()->focusWidget() : nullptr;
        // Check boxes and radio buttons are abstract buttons too, so they are excluded by name:
        // they count as fields here, not as commands.
        if (window && qobject_cast<QAbstractButton*>(focus) && !qobject_cast<QCheckBox*>(focus) &&
            !qobject_cast<QRadioButton*>(focus) && hasTypableField(exploration.targetWidget())) {
            if (isFirstTabStop(exploration, focus))
                StepLog::instance().finding(QStringLiteral("7 typed %1: the window opens on its first tab stop, the command %2: "
                                                           "the key goes to that command and writes nothing")
                                                .arg(when, after.where));
            else
                StepLog::instance().finding(QStringLiteral("7 typed %1: the window opens with the cursor in the command %2, "
                                                           "not in a field nor on its first tab stop (%3): the 7 lost")
                                                .arg(when, after.where, firstTabStopName(exploration)));
        }
        return;
    }
    // A field holding "12" selected becomes "7" and passes; with the cursor at its end it becomes
    // "127" and goes on to the finding below.
    if (after.text == u"7")
        return;
    // A field that refuses the key keeps what it held.
    if (after.line->validator() && after.text == before.text && before.line == after.line)
        return;
    const QString held = before.line ? QStringLiteral("it held \"%1\"%2").arg(before.text, before.selectedAll ? QStringLiteral(", selected") : QStringLiteral(", not selected"))
                                     : QStringLiteral("no editor had the focus before the key");
    const QString what = after.text.endsWith(u'7') ? QStringLiteral("the 7 added to an old text")
                                                   : QStringLiteral("the 7 lost");
    StepLog::instance().finding(QStringLiteral("7 typed %1: %2 shows \"%3\" (%4): %5").arg(when, after.where, after.text, held, what));
}

// Place and text are joined by a tab into one string for comparing. The place carries the list's
// row and column, so a move between two cells with equal text still shows.
QString cursorStop(Exploration& exploration)
{
    const FocusField field = focusField(exploration.targetWidget());
    return field.where + u'\t' + field.text;
}

// The tests run from a box shown, through the window closed, the text still in the field and the
// picker's choice, to the database; the first that explains the text ends the check.
void checkTypedKept(Exploration& exploration, const TypedText& typed, const QString& press, bool boxShown,
                    bool cancels, const QStringList* chosen)
{
    const Place& place = typed.place;
    const QString& text = typed.text;
    const bool editableList = typed.editableList;
    if (boxShown)
        return;
    // With the window gone the field can't be read, so the database decides, and just for a list
    // cell left by a command that doesn't cancel.
    if (!exploration.targetOpen()) {
        if (editableList && !cancels && !storedSomewhere(exploration.databasePath(), text))
            StepLog::instance().finding(QStringLiteral("%1 closed the window and dropped \"%2\" typed in %3, without a question")
                                            .arg(press, text, place.name));
        return;
    }
    const Place again = findAgain(exploration.targetWidget(), place);
    const QString shown = again.alive() ? shownText(again) : QString();
    StepLog::instance().note(again.alive() ? QStringLiteral("%1 shows \"%2\"").arg(place.name, shown)
                                           : QStringLiteral("%1 is gone").arg(place.name));
    // Containing is enough: "S101" typed beside an old text, shown as "abcS101", counts as kept.
    if (again.alive() && shown.contains(text))
        return;
    // The choice stands there: the field changed, or it shows what the chosen row showed (the
    // same product chosen as before).
    if (chosen && again.alive() && !shown.isEmpty() && (shown != typed.before || chosen->contains(shown))) {
        StepLog::instance().note(QStringLiteral("the choice made in the picker stands there"));
        return;
    }
    if (storedSomewhere(exploration.databasePath(), text))
        return;
    StepLog::instance().finding(QStringLiteral("%1 dropped \"%2\" typed in %3, without a word: %4")
                                    .arg(press, text, place.name,
                                         again.alive() ? QStringLiteral("it shows \"%1\"").arg(shown)
                                                       : QStringLiteral("the field is gone")));
}

// A refusal outweighs a success in whatever order the boxes came, and with no box at all the save
// is not taken as done.
bool savedAsDone(const QString& step, const QStringList& boxesShown)
{
    if (!step.contains(QStringLiteral("保存")) && !step.contains(QStringLiteral("保 存")))
        return false;
    bool told = false;
    for (const QString& box : boxesShown) {
        if (box.contains(QStringLiteral("失败")) || box.contains(QStringLiteral("不能")) || box.contains(QStringLiteral("请检查")))
            return false;
        told = told || box.contains(QStringLiteral("成功"));
    }
    return told;
}

// Each document outside `allowed` gets its own finding. The list must be complete before the call,
// so the exploration handles its closing step first, which may still add a document.
void checkNothingHalfWritten(Exploration& exploration, const QStringList& allowed)
{
    for (const QString& number : headersWithoutLines(exploration.databasePath()))
        if (!allowed.contains(number))
            StepLog::instance().finding(QStringLiteral("document %1 was stored without its lines, by no save the window "
                                                       "reported as done")
                                            .arg(number));
}

} // namespace explorer
