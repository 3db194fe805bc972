#pragma once

#include <QObject>
#include <QPointer>

namespace rt {

class Window;

// A window that another window's open event opens is shown before that opener, and the opener,
// shown after it, asks for the activation too: the window system may grant the opener's request
// after the window's (an MDI frame that opens the company record at the first start), and the
// keys typed then would go to the opener. Until the operator presses a key or a mouse button,
// the opener's activation goes on to the window it opened.
class OpeningActivation : public QObject {
public:
    // `opened`, opened by `opener`'s open event, is the window to stay active.
    void expect(Window* opener, Window* opened);
    // `activated` has become active: the window the activation goes on to, or null.
    Window* goesOnFrom(const Window* activated) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QPointer<Window> m_opener;
    QPointer<Window> m_opened;
};

} // namespace rt
