#pragma once

namespace rt {

class Window;

// A control that may hold text being typed that it has not taken yet (a list whose cell is
// being edited: what is typed there waits until the list accepts it).
class TypedTextHolder {
public:
    // Takes the text being typed as Tab out of the field takes it: the field's rules run and a
    // refusal is told. false when the text was refused and waits in its field, where the cursor
    // is then, for the operator to type over.
    virtual bool takeTypedText() = 0;

protected:
    ~TypedTextHolder() = default;
};

// What a press of a button gives (a command button, a picture or a text acting as one, a tool
// bar's button), by the mouse, its access key, Enter or Space, comes after the text being typed
// in its window: every control of `window` that holds some takes it first (a frame's active
// sheet, or the window in it with the focus, counts as part of the frame), windows opened over
// it not. false when one refused it: the command does not run.
bool takeTypedText(Window& window);

} // namespace rt
