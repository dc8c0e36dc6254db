#include "gui/shell/frmTextFile.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

frmTextFile::frmTextFile(frmMDI& mdi) : ChildForm(mdi) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    txtFile = new QPlainTextEdit(this);
    txtFile->setObjectName("txtFile");
    txtFile->setReadOnly(true);
    // The game's text files are laid out in columns of fixed width.
    txtFile->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtFile->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(txtFile);
}

void frmTextFile::Place(const QSize& area) {
    // As wide as the file's longest line (a scroll bar beside it) where the board allows,
    // and nine tenths of the board's height.
    const QFontMetrics metrics(txtFile->font());
    int longest = 0;
    for (const QString& line : txtFile->toPlainText().split('\n'))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const int extra = FrameSize().width() - txtFile->viewport()->width();
    const int width = std::min(area.width(), longest + extra + 2 * metrics.averageCharWidth());
    const int height = std::max(200, area.height() * 9 / 10);
    SetFrameGeometry((area.width() - width) / 2, (area.height() - height) / 2, width, height);
}

void frmTextFile::ShowFile(const std::filesystem::path& file) {
    setWindowTitle(QString::fromStdString(file.filename().string()));
    QFile in(QString::fromStdString(file.string()));
    txtFile->setPlainText(in.open(QIODevice::ReadOnly | QIODevice::Text)
                              ? QString::fromUtf8(in.readAll())
                              : QString());
}
