/*
 * Provides the parts that the recruit-browsing windows share, and the two actions on a grid's
 * chosen row. MakeRecruitListBody places the grid in layout row 1 across three columns, then puts
 * the colour legend and the two buttons in row 2, leaving row 0 for the caller's selector. Both
 * actions read the grid's current row, where row 0 is the heading.
 */
#include "gui/recruiting/RecruitBrowsing.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "gui/recruiting/frmRecruit.h"
#include "gui/shell/frmMDI.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/ListGrid.h"
#include "platform/Game.h"
#include "recruiting/PlayerRecruiting.h"
#include "recruiting/RecruitBoard.h"

namespace {
// One legend line: a meaning and the colour its word is drawn in. The entries line up by index
// with the caller's legendWords and legendNames.
struct LegendLine {
    const char* meaning;
    RecruitColour colour;
};
constexpr LegendLine kLegend[] = {{"=   Ineligible", RecruitColour::Red},
                                  {"=   Declared for Draft", RecruitColour::Blue},
                                  {"=   JC Recruit", RecruitColour::Green}};
}  // namespace

RecruitListBody MakeRecruitListBody(QWidget* parent, QGridLayout& layout, const char* gridName,
                                    const std::array<const char*, 3>& legendWords,
                                    const std::array<const char*, 3>& legendNames) {
    RecruitListBody body;
    body.grid = new FlexGrid(parent);
    body.grid->setObjectName(gridName);
    // One fixed heading row. Clicking any cell selects the whole row, so Row() identifies the
    // recruit.
    body.grid->SetFixedRows(1);
    body.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout.addWidget(body.grid, 1, 0, 1, 3);
    // Gives the grid's row all the spare height.
    layout.setRowStretch(1, 1);

    auto* legend = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* word = new QLabel(legendWords[i], parent);
        word->setObjectName(legendNames[i]);
        const Rgb rgb = ColourRgb(kLegend[i].colour);
        // The word's colour comes from ColourRgb and is applied as a style sheet, for example
        // "color: rgb(r, g, b)" with that colour's three components.
        word->setStyleSheet(QString("color: rgb(%1, %2, %3)").arg(rgb.r).arg(rgb.g).arg(rgb.b));
        legend->addWidget(word, i, 0);
        legend->addWidget(new QLabel(kLegend[i].meaning, parent), i, 1);
    }
    layout.addLayout(legend, 2, 0, Qt::AlignLeft);
    body.cmdRecruit = new QPushButton("&Recruit Player", parent);
    body.cmdRecruit->setObjectName("cmdRecruit");
    body.cmdExit = new QPushButton("E&xit", parent);
    body.cmdExit->setObjectName("cmdExit");
    layout.addWidget(body.cmdRecruit, 2, 1, Qt::AlignCenter);
    layout.addWidget(body.cmdExit, 2, 2, Qt::AlignCenter);
    return body;
}

void AskToAddChosenRecruit(Game& game, FlexGrid& grid, int nameCol) {
    const int row = grid.Row();
    // A row below 1 means the heading or no choice; in that case an empty id and name are passed
    // on, and AskToAddRecruit handles them.
    const std::string name = row >= 1 ? grid.TextMatrix(row, nameCol).toStdString() : "";
    AskToAddRecruit(game, row >= 1 ? grid.TextMatrix(row, 0).toStdString() : "", name);
}

void OpenChosenRecruitCard(frmMDI& mdi, RecruitPager& pager) {
    FlexGrid& grid = *pager.PagingGrid();
    const int row = grid.Row();
    // Only a data row whose id cell parses through CellId opens the card. The heading and blank
    // padding rows do nothing.
    if (row < 1 || !CellId(grid.TextMatrix(row, 0).toStdString())) return;
    // The pager is attached to the card before the row is shown, so CheckButtons can read the
    // pager's grid to enable Prev and Next.
    mdi.Run([&mdi, &pager, row] {
        frmRecruit* card = mdi.Form<frmRecruit>();
        card->SetPager(&pager);
        pager.ShowRecruit(row);
        card->cmdRecruitPlayer->setEnabled(true);
        card->CheckButtons();
        mdi.ShowForm(card);
    });
}
