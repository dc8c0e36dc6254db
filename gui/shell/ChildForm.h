#pragma once
#include <QWidget>

class QMdiSubWindow;
class frmMDI;
class Game;

// A game window shown inside the main window. Every window is a single instance:
// frmMDI::Form<T>() makes it on first use, and closing it (Unload) drops it.
class ChildForm : public QWidget {
    Q_OBJECT
public:
    explicit ChildForm(frmMDI& mdi);

    frmMDI& mdi;
    Game& game() const;

    // The frame the main window gives the window, once it has been shown.
    QMdiSubWindow* SubWindow() const;

    // Places the window in the main window's area the first time it is shown;
    // `area` stands for the screen of the old layouts.
    virtual void Place(const QSize& area) { (void)area; }

    // Sets the size (and, when given, the place) of the window with its frame.
    void SetFrameGeometry(int left, int top, int width, int height);
    void SetFrameSize(int width, int height);
    QSize FrameSize() const;

    // Closes the window and drops its instance. A window that may refuse its close box
    // never refuses this: the game closes it (its own Exit, Load, New, the end).
    void Unload();

protected:
    // True while Unload closes the window.
    bool Unloading() const { return unloading_; }

private:
    bool unloading_ = false;
};
