#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace rt {

// Gives the keyboard focus back when a modal window closes (a message box, a file or printer
// dialog, a response window such as a picker): to the window that was active when it opened
// (the one below a drop-down's list open then, which closes with it), at once, with the focus
// on the control that window's own code has chosen meanwhile, else on the control that had it
// then, else on the nearest of that control's containers still shown (a list whose cell editor
// went while the modal window was open). Once the control that had the focus has gone, a
// control chosen meanwhile counts only inside that container: elsewhere it is the toolkit's
// choice. The code that opened the modal window then goes on with its window active, and
// whatever cursor it puts stays.
//
// Made before the modal window opens, its end runs once it has closed:
//
//     const ModalFocusReturn focusBack;
//     box.exec();
//
// Where a window manager decides activation, it activates the window below some time after the
// modal one has gone, and the toolkit then puts the focus on the first control of the tab
// order when the window's own focus control has gone; so without this the keys typed next
// land in another field or nowhere.
//
// After a message box, a picker or an entry dialog the field given the focus back shows its text
// selected, as every field the program puts the cursor in does, so the keys typed next replace
// it (a 0 refused, then a 2 typed, reads 2, not 02); after a file or printer dialog it stays as
// it was.
class ModalFocusReturn {
public:
    enum class FieldText { AsItWas, Selected };

    explicit ModalFocusReturn(FieldText fieldText = FieldText::AsItWas);
    ~ModalFocusReturn();
    ModalFocusReturn(const ModalFocusReturn&) = delete;
    ModalFocusReturn& operator=(const ModalFocusReturn&) = delete;

private:
    QWidget* focusTarget() const;

    QPointer<QWidget> m_window;
    FieldText m_fieldText;
    // The control that had the focus, then its containers up to the window.
    QList<QPointer<QWidget>> m_focusAndContainers;
};

} // namespace rt
