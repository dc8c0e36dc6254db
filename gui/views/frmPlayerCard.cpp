/*
 * Draws one player's card on a dark blue form laid out in twips: name and position, eight personal
 * fields, ten grade boxes and a career statistics grid. InstallPlayerCard gives the main window a
 * card opener that loads the player through StorePlayerInfo and then shows the form.
 * StorePlayerInfo builds a PlayerCardView from the game, and Show copies its texts into the labels
 * and grid. When the player is not found, the display keeps what it had.
 */
#include "gui/views/frmPlayerCard.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include "gui/shell/frmMDI.h"
#include "gui/widgets/BackColor.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"
#include "views/PlayerCard.h"

namespace {
const QColor kWhite(255, 255, 255);
const QColor kLightGrey(224, 224, 224);
const QColor kDarkRed(128, 0, 0);

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                  int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return label;
}

void SetTextColor(QLabel* label, const QColor& color, bool bold = false) {
    // Replaces the whole style sheet, so each call sets colour and boldness together; color.name()
    // gives the #rrggbb form.
    label->setStyleSheet(
        QString("color: %1;%2").arg(color.name(), bold ? " font-weight: bold;" : ""));
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

frmPlayerCard::frmPlayerCard(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle(kCardCaption);
    SetBackColor(*this, QColor(0, 0, 96));

    lblName = MakeLabel(this, "lblName", "", 240, 120, 4400, 420);
    SetTextColor(lblName, kWhite, true);
    QFont big = lblName->font();
    // The name and the top position label are drawn four points larger than the form's font.
    big.setPointSizeF(big.pointSizeF() + 4);
    lblName->setFont(big);
    // lblPosValue has two slots: slot 1 sits beside the name at the large size and slot 0 on the
    // POSITION line; Show writes the same text to both.
    lblPosValue[1] = MakeLabel(this, "lblPosValue1", "", 4700, 120, 600, 420);
    lblPosValue[1]->setFont(big);
    SetTextColor(lblPosValue[1], kWhite, true);

    static const char* kCaptions[] = {"HEIGHT:",      "POSITION:",    "CLASS:",  "HOMETOWN:",
                                      "HIGH SCHOOL:", "CURRENT GPA:", "HEALTH:", "NOTES:"};
    for (int i = 0; i < 8; ++i) {
        Label1[i] = MakeLabel(this, QString("Label1_%1").arg(i), kCaptions[i], 240, 700 + i * 300,
                              1500, 285);
        SetTextColor(Label1[i], kLightGrey, true);
    }
    auto value = [this](const char* name, int line) {
        QLabel* label = MakeLabel(this, name, "", 1800, 700 + line * 300, 3700, 285);
        SetTextColor(label, kWhite);
        return label;
    };
    lblHeightValue = value("lblHeightValue", 0);
    lblPosValue[0] = value("lblPosValue0", 1);
    lblYearValue = value("lblYearValue", 2);
    lblHomeValue = value("lblHomeValue", 3);
    lblHSValue = value("lblHSValue", 4);
    lblGPAValue = value("lblGPAValue", 5);
    lblHealthValue = value("lblHealthValue", 6);
    lblNotesValue = MakeLabel(this, "lblNotesValue", "", 1800, 2800, 3800, 700);
    lblNotesValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotesValue->setWordWrap(true);
    SetTextColor(lblNotesValue, kWhite);

    static const char* kGradeNames[] = {"lblShootGrade",   "lblInScoreGrade", "lblOutShootGrade",
                                        "lblPerrDefGrade", "lblPostDefGrade", "lblPassGrade",
                                        "lblHandsGrade",   "lblRebGrade",     "lblAthleticGrade",
                                        "lblPotGrade"};
    for (int i = 0; i < 10; ++i) {
        // kCardGrades and kGradeNames share one order, so index i pairs a grade's name with its
        // box; rows sit 320 twips apart starting at 240.
        Label2[i] = MakeLabel(this, QString("Label2_%1").arg(i), kCardGrades[i].Label, 5800,
                              240 + i * 320, 1800, 285);
        Label2[i]->setAutoFillBackground(true);
        QPalette name = Label2[i]->palette();
        // A default-constructed QPalette gives the application's default colours, so the name
        // labels do not take the form's dark blue.
        name.setColor(QPalette::Window, QPalette().color(QPalette::Window));
        name.setColor(QPalette::WindowText, QPalette().color(QPalette::WindowText));
        Label2[i]->setPalette(name);
        Label2[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Label2[i]->setContentsMargins(4, 0, 0, 0);
        Grades[i] = MakeLabel(this, kGradeNames[i], "-", 7650, 240 + i * 320, 400, 285);
        Grades[i]->setAlignment(Qt::AlignCenter);
        Grades[i]->setAutoFillBackground(true);
        QPalette box = Grades[i]->palette();
        // Grade boxes show dark red bold text on the default Base colour, and read as a dash until
        // a card is shown.
        box.setColor(QPalette::Window, QPalette().color(QPalette::Base));
        box.setColor(QPalette::WindowText, kDarkRed);
        Grades[i]->setPalette(box);
        QFont bold = Grades[i]->font();
        bold.setBold(true);
        Grades[i]->setFont(bold);
    }
    // The named grade fields point to the same widgets as Grades, so either name updates the same
    // label.
    lblShootGrade = Grades[0];
    lblInScoreGrade = Grades[1];
    lblOutShootGrade = Grades[2];
    lblPerrDefGrade = Grades[3];
    lblPostDefGrade = Grades[4];
    lblPassGrade = Grades[5];
    lblHandsGrade = Grades[6];
    lblRebGrade = Grades[7];
    lblAthleticGrade = Grades[8];
    lblPotGrade = Grades[9];

    Label3 = MakeLabel(this, "Label3", "Career Statistics", 240, 3600, 3000, 285);
    SetTextColor(Label3, kWhite, true);
    MSFlexPlayer = new FlexGrid(this);
    MSFlexPlayer->setObjectName("MSFlexPlayer");
    MSFlexPlayer->setGeometry(Twips(240), Twips(3900), Twips(7830), Twips(2220));
    MSFlexPlayer->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexPlayer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(6800), Twips(6250), Twips(1275), Twips(375));
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
    connect(MSFlexPlayer, &FlexGrid::DblClick, this, [] {});
    setFixedSize(Twips(8340), Twips(6800));
    SetupGrid();
}

void frmPlayerCard::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // Centred across and half the spare height down, less 500 twips; max keeps the frame from
    // going past the top-left.
    SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 2),
                     std::max(0, (area.height() - frame.height()) / 2 - Twips(500)), frame.width(),
                     frame.height());
}

void frmPlayerCard::SetupGrid() {
    MSFlexPlayer->SetRows(kCardGridRows);
    MSFlexPlayer->SetCols(kCardGridCols);
    MSFlexPlayer->SetFixedRows(1);
    QPalette grid = MSFlexPlayer->palette();
    grid.setColor(QPalette::Base, kLightGrey);
    MSFlexPlayer->setPalette(grid);
    for (int c = 0; c < kCardGridCols; ++c) {
        MSFlexPlayer->SetTextMatrix(0, c, kCardColumns[c].Heading);
        MSFlexPlayer->SetColWidth(c, kCardColumns[c].Width);
    }
}

void frmPlayerCard::StorePlayerInfo(int cardId, int showGrades) {
    // A minimized card is restored first, so opening a player always shows the card.
    if (QWidget* frame = SubWindow(); frame && frame->isMinimized()) frame->showNormal();
    const PlayerCardView card = BuildPlayerCard(game(), cardId, showGrades);
    if (card.Found) Show(card);
}

void frmPlayerCard::Show(const PlayerCardView& card) {
    lblName->setText(Text(card.Name));
    for (QLabel* pos : lblPosValue) pos->setText(Text(card.Position));
    lblHeightValue->setText(Text(card.Height));
    lblYearValue->setText(Text(card.Year));
    lblHomeValue->setText(Text(card.HomeTown));
    lblHSValue->setText(Text(card.HighSchool));
    lblGPAValue->setText(Text(card.GPA));
    lblHealthValue->setText(Text(card.Health));
    // Health turns dark red and bold while the player is injured and returns to plain white
    // otherwise, because the style sheet is reset on every call.
    SetTextColor(lblHealthValue, card.Injured ? kDarkRed : kWhite, card.Injured);
    lblNotesValue->setText(Text(card.Notes));
    for (std::size_t g = 0; g < Grades.size(); ++g) Grades[g]->setText(Text(card.Grades[g]));
    // Column 0 is never written here, so it keeps what SetupGrid put there; row 0's other heading
    // cells are overwritten from card.Cells[0].
    for (int r = 0; r < kCardGridRows; ++r)
        for (int c = 1; c < kCardGridCols; ++c) {
            MSFlexPlayer->SetTextMatrix(r, c, Text(card.Cells[r][c]));
            MSFlexPlayer->SetCellAlignment(r, c, Qt::AlignCenter);
        }
}

void InstallPlayerCard(frmMDI& mdi) {
    // Each call fills the card before ShowForm, so the form appears already showing the new
    // player.
    mdi.SetCardOpener([&mdi](int playerId, int grades) {
        auto* card = mdi.Form<frmPlayerCard>();
        card->StorePlayerInfo(playerId, grades);
        mdi.ShowForm(card);
    });
}
