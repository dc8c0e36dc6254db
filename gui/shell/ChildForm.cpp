/*
 * Gives every game window its main window and game. Size and place go to the MDI sub-window frame
 * once one exists, or to the widget itself before that. Unload closes whichever holds the window
 * and then has the main window forget it.
 */
#include "gui/shell/ChildForm.h"

#include <QMdiSubWindow>

#include "gui/shell/frmMDI.h"

// Made with no parent, so SubWindow returns null until the window sits in a QMdiSubWindow.
ChildForm::ChildForm(frmMDI& mdi) : QWidget(nullptr), mdi(mdi) {}

Game& ChildForm::game() const {
    return mdi.game;
}

QMdiSubWindow* ChildForm::SubWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ChildForm::SetFrameGeometry(int left, int top, int width, int height) {
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->setGeometry(left, top, width, height);
        // After each move or resize the main window's KeepInView gets the frame.
        mdi.KeepInView(*sub);
    } else {
        setGeometry(left, top, width, height);
    }
}

void ChildForm::SetFrameSize(int width, int height) {
    if (QMdiSubWindow* sub = SubWindow()) {
        sub->resize(width, height);
        mdi.KeepInView(*sub);
    } else {
        resize(width, height);
    }
}

QSize ChildForm::FrameSize() const {
    if (QMdiSubWindow* sub = SubWindow()) return sub->size();
    return size();
}

void ChildForm::Unload() {
    // The flag is true only during close(), so a close handler can tell Unload apart from the
    // close box.
    unloading_ = true;
    if (QMdiSubWindow* sub = SubWindow())
        sub->close();
    else
        close();
    unloading_ = false;
    // Gone at once, though Qt deletes it later: the next Form() makes a fresh one.
    mdi.Forget(this);
}
