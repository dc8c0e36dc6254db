/*
 * Shows one school's details. Choosing a conference refills the team list, and choosing a team
 * fills the labels and the alumni grid from BuildTeamInfo. Two helper lambdas lay the form out
 * from top to bottom and share a running top offset; the window's height follows from where that
 * offset ends. Both lists are connected before LoadLeagueList runs, so the first filling of the
 * lists can reach the handlers.
 */
#include "gui/views/frmTeamInfo.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "gui/shell/frmMDI.h"
#include "gui/views/PlacedLabel.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/GridFit.h"
#include "gui/widgets/Screen.h"
#include "gui/widgets/SeasonGameGrid.h"
#include "league/LeagueChoice.h"
#include "league/SeasonGameRows.h"
#include "platform/Game.h"
#include "views/TeamInfo.h"

namespace {
constexpr int kWindowWidth = 9200;

constexpr const char* kBand = "background-color: rgb(0, 0, 128); color: white; font-weight: bold;";
constexpr const char* kCaption = "color: black; font-weight: bold;";
constexpr const char* kValue = "color: rgb(0, 0, 128);";

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
}  // namespace

frmTeamInfo::frmTeamInfo(frmMDI& mdi) : ChildForm(mdi) {
    setWindowTitle("Team Info");
    MakeLabel(this, "Label3_0", "Select Conference:", 120, 150, 1900, 300, kCaption);
    cmbLeagueSelect = new QComboBox(this);
    cmbLeagueSelect->setObjectName("cmbLeagueSelect");
    cmbLeagueSelect->setGeometry(Twips(2050), Twips(120), Twips(2300), Twips(330));
    MakeLabel(this, "Label3_1", "Select Team:", 4500, 150, 1300, 300, kCaption);
    cmbTeamSelect = new QComboBox(this);
    cmbTeamSelect->setObjectName("cmbTeamSelect");
    cmbTeamSelect->setGeometry(Twips(5800), Twips(120), Twips(3000), Twips(330));

    // The title is drawn twice. A grey copy sits 15 twips up and to the left and is created first,
    // so it lies under the black copy created after it and acts as a shadow.
    Label1[1] = MakeLabel(this, "Label1_1", "", 225, 585, 8700, 500,
                          "color: rgb(192, 192, 192); font-weight: bold;");
    Label1[0] =
        MakeLabel(this, "Label1_0", "", 240, 600, 8700, 500, "color: black; font-weight: bold;");
    for (QLabel* title : Label1) {
        QFont big = title->font();
        big.setPointSizeF(big.pointSizeF() + 8);
        title->setFont(big);
        title->setAlignment(Qt::AlignCenter);
    }

    // band and line share top through the reference capture and advance it: 360 twips for a band,
    // 320 for a line.
    int top = 1200;
    auto band = [&](const char* name, const char* text) {
        MakeLabel(this, name, text, 120, top, 8900, 300, kBand);
        top += 360;
    };
    auto line = [&](const char* leftName, const char* leftCaption, const char* leftValue,
                    QLabel*& leftLabel, const char* rightName, const char* rightCaption,
                    const char* rightValue, QLabel** rightLabel) {
        // The values run up to the next caption, so two colours fit on their line.
        MakeLabel(this, leftName, leftCaption, 240, top, 2300, 285, kCaption);
        leftLabel = MakeLabel(this, leftValue, "", 2600, top, 2450, 285, kValue);
        // A null rightLabel gives a line with only the left pair, as for the homecourt advantage.
        if (rightLabel) {
            MakeLabel(this, rightName, rightCaption, 5100, top, 2200, 285, kCaption);
            *rightLabel = MakeLabel(this, rightValue, "", 7350, top, 1700, 285, kValue);
        }
        top += 320;
    };
    band("Label5", " School Information");
    line("lblCity", "School Location:", "lblCityValue", lblCityValue, "lblStudents",
         "Student Population:", "lblStudentValue", &lblStudentValue);
    line("lblColor", "Team Colors:", "lblColorValue", lblColorValue, "lblCap",
         "Arena Capacity:", "lblCapValue", &lblCapValue);
    band("Label6", " National Prestige Levels");
    line("lblRating", "Rating:", "lblRatingValue", lblRatingValue, "lblTV",
         "TV Games:", "lblTVvalue", &lblTVvalue);
    line("Label2", "Homecourt Advantage:", "lblAdvantage", lblAdvantage, "", "", "", nullptr);
    band("Label9", " Team History");
    line("lblOverall", "Overall Record:", "lblOverallValue", lblOverallValue, "lblConfChamps",
         "Conf. Championships:", "lblConfChampValue", &lblConfChampValue);
    band("Label8", " Tournament Appearances and Record");
    line("lblNCTAppear", "NCT Appearances:", "lblNCTAppValue", lblNCTAppValue, "lblACTAppear",
         "ACT Appearances:", "lblACTAppValue", &lblACTAppValue);
    line("lblNCT", "NCT Record:", "lblNCTvalue", lblNCTvalue, "lblACT",
         "ACT Record:", "lblACTvalue", &lblACTvalue);
    line("lblNCTChamps", "NCT Championships:", "lblNCTChampValue", lblNCTChampValue, "lblACTChamps",
         "ACT Championships:", "lblACTChampValue", &lblACTChampValue);
    band("lblAlumni", " Distinguished Letter Winners");

    // After five bands and eight lines, top has reached 1200 + 5 × 360 + 8 × 320 = 5560 twips.
    MSFlexAlumni = new FlexGrid(this);
    MSFlexAlumni->setObjectName("MSFlexAlumni");
    MSFlexAlumni->setGeometry(Twips(120), Twips(top), Twips(8900), Twips(1900));
    MSFlexAlumni->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The draft column takes what the others leave of the grid's width.
    MSFlexAlumni->horizontalHeader()->setStretchLastSection(true);
    cmdExit = new QPushButton("&Close", this);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(Twips(7750), Twips(top + 2000), Twips(1275), Twips(375));
    // The window ends below its button.
    const int height = top + 2000 + 375 + 150;
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });

    connect(cmbLeagueSelect, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        {
            // The team list is emptied with its signals blocked, so the clear does not reach the
            // team handler; LoadTeams then refills it for the new conference.
            QSignalBlocker quiet(cmbTeamSelect);
            cmbTeamSelect->clear();
        }
        LoadTeams(text.toStdString());
    });
    connect(cmbTeamSelect, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // An empty text is ignored, so the form keeps the last school shown.
        if (!text.isEmpty()) UpdateTeamInfo(text.toStdString());
    });
    setFixedSize(Twips(kWindowWidth), Twips(height));
    // The grid headings and the conference list are set up last, after every label and the grid
    // exist. If filling the list changes its text, the handlers above run on into LoadTeams and
    // UpdateTeamInfo, which use those widgets.
    InitializeGrid();
    LoadLeagueList();
}

void frmTeamInfo::Place(const QSize& area) {
    const QSize frame = FrameSize();
    // On a normal screen the window sits a third of the spare width in and a fourteenth of the
    // spare height down; on a small screen it sits a quarter in, at the top. Negative spare space
    // is clamped to 0.
    if (!IsSmallScreen(area.height()))
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 3),
                         std::max(0, (area.height() - frame.height()) / 14), frame.width(),
                         frame.height());
    else
        SetFrameGeometry(std::max(0, (area.width() - frame.width()) / 4), 0, frame.width(),
                         frame.height());
}

void frmTeamInfo::LoadLeagueList() {
    FillThenChoose(*cmbLeagueSelect, PlayedLeagues(game().Db()), game().UserConference);
}

void frmTeamInfo::LoadTeams(const std::string& conference) {
    const auto schools = LeagueSchoolsInTableOrder(game().Db(), conference);
    // A conference with no schools returns with the team list untouched, which after a conference
    // change means empty.
    if (schools.empty()) return;
    FillThenChoose(*cmbTeamSelect, schools, TeamInfoSchoolChoice(game(), conference, schools));
}

void frmTeamInfo::UpdateTeamInfo(const std::string& school) {
    const TeamInfoView view = BuildTeamInfo(game(), school);
    // An unknown school changes nothing, so the previous school stays on show.
    if (!view.Found) return;
    setWindowTitle(Text(view.Caption));
    // Both title copies get the same text, so the shadow stays under the black title.
    for (QLabel* title : Label1) title->setText(Text(view.Title));
    lblCityValue->setText(Text(view.City));
    lblColorValue->setText(Text(view.Colors));
    lblStudentValue->setText(Text(view.Students));
    lblCapValue->setText(Text(view.Capacity));
    lblRatingValue->setText(Text(view.Rating));
    lblTVvalue->setText(Text(view.TVGames));
    lblConfChampValue->setText(Text(view.ConfChamps));
    lblACTChampValue->setText(Text(view.ACTChamps));
    lblNCTChampValue->setText(Text(view.NCTChamps));
    lblACTAppValue->setText(Text(view.ACTApps));
    lblNCTAppValue->setText(Text(view.NCTApps));
    lblAdvantage->setText(Text(view.Advantage));
    lblNCTvalue->setText(Text(view.NCTRecord));
    lblACTvalue->setText(Text(view.ACTRecord));
    lblOverallValue->setText(Text(view.Overall));
    UpdateAlumni(view);
}

void frmTeamInfo::InitializeGrid() {
    MSFlexAlumni->SetCols(kAlumniCols);
    MSFlexAlumni->SetFixedRows(1);
    // At least one row is kept, so the heading row exists for the texts below.
    if (MSFlexAlumni->Rows() < 1) MSFlexAlumni->SetRows(1);
    MSFlexAlumni->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < kAlumniCols; ++c) {
        MSFlexAlumni->SetTextMatrix(0, c, kAlumniColumns[c].Heading);
        MSFlexAlumni->SetColWidth(c, kAlumniColumns[c].Width);
        MSFlexAlumni->SetCellAlignment(0, c, Qt::AlignCenter);
    }
}

void frmTeamInfo::UpdateAlumni(const TeamInfoView& view) {
    MSFlexAlumni->SetRows(1);
    InitializeGrid();
    // The row count comes from view.AlumniRows, while the loop fills only as many rows as
    // view.Alumni holds.
    MSFlexAlumni->SetRows(view.AlumniRows);
    for (int r = 1; r <= static_cast<int>(view.Alumni.size()); ++r)
        for (int c = 0; c < kAlumniCols; ++c) {
            MSFlexAlumni->SetTextMatrix(r, c, Text(view.Alumni[r - 1][c]));
            // Columns 1 to 5 are centred; column 0 and any column past 5 keep the default
            // alignment.
            if (c >= 1 && c <= 5) MSFlexAlumni->SetCellAlignment(r, c, Qt::AlignCenter);
        }
    MSFlexAlumni->setVerticalScrollBarPolicy(view.AlumniScrollBar ? Qt::ScrollBarAsNeeded
                                                                  : Qt::ScrollBarAlwaysOff);
    // Widths are fitted only after the text is in, since they follow the content.
    FitColumnsToContent(*MSFlexAlumni);
}
