#include "gui/season/ActBracketForm.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "gui/season/BracketDrawing.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

const ActBracketGeometry kLargeActBracket{
    1425,
    1590,
    9345,
    195,
    950,
    4335,
    5625,
    8990,
    {{{4050, 1530}, {5785, 1530}, {3007, 1710}, {6295, 1530}}},
    600,
    8.25,
    12.75,
    8.25,
    6.0,
    450,
    true,
    1425 * 8 + 1590};
const ActBracketGeometry kSmallActBracket{
    1395,
    1590,
    7575,
    195,
    755,
    3585,
    4560,
    7290,  // a name's two lines between every two lines
    {{{3330, 1530}, {4770, 1530}, {2467, 1635}, {5280, 1530}}},
    600,
    8.25,
    9,
    8.25,
    5.25,
    300,
    false,
    11250};

namespace {
constexpr const char* kCaption = "ACT Field of 32";
// The seeds' lines in a quarter, top to bottom: the four first-round pairs.
constexpr std::array<int, 8> kSeedLines{21, 28, 24, 25, 26, 23, 27, 22};
constexpr std::array<int, 7> kLaterSlots{31, 32, 33, 34, 41, 42, 51};
// The column headings over each half, one per column.
constexpr std::array<const char*, 4> kHeadings{"FIRST ROUND", "REGIONALS", "REGIONAL FINAL",
                                               "SEMIFINALS"};

// The two slots that feed a later slot.
std::pair<int, int> Feeders(int slot) {
    if (slot == 51) return {41, 42};
    const int round = slot / 10, i = slot % 10;  // 31..34, 41..42
    if (round == 3) return {kSeedLines[2 * (i - 1)], kSeedLines[2 * (i - 1) + 1]};
    return {31 + 2 * (i - 1), 32 + 2 * (i - 1)};
}

// A slot's column: seeds 0, then one per round.
int Column(int slot) {
    return slot <= 28 ? 0 : slot / 10 - 2;
}

const BracketQuarter kQuarter{kSeedLines, kLaterSlots, Feeders};
}  // namespace

ActBracketForm::ActBracketForm(frmMDI& mdi, BracketLayout layout)
    : ChildForm(mdi),
      layout_(layout),
      g_(layout == BracketLayout::Large ? kLargeActBracket : kSmallActBracket) {
    setWindowTitle(kCaption);
    board = new BracketBoard(QSize(Twips(g_.Width()), Twips(g_.Height)), Qt::white,
                             [this](QPainter& painter) { DrawBoard(painter); });
    for (Region region : kRegionOrder) {
        auto& labels = regionLabels[static_cast<std::size_t>(RegionIndex(region))];
        auto add = [&](int slot) {
            labels[slot] = MakeRegionLabel(board, region, slot, SlotRect(region, slot), Qt::black);
        };
        for (int slot : kSeedLines) add(slot);
        for (int slot : kLaterSlots) add(slot);
    }
    for (int i = 1; i <= 3; ++i) {
        QLabel* label = MakeBracketLabel(board, i == 3 ? QColor(128, 0, 0) : QColor(Qt::black),
                                         i == 3 ? g_.ChampionPt : g_.FinalPt);
        label->setObjectName(QString("lblFinal%1").arg(i));
        // A finalist stands on his line, on two lines when his name is long.
        if (i < 3) label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->setGeometry(CentreRect(i, i == 3 ? g_.ChampionHeight : 2 * g_.LabelHeight));
        lblFinal[static_cast<std::size_t>(i)] = label;
    }
    lblFinalR = MakeBracketLabel(board, QColor(128, 128, 128), g_.FinalSitePt);
    lblFinalR->setObjectName("lblFinalR");
    // The finals' site under the final, between the lines that lead to it.
    lblFinalR->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFinalR->setGeometry(CentreRect(4, 2 * g_.LabelHeight));
    SetBracketText(lblFinalR, kActFinalsSite, g_.FinalSitePt);
    if (g_.Logo) {
        // The tournament's logo when the art has been drawn; the bracket stands without it.
        Image1 = new QLabel(board);
        Image1->setObjectName("Image1");
        Image1->setGeometry(Twips(g_.Width() / 2 - 750), Twips(1050), Twips(1350), Twips(1290));
        Image1->setAlignment(Qt::AlignCenter);
        const QPixmap logo(QDir(mdi.ImagesFolder()).filePath("actlogo.png"));
        if (!logo.isNull())
            Image1->setPixmap(
                logo.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ShowBoard(*this, board, Twips(g_.ViewWidth));
}

QRect ActBracketForm::CentreRect(int label, int height) const {
    const auto& [top, width] = g_.Centre[static_cast<std::size_t>(label - 1)];
    return QRect(Twips(g_.Width() / 2 - width / 2), Twips(top), Twips(width), Twips(height));
}

int ActBracketForm::ColumnLeft(bool left, int col) const {
    return left ? col * g_.ColumnWidth : g_.Width() - (col + 1) * g_.ColumnWidth;
}

QRect ActBracketForm::SlotRect(Region region, int slot) const {
    const bool left = LeftHalf(region);
    const int top = UpperQuarter(region) ? g_.UpperTop : g_.LowerTop;
    const int bottom = UpperQuarter(region) ? g_.UpperBottom : g_.LowerBottom;
    const double y = kQuarter.SlotY(slot, top, bottom);
    const int col = Column(slot);
    // The label stands on the slot's line with room for two lines above it.
    const int line = static_cast<int>(y) + g_.LabelHeight;
    return QRect(Twips(ColumnLeft(left, col)), Twips(line - 2 * g_.LabelHeight),
                 Twips(g_.ColumnWidth), Twips(2 * g_.LabelHeight));
}

void ActBracketForm::Place(const QSize& area) {
    PlaceNationalBracket(*this, area, layout_ == BracketLayout::Large, 1000);
}

void ActBracketForm::RedrawBracket() {
    // Every label starts blank, so nothing of an earlier draw stays.
    const ActLabels labels = MakeActLabels(LoadActBracket(game()));
    SetRegionTexts(regionLabels, labels.regions);
    for (int i = 1; i <= 3; ++i)
        SetBracketText(lblFinal[static_cast<std::size_t>(i)],
                       QString::fromStdString(labels.finals[static_cast<std::size_t>(i)]),
                       i == 3 ? g_.ChampionPt : g_.FinalPt);
    SetBracketText(lblFinalR, QString::fromStdString(labels.finalSite), g_.FinalSitePt);
}

void ActBracketForm::DrawBoard(QPainter& painter) {
    const QPen line(QColor(0, 0, 0), 1);
    painter.setPen(line);
    // Each label stands on a line; a game's two lines are joined on the inner side.
    for (Region region : kRegionOrder) {
        kQuarter.DrawLines(painter, LeftHalf(region),
                           [&](int slot) { return SlotRect(region, slot); });
    }
    // Each half's regional champions meet on the line of its finalist.
    for (int half = 0; half < 2; ++half) {
        const Region upper = half == 0 ? Region::Midwest : Region::East;
        const Region lower = half == 0 ? Region::South : Region::West;
        const QRect a = SlotRect(upper, 51), b = SlotRect(lower, 51);
        const int x = half == 0 ? a.right() : a.left();
        painter.drawLine(x, a.bottom(), x, b.bottom());
        const QRect finalist = lblFinal[static_cast<std::size_t>(half + 1)]->geometry();
        const int y = finalist.bottom();
        painter.drawLine(x, y, half == 0 ? finalist.left() : finalist.right(), y);
        painter.drawLine(finalist.left(), y, finalist.right(), y);
    }
    // The champion's box stands over the lines that pass behind it.
    const QRect champion =
        lblFinal[3]->geometry().adjusted(-Twips(60), -Twips(30), Twips(60), Twips(30));
    painter.fillRect(champion, Qt::white);
    painter.setPen(QPen(QColor(128, 0, 0), 2));
    painter.drawRect(champion);

    QFont small = font();
    small.setBold(true);
    small.setPointSizeF(g_.HeadingPt);
    painter.setFont(small);
    auto text = [&](const QRect& at, const char* what, const QColor& color) {
        painter.fillRect(painter.boundingRect(at, Qt::AlignCenter, what), Qt::white);
        painter.setPen(color);
        painter.drawText(at, Qt::AlignCenter | Qt::TextWordWrap, what);
    };
    text(QRect(champion.left(), champion.bottom() + 2, champion.width(), Twips(g_.LabelHeight)),
         "CHAMPION", QColor(128, 0, 0));
    const int between = (lblFinal[1]->geometry().bottom() + lblFinal[2]->geometry().top()) / 2;
    text(QRect(champion.left(), between - Twips(g_.LabelHeight) / 2, champion.width(),
               Twips(g_.LabelHeight)),
         "FINAL", QColor(64, 64, 64));
    // The column headings over each half, under the title.
    const int headTop = Twips(g_.TitleHeight);
    const int headHeight = Twips(g_.UpperTop - g_.LabelHeight) - headTop - Twips(30);
    for (std::size_t c = 0; c < kHeadings.size(); ++c)
        for (bool left : {true, false}) {
            const int x = ColumnLeft(left, static_cast<int>(c));
            painter.setPen(QColor(64, 64, 64));
            painter.drawText(QRect(Twips(x), headTop, Twips(g_.ColumnWidth), headHeight),
                             Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, kHeadings[c]);
        }
    // The regions' names beside their champions' lines.
    QFont names = font();
    names.setBold(true);
    names.setPointSizeF(g_.FinalPt + 1);
    painter.setFont(names);
    painter.setPen(QColor(0, 0, 128));
    for (Region region : kRegionOrder) {
        const QRect at = SlotRect(region, 51);
        // Above the champion's name in an upper quarter, below his line in a lower one.
        const int dy = UpperQuarter(region) ? -at.height() - Twips(30) : at.height() + Twips(30);
        painter.drawText(at.translated(0, dy), Qt::AlignCenter, RegionText(region).toUpper());
    }
    // The title line.
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(g_.ChampionPt);
    painter.setFont(title);
    painter.drawText(QRect(0, 0, board->width(), Twips(g_.TitleHeight)), Qt::AlignCenter,
                     "ACT FIELD OF 32");
}
