/*
 * Builds and fills the NCT bracket window for one layout. The constructor makes each label a child
 * of a BracketBoard, places it from the layout's twip tables, and then hands the board to
 * ShowBoard. RedrawBracket later fills those same labels from the loaded bracket. DrawBoard runs
 * on each board paint and draws the lines, region names and champion's bar under the labels.
 */
#include "gui/season/NctBracketForm.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "gui/season/BracketDrawing.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

namespace {
QColor RegionColor(Region r) {
    // The Midwest and East quarters are dark blue and the other two purple, for both the slot
    // labels and the region names.
    return r == Region::Midwest || r == Region::East ? QColor(0, 0, 64) : QColor(64, 0, 64);
}

QRect Pixels(const TwipRect& r) {
    return QRect(Twips(r.Left), Twips(r.Top), Twips(r.Width), Twips(r.Height));
}

const BracketQuarter kQuarter{kNctSeedLines, kNctLaterSlots, NctFeeders};
}  // namespace

NctBracketForm::NctBracketForm(frmMDI& mdi, BracketLayout layout)
    : ChildForm(mdi), layout_(layout), g_(NctGeometry(layout)) {
    setWindowTitle(g_.Caption);
    // The board's paint calls back into this form. Every label is a child of the board, so it
    // scrolls with the lines.
    board = new BracketBoard(QSize(Twips(g_.Width), Twips(g_.Height)), QColor(236, 236, 224),
                             [this](QPainter& painter) { DrawBoard(painter); });
    for (Region region : kRegionOrder) {
        auto& labels = regionLabels[static_cast<std::size_t>(RegionIndex(region))];
        auto add = [&](int slot) {
            labels[slot] =
                MakeRegionLabel(board, region, slot, SlotRect(region, slot), RegionColor(region));
        };
        for (int seed = 1; seed <= 16; ++seed) add(seed);
        for (int slot : kNctLaterSlots) add(slot);
        const NctCaptions captions = NctCaptionRects(layout_, region);
        for (int site = 1; site <= 2; ++site) {
            QLabel* label = MakeBracketLabel(board, QColor(0, 0, 192), g_.SitePt);
            label->setGeometry(Pixels(captions.Second[static_cast<std::size_t>(site - 1)]));
            // RedrawBracket fills entries 1 to 8 here and 1 to 4 in lblRegion, and entry 0 is
            // never set, so the site mapping has to land in those ranges.
            lblSecond[static_cast<std::size_t>(SecondSiteLabel(region, site, layout_))] = label;
        }
        QLabel* regional = MakeBracketLabel(board, QColor(192, 0, 0), g_.SitePt);
        regional->setGeometry(Pixels(captions.Regional));
        lblRegion[static_cast<std::size_t>(RegionalSiteLabel(region, layout_))] = regional;
    }
    const std::array<QColor, 3> finalColors{QColor(0, 0, 64), QColor(64, 0, 64),
                                            QColor(255, 255, 0)};
    // Labels 1 and 2 are the finalists and 3 is the champion, in yellow and its own size;
    // lblFinal[0] stays null.
    for (int i = 1; i <= 3; ++i) {
        QLabel* label = MakeBracketLabel(board, finalColors[static_cast<std::size_t>(i - 1)],
                                         i == 3 ? g_.ChampionPt : g_.FinalPt);
        label->setGeometry(Pixels(NctCentreRect(layout_, i)));
        lblFinal[static_cast<std::size_t>(i)] = label;
    }
    lblFinalR = MakeBracketLabel(board, Qt::black, g_.FinalSitePt);
    lblFinalR->setGeometry(Pixels(NctCentreRect(layout_, 4)));
    // This comes last, after every label exists: ShowBoard sizes the window from the board and
    // turns on scrolling when the board is wider than the layout's view.
    ShowBoard(*this, board, Twips(g_.ViewWidth));
}

QRect NctBracketForm::SlotRect(Region region, int slot) const {
    return Pixels(NctSlotRect(layout_, region, slot));
}

void NctBracketForm::Place(const QSize& area) {
    PlaceNationalBracket(*this, area, layout_ == BracketLayout::Large, 200);
}

void NctBracketForm::RedrawBracket() {
    // Every label starts blank, so nothing of an earlier draw stays.
    const NctLabels labels = MakeNctLabels(LoadNctBracket(game()), layout_);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    SetRegionTexts(regionLabels, labels.regions);
    for (int i = 1; i <= 3; ++i)
        SetBracketText(lblFinal[static_cast<std::size_t>(i)],
                       text(labels.finals[static_cast<std::size_t>(i)]),
                       i == 3 ? g_.ChampionPt : g_.FinalPt);
    for (int i = 1; i <= 8; ++i)
        SetBracketText(lblSecond[static_cast<std::size_t>(i)],
                       text(labels.second[static_cast<std::size_t>(i)]), g_.SitePt);
    for (int i = 1; i <= 4; ++i)
        SetBracketText(lblRegion[static_cast<std::size_t>(i)],
                       text(labels.regional[static_cast<std::size_t>(i)]), g_.SitePt);
    SetBracketText(lblFinalR, text(labels.finalSite), g_.FinalSitePt);
}

void NctBracketForm::DrawBoard(QPainter& painter) {
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    // Each label stands on a line; a game's two lines are joined on the inner side.
    for (Region region : kRegionOrder) {
        const bool left = LeftHalf(region);
        kQuarter.DrawLines(painter, left, [&](int slot) { return SlotRect(region, slot); });
        // The region's name in its quarter.
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(g_.SitePt + 2);
        painter.setFont(f);
        painter.setPen(RegionColor(region));
        painter.drawText(Pixels(NctCaptionRects(layout_, region).Name), Qt::AlignCenter,
                         RegionText(region).toUpper());
        // DrawLines uses whatever pen is current, so the pen goes back to black before the next
        // region's lines.
        painter.setPen(QPen(QColor(0, 0, 0), 1));
    }
    // The champion's bar.
    const QRect bar = lblFinal[3]->geometry();
    // The bar is filled on the board under the champion label, which as a child paints its name
    // over it. Its geometry is already in board coordinates.
    painter.fillRect(bar, QColor(128, 0, 0));
}
