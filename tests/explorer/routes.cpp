#include "routes.h"

#include "checks.h"
#include "exploration.h"
#include "operator_events.h"
#include "step_log.h"
#include "window_targets.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "widgets/command_button.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>

namespace explorer {

namespace {

// The most places route 1 clicks, and the most presses route 2 makes, on one window.
constexpr int kMostClicks = 40;
constexpr int kMostPresses = 120;
constexpr int kMostTabs = 24;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kMovingKeys[] = {{Qt::Key_Up, Qt::NoModifier, "Up"},         {Qt::Key_Down, Qt::NoModifier, "Down"},
                           {Qt::Key_Tab, Qt::NoModifier, "Tab"},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
                           {Qt::Key_Return, Qt::NoModifier, "Enter"},  {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
                           {Qt::Key_Home, Qt::NoModifier, "Home"}};

template <class T>
void shuffle(std::vector<T>& items, std::mt19937& random)
{
    std::shuffle(items.begin(), items.end(), random);
}

QString where(Exploration& exploration)
{
    return exploration.target() ? exploration.target()->className() : QString();
}

// A click on `place`; false when it is not to be seen.
bool clickPlace(Exploration& exploration, const Place& place)
{
    QWidget* target = nullptr;
    QPoint at;
    if (!place.locate(target, at))
        return false;
    StepLog::instance().step(QStringLiteral("click %1").arg(place.name));
    click(target, at);
    exploration.afterStep(place.name, false);
    return true;
}

void pressMovingKey(Exploration& exploration, const Key& key)
{
    StepLog::instance().step(QStringLiteral("key %1").arg(QString::fromLatin1(key.name)));
    pressKey(key.key, key.modifiers);
    exploration.afterStep(QString::fromLatin1(key.name), key.key == Qt::Key_Return);
}

// A value chosen by the drop-down of the place just clicked: Alt+Down, Down `downs` times,
// Enter.
void chooseByDropDown(Exploration& exploration, const Place& place, int downs)
{
    StepLog::instance().step(QStringLiteral("drop-down: Alt+Down, Down x%1, Enter").arg(downs));
    pressKey(Qt::Key_Down, Qt::AltModifier);
    settle();
    for (int i = 0; i < downs; ++i) {
        pressKey(Qt::Key_Down);
        settle();
    }
    pressKey(Qt::Key_Return);
    exploration.afterStep(QStringLiteral("drop-down choice"), true);
    if (exploration.targetOpen()) {
        const Place again = findAgain(exploration.targetWidget(), place);
        if (again.alive())
            StepLog::instance().note(QStringLiteral("%1 shows \"%2\"").arg(place.name, shownText(again)));
    }
}

// After a value was chosen in a row: every column clicked in the other row, then in this one,
// from the right (the value typed after its field or kind was chosen).
void betweenRows(Exploration& exploration, const Place& chosen)
{
    if (!chosen.list || !chosen.list->store() || chosen.list->store()->rowCount() < 2)
        return;
    const int other = chosen.row == 1 ? 2 : 1;
    QStringList columns;
    for (const Place& cell : readTargets(exploration.targetWidget()).cells)
        if (cell.list == chosen.list && cell.row == other)
            columns << cell.object;
    std::reverse(columns.begin(), columns.end());
    for (const QString& column : columns.mid(0, 12)) {
        for (const int row : {other, chosen.row}) {
            if (!exploration.targetOpen() || !chosen.list)
                return;
            Place place = chosen;
            place.row = row;
            place.object = column;
            place.name = QStringLiteral("%1[%2].%3").arg(chosen.list->objectName()).arg(row).arg(column);
            clickPlace(exploration, findAgain(exploration.targetWidget(), place));
        }
    }
}

void betweenRowsAndFields(Exploration& exploration)
{
    const WindowTargets targets = readTargets(exploration.targetWidget());
    // First every drop-down of the lists' first two rows, in order, each given a value (the
    // first, second or third, in turn by the seed) and then left for the other row.
    int chosen = 0;
    for (const Place& listed : targets.cells) {
        if (!listed.dropDown || !exploration.targetOpen())
            continue;
        const Place place = findAgain(exploration.targetWidget(), listed);
        if (!place.alive() || !clickPlace(exploration, place) || !exploration.targetOpen())
            continue;
        chooseByDropDown(exploration, place, 1 + int((exploration.seed() + unsigned(chosen++)) % 3));
        betweenRows(exploration, place);
    }
    // Then every place in an order drawn from the seed, a moving key after each.
    std::vector<Place> places = targets.cells;
    places.insert(places.end(), targets.fields.begin(), targets.fields.end());
    places.insert(places.end(), targets.labels.begin(), targets.labels.end());
    shuffle(places, exploration.random());
    if (places.size() > size_t(kMostClicks))
        places.resize(kMostClicks);
    for (const Place& listed : places) {
        if (!exploration.targetOpen())
            return;
        const Place place = findAgain(exploration.targetWidget(), listed);
        if (!place.alive() || !clickPlace(exploration, place))
            continue;
        if (place.dropDown && !place.list && exploration.targetOpen())
            chooseByDropDown(exploration, place, 1 + int(exploration.random()() % 3));
        if (exploration.targetOpen())
            pressMovingKey(exploration, kMovingKeys[exploration.random()() % std::size(kMovingKeys)]);
    }
}

// The typable places by group: each list, and the window's own fields.
std::vector<std::vector<Place>> typableGroups(QWidget* window)
{
    std::vector<std::vector<Place>> groups;
    const WindowTargets targets = readTargets(window);
    std::vector<Place> own;
    for (const Place& field : targets.fields)
        if (field.typable)
            own.push_back(field);
    if (!own.empty())
        groups.push_back(own);
    for (const Place& cell : targets.cells) {
        if (!cell.typable)
            continue;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const std::vector<Place>& g) { return g.front().list == cell.list; });
        if (group == groups.end())
            groups.push_back({cell});
        else
            group->push_back(cell);
    }
    // A list's fields in the order Tab takes them, its first row first: the field the cursor
    // stands in first comes first.
    for (auto& group : groups)
        std::stable_sort(group.begin(), group.end(), [](const Place& a, const Place& b) {
            return a.row != b.row ? a.row < b.row : a.tabOrder < b.tabOrder;
        });
    return groups;
}

// Whether a field's text is a number, as an amount, a quantity or a price shows.
bool holdsANumber(const QString& shown)
{
    static const QRegularExpression number(QStringLiteral("^\\s*-?[0-9][0-9,]*(\\.[0-9]+)?\\s*$"));
    return number.match(shown).hasMatch();
}

// Types a fresh text into `place` without leaving it; the text the field shows of it, empty when
// it took none. `before`: what the field showed before the keys.
QString typeInto(Exploration& exploration, const Place& place, QString* before = nullptr)
{
    if (!clickPlace(exploration, place) || !exploration.targetOpen())
        return {};
    if (before) {
        const Place shown = findAgain(exploration.targetWidget(), place);
        *before = shown.alive() ? shownText(shown) : QString();
    }
    const QString text = exploration.freshText();
    StepLog::instance().step(QStringLiteral("type %1 into %2").arg(text, place.name));
    // Digits put after a number's last place would count for nothing once the column rounds
    // it: a number is typed over, as the operator types a new price; a text is added to.
    const Place shownBefore = findAgain(exploration.targetWidget(), place);
    if (shownBefore.alive() && holdsANumber(shownText(shownBefore))) {
        pressKey(Qt::Key_Home);
        pressKey(Qt::Key_End, Qt::ShiftModifier);
    } else {
        pressKey(Qt::Key_End);
    }
    typeText(text);
    settle();
    if (!exploration.targetOpen())
        return {};
    const Place again = findAgain(exploration.targetWidget(), place);
    const QString shown = again.alive() ? shownText(again) : QString();
    for (const QString& part : {text, text.mid(1)})
        if (shown.contains(part))
            return part;
    StepLog::instance().note(QStringLiteral("it shows \"%1\": takes no such text").arg(shown));
    return {};
}

// Whether the button cancels what the window holds: its caption says 取消, or it is the
// window's cancel button (the one Esc presses: leaving without writing).
bool cancels(Exploration& exploration, const Button& button)
{
    if (button.name.contains(QStringLiteral("取消")) || button.name.contains(QStringLiteral("取 消")))
        return true;
    if (auto* command = qobject_cast<rt::widgets::CommandButton*>(button.widget))
        if (command->isCancelButton())
            return true;
    return exploration.target() && button.widget && !exploration.target()->cancelButton().isEmpty() &&
           button.widget->objectName() == exploration.target()->cancelButton();
}

Button findButton(QWidget* window, const QString& name)
{
    for (const Button& button : readTargets(window).buttons)
        if (button.name == name)
            return button;
    return {};
}

// The field of `group` typed into before button `b`: with seed 1 the first field of the row
// `row` (the list's first or its newest line), with the other seeds the fields in turn.
size_t fieldBefore(const std::vector<Place>& group, size_t b, unsigned seed, bool newestRow)
{
    if (seed > 1)
        return (seed + b) % group.size();
    const int row = newestRow ? group.back().row : group.front().row;
    for (size_t i = 0; i < group.size(); ++i)
        if (group[i].row == row)
            return i;
    return 0;
}

int rowsOfLists(QWidget* window)
{
    int rows = 0;
    for (auto* list : window->findChildren<rt::list::ListControl*>())
        if (list->store())
            rows += std::min(2, int(list->store()->rowCount()));
    return rows;
}

// Presses every button after typed text; true when a press added lines.
bool pressEveryButton(Exploration& exploration, const std::vector<Button>& buttons, bool newestRow, int& presses)
{
    bool added = false;
    for (size_t b = 0; b < buttons.size(); ++b) {
        // Read again for each button: a command adds lines, or takes them away.
        const std::vector<std::vector<Place>> groups = typableGroups(exploration.targetWidget());
        for (size_t g = 0; g < groups.size() && presses < kMostPresses; ++g) {
            if (!exploration.targetOpen())
                return added;
            const std::vector<Place>& group = groups[g];
            const Place listed = group[fieldBefore(group, b, exploration.seed(), newestRow)];
            const Place place = findAgain(exploration.targetWidget(), listed);
            const Button button = findButton(exploration.targetWidget(), buttons[b].name);
            if (!place.alive() || !button.usable())
                continue;
            TypedText typed{place, place.list && !place.list->isReadOnly(), {}, {}};
            typed.text = typeInto(exploration, place, &typed.before);
            if (typed.text.isEmpty() || !exploration.targetOpen() || !button.usable())
                continue;
            ++presses;
            const bool byKey = !button.accessKey.isNull() && (exploration.seed() + b + g) % 2 == 1;
            // A picker a button opens is cancelled but once for each button: chosen from after the
            // text typed into the last list with an odd seed, into the first with an even one.
            exploration.modals().setChoosing(g == (exploration.seed() % 2 ? groups.size() - 1 : 0));
            const int modalsBefore = exploration.modals().closed();
            const int choicesBefore = exploration.modals().chosen();
            const int forcedBefore = exploration.modals().forced();
            (void)exploration.boxes().takeShown();
            const QString press = byKey ? QStringLiteral("Alt+%1 (%2)").arg(button.accessKey).arg(button.name)
                                        : QStringLiteral("click %1").arg(button.name);
            StepLog::instance().step(press);
            const bool cancelling = cancels(exploration, button);
            const int rowsBefore = rowsOfLists(exploration.targetWidget());
            if (byKey)
                pressKey(Qt::Key(button.accessKey.unicode()), Qt::AltModifier);
            else
                click(button.widget);
            settle();
            const bool boxShown = !exploration.boxes().shownSinceTaken().isEmpty();
            const bool returned = boxShown || exploration.modals().closed() > modalsBefore;
            // What the opener does with a picker the explorer had to close itself is no route of
            // the operator's: the typed text is not checked then.
            if (exploration.modals().forced() > forcedBefore)
                StepLog::instance().note(QStringLiteral("a window it opened was closed by the explorer: the typed text not checked"));
            else
                checkTypedKept(exploration, typed, press, boxShown, cancelling,
                               exploration.modals().chosen() > choicesBefore ? &exploration.modals().lastChoice() : nullptr);
            if (exploration.targetOpen() && rowsOfLists(exploration.targetWidget()) > rowsBefore)
                added = true;
            exploration.afterStep(press, true);
            exploration.modals().setChoosing(false);
            if (returned && exploration.targetOpen())
                typeSevenAndCheck(exploration, QStringLiteral("after the return from %1").arg(press));
        }
    }
    return added;
}

void typedTextBeforeButtons(Exploration& exploration)
{
    std::vector<Button> buttons = readTargets(exploration.targetWidget()).buttons;
    shuffle(buttons, exploration.random());
    int presses = 0;
    // Commands added lines: every button again, the text typed into the newest line.
    if (pressEveryButton(exploration, buttons, false, presses) && exploration.targetOpen()) {
        StepLog::instance().note(QStringLiteral("lines were added: every button again"));
        pressEveryButton(exploration, buttons, true, presses);
    }
}

void digitsWhereTheCursorLands(Exploration& exploration)
{
    const Place first = firstTypable(exploration.targetWidget());
    if (first.alive())
        clickPlace(exploration, first);
    for (int i = 0; i < kMostTabs && exploration.targetOpen(); ++i) {
        const Key key = exploration.random()() % 2 ? Key{Qt::Key_Tab, Qt::NoModifier, "Tab"}
                                                   : Key{Qt::Key_Return, Qt::NoModifier, "Enter"};
        const QString before = cursorStop(exploration);
        pressMovingKey(exploration, key);
        if (!exploration.targetOpen())
            break;
        // Where the key left the cursor as it was (Enter that runs a search), the 7 would only go
        // on with the operator's own typing: it is typed where the cursor lands anew.
        if (cursorStop(exploration) == before) {
            StepLog::instance().note(QStringLiteral("the cursor stays where it was"));
            continue;
        }
        typeSevenAndCheck(exploration, QStringLiteral("after %1").arg(QString::fromLatin1(key.name)));
    }
}

} // namespace

void runRoute(Exploration& exploration, int route)
{
    StepLog::instance().note(QStringLiteral("route %1 on %2").arg(route + 1).arg(where(exploration)));
    switch (route) {
    case BetweenRowsAndFields: betweenRowsAndFields(exploration); break;
    case TypedTextBeforeButtons: typedTextBeforeButtons(exploration); break;
    case DigitsWhereTheCursorLands: digitsWhereTheCursorLands(exploration); break;
    }
}

void leave(Exploration& exploration, int route)
{
    const int kind = int((exploration.seed() + unsigned(route)) % 3);
    // After typed text, the leaving too finds text being typed.
    TypedText typed;
    if (route == TypedTextBeforeButtons) {
        typed.place = firstTypable(exploration.targetWidget());
        typed.editableList = typed.place.list && !typed.place.list->isReadOnly();
        if (typed.place.alive())
            typed.text = typeInto(exploration, typed.place, &typed.before);
        if (!exploration.targetOpen())
            return;
    }
    (void)exploration.boxes().takeShown();
    QString step;
    switch (kind) {
    case 0:
        step = QStringLiteral("leave: Esc");
        StepLog::instance().step(step);
        pressKey(Qt::Key_Escape);
        break;
    case 1: {
        const Place first = firstTypable(exploration.targetWidget());
        if (first.alive() && typed.text.isEmpty())
            clickPlace(exploration, first);
        step = QStringLiteral("leave: Enter on the first field");
        StepLog::instance().step(step);
        pressKey(Qt::Key_Return);
        break;
    }
    default:
        step = QStringLiteral("leave: the close box");
        StepLog::instance().step(step);
        pressCloseBox(exploration.targetWidget());
        break;
    }
    settle();
    if (!typed.text.isEmpty() && kind != 1)
        checkTypedKept(exploration, typed, step, !exploration.boxes().shownSinceTaken().isEmpty());
    exploration.afterStep(step, true);
}

void typeSevenAtOnce(Exploration& exploration)
{
    QWidget* window = exploration.targetWidget();
    if (!window)
        return;
    // Shown, not active yet, the event loop not run: the window system hands the key to the
    // focus control the window has now, as it does to keys that come at once.
    typeSevenAndCheck(exploration, QStringLiteral("at once after opening"), 300, window->window()->windowHandle());
}

} // namespace explorer
