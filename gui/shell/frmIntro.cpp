#include "gui/shell/frmIntro.h"

#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "career/FileCommands.h"
#include "gui/shell/frmMDI.h"
#include "gui/shell/frmOptions.h"
#include "platform/Game.h"

namespace {
// A word of the start screen's picture that the player clicks.
class ClickArea : public QLabel {
public:
    ClickArea(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        setAlignment(Qt::AlignCenter);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The picture's size and its five words' boxes, as scripts/make-art draws them:
// 220 x 44 pixels from (70, 112), one every 60 pixels down.
constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 420;
QRect WordBox(int index) {
    return QRect(70, 112 + 60 * index, 220, 44);
}
}  // namespace

frmIntro::frmIntro(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Welcome to Korvane");
    setFixedSize(kPictureWidth, kPictureHeight);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, kPictureWidth, kPictureHeight);
    const QPixmap picture(QDir(mdi.ImagesFolder()).filePath("intro.png"));
    Image1->setPixmap(picture);

    QPointer<frmIntro> self(this);
    auto area = [&](int index, const char* name, const char* word, void (frmIntro::*click)()) {
        // The command runs once the click has been handled: New and Load close the
        // start screen, which must not happen under its own mouse event.
        auto* label = new ClickArea(this, [self, click] {
            QTimer::singleShot(0, self, [self, click] {
                if (self) (self->*click)();
            });
        });
        label->setObjectName(name);
        label->setGeometry(WordBox(index));
        // Without its picture the start screen still shows its words.
        if (picture.isNull()) {
            label->setText(word);
            label->setFrameShape(QFrame::Box);
        }
        return label;
    };
    lblNewSeason = area(0, "lblNewSeason", "New Game", &frmIntro::lblNewSeason_Click);
    lblLoad = area(1, "lblLoad", "Load Game", &frmIntro::lblLoad_Click);
    lblOptions = area(2, "lblOptions", "Options", &frmIntro::lblOptions_Click);
    lblHelp = area(3, "lblHelp", "Help", &frmIntro::lblHelp_Click);
    lblExit = area(4, "lblExit", "Exit", &frmIntro::lblExit_Click);
}

void frmIntro::Place(const QSize& area) {
    const QSize frame = FrameSize();
    SetFrameGeometry((area.width() - frame.width()) / 3, (area.height() - frame.height()) / 8,
                     frame.width(), frame.height());
}

// New and Load close the start screen themselves, and the commands may close it on the
// way: nothing of the window is touched once a command has run.
void frmIntro::lblNewSeason_Click() {
    QPointer<frmIntro> self(this);
    frmMDI& main = mdi;
    Game& g = game();
    main.Run([&] {
        if (!NewCareer(g)) return;
        main.OpenNewCareerWizard();
        if (self) self->Unload();
    });
}

void frmIntro::lblLoad_Click() {
    QPointer<frmIntro> self(this);
    frmMDI& main = mdi;
    Game& g = game();
    main.Run([&] {
        if (LoadCareer(g) == LoadOutcome::NotTried) return;
        g.Ui.Yield();
        if (self) self->Unload();
    });
}

void frmIntro::lblOptions_Click() {
    mdi.Run([&] { mdi.ShowForm(mdi.Form<frmOptions>()); });
}

void frmIntro::lblHelp_Click() {
    mdi.Run([&] { mdi.HelpCommand(); });
}

void frmIntro::lblExit_Click() {
    // Closing the main window asks whether to quit; the player is quitting only once
    // he has said so.
    mdi.close();
}
