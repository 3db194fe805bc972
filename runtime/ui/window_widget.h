#pragma once

#include <QWidget>

class QMenuBar;
class QVBoxLayout;

namespace rt {

class Window;

// The Qt side of a Window: a menu bar over the client area that holds the controls. It hands
// the window-system events (resize, activation, keys, close requests) to its Window.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window* window);
    ~WindowWidget() override;

    QWidget* clientArea() const { return m_client; }
    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const { return m_menuBar; }

    // The Window is going away: no more events are handed to it.
    void detach() { m_window = nullptr; }
    // True while a close request from outside is being decided; the request's own close event
    // then ends the widget's life instead of a second close.
    bool isInCloseRequest() const { return m_inCloseRequest; }
    // Lets the next close event through without asking the Window.
    void allowClose() { m_closeAllowed = true; }

    // The window a widget belongs to: the nearest enclosing window widget's Window.
    static Window* windowOf(const QWidget* widget);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Window* m_window;
    QVBoxLayout* m_layout;
    QWidget* m_client;
    QMenuBar* m_menuBar = nullptr;
    bool m_inCloseRequest = false;
    bool m_closeAllowed = false;
};

} // namespace rt
