/*
 * Builds the two non-modal progress dialogs of the long jobs, each holding one bar made by
 * MakeBar, and centres each on its screen every time it is shown. The games dialog adds labels for
 * the last game's teams and scores and an optional animated picture, whose playback starts when
 * the dialog is shown.
 */
#include "gui/shell/frmMessage.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "gui/widgets/Screen.h"

namespace {
// Centred on the screen, a little above the middle.
void PlaceCentred(QWidget* w) {
    // The window's size is fixed in its constructor, so the centring uses its final size; for
    // example, a 1920-wide screen at x 0 and a 400-wide window give x 760.
    const QRect screen = w->screen()->availableGeometry();
    w->move(screen.x() + (screen.width() - w->width()) / 2,
            screen.y() + (screen.height() - w->height()) / 2 - Twips(200));
}

QProgressBar* MakeBar(QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    // Both dialogs' bars share this range, so whatever drives them must set values within 0 to
    // 5000.
    bar->setRange(0, 5000);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}
}  // namespace

frmMessage::frmMessage(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint) {
    setObjectName("frmMessage");
    setWindowTitle("Creating Game");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QVBoxLayout(frame);
    ProgressBar1 = MakeBar(frame);
    inner->addWidget(ProgressBar1);
    layout->addWidget(frame);
    setFixedSize(Twips(5400), Twips(1300));
}

void frmMessage::showEvent(QShowEvent* event) {
    PlaceCentred(this);
    QDialog::showEvent(event);
}

frmMessageGames::frmMessageGames(QWidget* parent, const QString& imagesFolder)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint) {
    setObjectName("frmMessageGames");
    setWindowTitle("Simulating Other Games");
    setModal(false);
    auto* grid = new QGridLayout(this);

    DXGif1 = new QLabel(this);
    DXGif1->setAlignment(Qt::AlignCenter);
    // The set is decoration: without its picture the window works all the same.
    const QString gif = QDir(imagesFolder).filePath("tv.gif");
    if (QFile::exists(gif)) {
        movie_ = new QMovie(gif, QByteArray(), this);
        // A file that exists but does not decode is dropped, and the null pointer keeps showEvent
        // from starting it.
        if (movie_->isValid()) {
            DXGif1->setMovie(movie_);
        } else {
            delete movie_;
            movie_ = nullptr;
        }
    }
    // The picture spans both team rows: the away team on top, the home team below.
    grid->addWidget(DXGif1, 0, 0, 2, 1);

    QFont bold = font();
    bold.setBold(true);
    lblHTeam = new QLabel(this);
    lblHScore = new QLabel(this);
    lblATeam = new QLabel(this);
    lblAScore = new QLabel(this);
    for (QLabel* score : {lblHScore, lblAScore})
        score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(lblATeam, 0, 1);
    grid->addWidget(lblAScore, 0, 2);
    grid->addWidget(lblHTeam, 1, 1);
    grid->addWidget(lblHScore, 1, 2);

    auto* label = new QLabel("OVERALL SIMULATION PROGRESS", this);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    grid->addWidget(label, 2, 0, 1, 3);
    ProgressBar1 = MakeBar(this);
    grid->addWidget(ProgressBar1, 3, 0, 1, 3);
    setFixedSize(Twips(6000), Twips(3000));
}

void frmMessageGames::showEvent(QShowEvent* event) {
    PlaceCentred(this);
    if (movie_) movie_->start();
    QDialog::showEvent(event);
}
