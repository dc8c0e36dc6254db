#pragma once
#include <QDialog>

class QLabel;
class QMovie;
class QProgressBar;

// The general progress window of the long jobs: a caption and one bar. There is no
// button: a job cannot be cancelled.
class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* parent);
    QProgressBar* ProgressBar1;

protected:
    void showEvent(QShowEvent* event) override;
};

// The progress window of the day's other games: the overall bar, the last game's
// schools and scores, and a small animated set.
class frmMessageGames : public QDialog {
    Q_OBJECT
public:
    frmMessageGames(QWidget* parent, const QString& imagesFolder);
    QProgressBar* ProgressBar1;
    QLabel* lblHTeam;
    QLabel* lblHScore;
    QLabel* lblATeam;
    QLabel* lblAScore;
    QLabel* DXGif1;
    QMovie* movie() const { return movie_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMovie* movie_ = nullptr;
};
