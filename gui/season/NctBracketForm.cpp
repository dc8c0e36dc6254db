#include "gui/season/NctBracketForm.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "gui/season/BracketDrawing.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/Screen.h"
#include "platform/Game.h"

const BracketGeometry kLargeBracket{"National Championship Tournament",
                                    12900,
                                    9375,
                                    {45, 1350, 2565, 3720, 4680},
                                    {11640, 10440, 9210, 7920, 7200},
                                    1275,
                                    1395,
                                    270,
                                    480,
                                    4230,
                                    5235,
                                    8985,
                                    {{{5520, 2925}, {5940, 6390}, {5460, 4590}, {5640, 3840}}},
                                    6.75,
                                    8.25,
                                    12,
                                    9,
                                    9.75};
const BracketGeometry kSmallBracket{"NCT Field of 64",
                                    10500,
                                    7545,
                                    {15, 1080, 2060, 3045, 3780},
                                    {9400, 8420, 7425, 6405, 5760},
                                    1160,
                                    1160,
                                    255,
                                    360,
                                    3400,
                                    4230,
                                    7280,
                                    {{{4440, 2370}, {4680, 5160}, {4455, 3720}, {4440, 3240}}},
                                    6.75,
                                    8.25,
                                    8.25,
                                    6.75,
                                    9};

namespace {
// The seeds' lines in a quarter, top to bottom: the eight first-round pairs.
constexpr std::array<int, 16> kSeedLines{1, 16, 8, 9, 5, 12, 4, 13, 6, 11, 3, 14, 7, 10, 2, 15};
constexpr std::array<int, 15> kLaterSlots{21, 22, 23, 24, 25, 26, 27, 28,
                                          31, 32, 33, 34, 41, 42, 51};
constexpr int kFinalsWidth = 1800;

QColor RegionColor(Region r) {
    return r == Region::Midwest || r == Region::East ? QColor(0, 0, 64) : QColor(64, 0, 64);
}

// The two slots that feed a later slot.
std::pair<int, int> Feeders(int slot) {
    if (slot == 51) return {41, 42};
    const int round = slot / 10, i = slot % 10;  // 21..28, 31..34, 41..42
    if (round == 2) return {kSeedLines[2 * (i - 1)], kSeedLines[2 * (i - 1) + 1]};
    const int below = (round - 1) * 10;
    return {below + 2 * i - 1, below + 2 * i};
}

// A slot's column: seeds 0, then one per round.
int Column(int slot) {
    return slot <= 16 ? 0 : slot == 51 ? 4 : slot / 10 - 1;
}

const BracketQuarter kQuarter{kSeedLines, kLaterSlots, Feeders};
}  // namespace

NctBracketForm::NctBracketForm(frmMDI& mdi, BracketLayout layout)
    : ChildForm(mdi),
      layout_(layout),
      g_(layout == BracketLayout::Large ? kLargeBracket : kSmallBracket) {
    setWindowTitle(g_.Caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 236, 224));
    setPalette(pal);
    for (Region region : kRegionOrder) {
        auto& labels = regionLabels[static_cast<std::size_t>(RegionIndex(region))];
        auto add = [&](int slot) {
            labels[slot] = MakeRegionLabel(this, region, slot, SlotRect(region, slot),
                                           RegionColor(region), g_.RegionPt);
        };
        for (int seed = 1; seed <= 16; ++seed) add(seed);
        for (int slot : kLaterSlots) add(slot);
        const bool left = LeftHalf(region);
        const auto& cols = left ? g_.LeftColumns : g_.RightColumns;
        for (int site = 1; site <= 2; ++site) {
            QLabel* label = MakeBracketLabel(this, QColor(0, 0, 192), g_.SitePt);
            const QRect at = SlotRect(region, site == 1 ? 31 : 33);
            label->setGeometry(Twips(cols[3]), at.y(), Twips(g_.LabelWidth), at.height());
            lblSecond[static_cast<std::size_t>(SecondSiteLabel(region, site, layout_))] = label;
        }
        QLabel* regional = MakeBracketLabel(this, QColor(192, 0, 0), g_.SitePt);
        const QRect at = SlotRect(region, 41);
        regional->setGeometry(Twips(cols[4]), at.y(), Twips(g_.LabelWidth), at.height());
        lblRegion[static_cast<std::size_t>(RegionalSiteLabel(region, layout_))] = regional;
    }
    const std::array<QColor, 3> finalColors{QColor(0, 0, 64), QColor(64, 0, 64),
                                            QColor(255, 255, 0)};
    for (int i = 1; i <= 3; ++i) {
        QLabel* label = MakeBracketLabel(this, finalColors[static_cast<std::size_t>(i - 1)],
                                         i == 3 ? g_.ChampionPt : g_.FinalPt);
        const auto [left, top] = g_.Finals[static_cast<std::size_t>(i - 1)];
        label->setGeometry(Twips(left), Twips(top), Twips(kFinalsWidth), Twips(g_.LabelHeight * 2));
        lblFinal[static_cast<std::size_t>(i)] = label;
    }
    lblFinalR = MakeBracketLabel(this, Qt::black, g_.FinalSitePt);
    lblFinalR->setGeometry(Twips(g_.Finals[3].first), Twips(g_.Finals[3].second),
                           Twips(kFinalsWidth), Twips(g_.LabelHeight * 2));
    setFixedSize(Twips(g_.Width), Twips(g_.Height));
}

QRect NctBracketForm::SlotRect(Region region, int slot) const {
    const bool left = LeftHalf(region);
    const int top = UpperQuarter(region) ? g_.UpperTop : g_.LowerTop;
    const int bottom = UpperQuarter(region) ? g_.UpperBottom : g_.LowerBottom;
    const double y = kQuarter.SlotY(slot, top, bottom);
    const int col = Column(slot);
    const int width = !left && col == 0 ? g_.SeedWidthRight : g_.LabelWidth;
    const int x = (left ? g_.LeftColumns : g_.RightColumns)[static_cast<std::size_t>(col)];
    // The right-hand seeds end at the window's edge.
    const int fitted = std::min(width, g_.Width - x);
    return QRect(Twips(x), Twips(static_cast<int>(y)), Twips(fitted), Twips(g_.LabelHeight));
}

void NctBracketForm::Place(const QSize& area) {
    PlaceNationalBracket(*this, area, layout_ == BracketLayout::Large, 200);
}

void NctBracketForm::RedrawBracket() {
    // Every label starts blank, so nothing of an earlier draw stays.
    const NctLabels labels = MakeNctLabels(LoadNctBracket(game()), layout_);
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    SetRegionTexts(regionLabels, labels.regions, g_.RegionPt);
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

void NctBracketForm::paintEvent(QPaintEvent* event) {
    ChildForm::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    // Each label stands on a line; a game's two lines are joined on the inner side.
    for (Region region : kRegionOrder) {
        const bool left = LeftHalf(region);
        kQuarter.DrawLines(painter, left, [&](int slot) { return SlotRect(region, slot); });
        // The region's name in its quarter.
        const QRect champion = SlotRect(region, 51);
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(g_.SitePt + 2);
        painter.setFont(f);
        painter.setPen(RegionColor(region));
        const QRect nameAt(left ? Twips(g_.LeftColumns[2]) : Twips(g_.RightColumns[3]),
                           champion.y() + Twips(g_.LabelHeight * 3), Twips(g_.LabelWidth * 2),
                           Twips(g_.LabelHeight * 2));
        painter.drawText(nameAt, Qt::AlignLeft | Qt::AlignVCenter, RegionText(region).toUpper());
        painter.setPen(QPen(QColor(0, 0, 0), 1));
    }
    // The champion's bar.
    const QRect bar = lblFinal[3]->geometry();
    painter.fillRect(bar, QColor(128, 0, 0));
}
