#pragma once
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "season/NctBracketLayout.h"

class ChildForm;
class QLabel;
class QPainter;

// What the bracket windows draw alike. The NCT and ACT: four quarters of labels
// standing on lines, the left half's games joined on their right, the right half's
// on their left. The conference and preseason brackets: read-only name and score boxes.

QString RegionText(Region region);

// Places an NCT or ACT bracket in the main window's client area: 500 twips in (the
// small layout `smallLeft`) when there is room beside it, the large one 100 down.
void PlaceNationalBracket(ChildForm& form, const QSize& area, bool large, int smallLeft);

// A read-only box of the conference or preseason bracket, placed in twips.
QLineEdit* MakeBracketBox(QWidget* parent, const QString& name, int left, int top, int width,
                          int height, const char* style);

// The preseason bracket's champion box: read-only like the other boxes, but the name
// stands centred on up to two lines in large bold type, which shrinks only as far as
// a long name needs.
class BracketChampionBox : public QLineEdit {
public:
    explicit BracketChampionBox(QWidget* parent, const QColor& color = QColor(255, 255, 0));

    // The type and the wrapping the name is drawn with, and where: the box less its margins.
    QFont NameFont() const;
    int NameFlags() const;
    QRect NameRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool Fits(const QFont& font, int flags) const;
    QColor color_;
};

// A read-only name box of the conference bracket: the name stands whole in the box's
// own type (the game's grid type, bold for a winner), centred on one line, or on two
// between words when it is long.
class BracketNameBox : public QLineEdit {
public:
    BracketNameBox(QWidget* parent, const QColor& background, const QColor& color);

    // Where the name is drawn: the box less its margins.
    QRect NameRect() const;
    static constexpr int kNameFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_, color_;
};

// A bold, centred label in the bracket's type.
QLabel* MakeBracketLabel(QWidget* parent, const QColor& color, double points);

// A region's label of the NCT or ACT at a slot, named for both ("Midwest21") and
// placed at the slot's rectangle: a school's name in the game's grid type, standing
// on the slot's line (the label's bottom), on a second line above when it is long.
QLabel* MakeRegionLabel(QWidget* parent, Region region, int slot, const QRect& at,
                        const QColor& color);
// Writes each region label's text, blank for a slot without one, so nothing of an
// earlier draw stays.
void SetRegionTexts(const std::array<std::map<int, QLabel*>, 4>& labels,
                    const std::array<std::map<int, std::string>, 4>& texts);

// A bracket label's text in the label's own rectangle: a large type shrinks as far
// as the game's grid type for a long name, which wraps between words where the label
// is tall enough; what still does not fit is cut with an ellipsis rather than lose
// both ends to the centring. The label's full text stays its tool tip.
void SetBracketText(QLabel* label, const QString& text, double points);

// Whether a text stands whole in a label's rectangle in the label's own type and
// wrapping.
bool TextFitsLabel(const QLabel& label, const QString& text);

// The drawing surface of a bracket wider than its window: the window shows it
// in a view that scrolls across. `draw` paints its lines under the labels.
class BracketBoard : public QWidget {
public:
    BracketBoard(const QSize& size, const QColor& background, std::function<void(QPainter&)> draw);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&)> draw_;
};

// Shows a board in a window that is `viewWidth` pixels wide at most: a view
// scrolling across when the board is wider, with no frame of its own.
void ShowBoard(QWidget& window, BracketBoard* board, int viewWidth);

// A quarter's slots: the first round's on evenly spaced lines from top to bottom,
// each later slot midway between the two that feed it.
struct BracketQuarter {
    std::span<const int> SeedLines;  // the first round's slots, top to bottom
    std::span<const int> LaterSlots;
    std::function<std::pair<int, int>(int)> Feeders;

    // The slot's height in twips within a quarter spanning top to bottom.
    double SlotY(int slot, int top, int bottom) const;
    // Each slot's line, and the inner joins of every game.
    void DrawLines(QPainter& painter, bool left, const std::function<QRect(int)>& slotRect) const;
};
