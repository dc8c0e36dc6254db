/*
 * Builds the widgets that the bracket windows share and fits school names into them. Labels get
 * their text through SetBracketText, which measures with QFontMetrics, shrinks the type step by
 * step down to the grid size and then elides. The two box classes paint their own text instead of
 * letting QLineEdit draw it. A bracket too wide for its window is drawn on a BracketBoard, whose
 * callback paints the lines under its child labels, and ShowBoard wraps that board in a scroll
 * view and sizes the window.
 */
#include "gui/season/BracketDrawing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/shell/ChildForm.h"
#include "gui/widgets/FlexGrid.h"
#include "gui/widgets/Screen.h"

// The room test always uses 500 twips, even for the small layout whose inset is smallLeft, and the
// frame keeps its size and only moves. Only the large layout is dropped 100 twips.
void PlaceNationalBracket(ChildForm& form, const QSize& area, bool large, int smallLeft) {
    const QSize frame = form.FrameSize();
    const int left = area.width() - frame.width() > Twips(500) ? Twips(large ? 500 : smallLeft) : 0;
    const int top = area.height() - frame.height() > Twips(100) && large ? Twips(100) : 0;
    form.SetFrameGeometry(left, top, frame.width(), frame.height());
}

QString RegionText(Region region) {
    const std::string_view name = RegionName(region);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QLineEdit* MakeBracketBox(QWidget* parent, const QString& name, int left, int top, int width,
                          int height, const char* style) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setObjectName(name);
    box->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    box->setStyleSheet(style);
    return box;
}

namespace {
constexpr double kChampionPt = 14, kSmallestChampionPt = 8;
}

BracketChampionBox::BracketChampionBox(QWidget* parent, const QColor& color)
    : QLineEdit(parent), color_(color) {
    setReadOnly(true);
}

QRect BracketChampionBox::NameRect() const {
    return rect().adjusted(4, 2, -4, -2);
}

bool BracketChampionBox::Fits(const QFont& font, int flags) const {
    const QRect need = QFontMetrics(font).boundingRect(NameRect(), flags, text());
    return need.width() <= NameRect().width() && need.height() <= NameRect().height();
}

QFont BracketChampionBox::NameFont() const {
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(kChampionPt);
    const int flags = NameFlags();
    // Half-point steps from 14 reach 8 after at most 12 tries, and the loop stops at 8 even if the
    // name still does not fit. The flags are worked out first, so each try wraps the way
    // paintEvent will draw.
    while (f.pointSizeF() > kSmallestChampionPt && !Fits(f, flags))
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

int BracketChampionBox::NameFlags() const {
    // Between words where it can; a single word too long even for the smallest type
    // breaks where it must rather than lose its end.
    QFont smallest = font();
    smallest.setBold(true);
    smallest.setPointSizeF(kSmallestChampionPt);
    const int words = Qt::AlignCenter | Qt::TextWordWrap;
    // The choice is made once, at the smallest type: a name that fits there with breaks between
    // words keeps word wrapping at every size, and otherwise it may break inside a word.
    return Fits(smallest, words) ? words : Qt::AlignCenter | Qt::TextWrapAnywhere;
}

void BracketChampionBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // QLineEdit's own drawing is never called, so the box shows only this fill and the name, and
    // the font is worked out again on each paint.
    painter.fillRect(rect(), QColor(0, 0, 64));
    painter.setPen(color_);
    painter.setFont(NameFont());
    painter.drawText(NameRect(), NameFlags(), text());
}

BracketNameBox::BracketNameBox(QWidget* parent, const QColor& background, const QColor& color)
    : QLineEdit(parent), background_(background), color_(color) {
    setReadOnly(true);
    QFont f = font();
    f.setPointSize(kGridPointSize);
    setFont(f);
}

QRect BracketNameBox::NameRect() const {
    return rect().adjusted(3, 1, -3, -1);
}

void BracketNameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(color_);
    painter.setFont(font());
    painter.drawText(NameRect(), kNameFlags, text());
}

QLabel* MakeBracketLabel(QWidget* parent, const QColor& color, double points) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    QFont f("Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setPointSizeF(points);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QLabel* MakeRegionLabel(QWidget* parent, Region region, int slot, const QRect& at,
                        const QColor& color) {
    QLabel* label = MakeBracketLabel(parent, color, kGridPointSize);
    QFont f = label->font();
    f.setBold(false);
    label->setFont(f);
    // With bottom alignment, a one-line name sits on the slot's line at the label's bottom, and a
    // wrapped name grows upward from it.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setObjectName(QString("%1%2").arg(RegionText(region)).arg(slot));
    label->setGeometry(at);
    return label;
}

void SetRegionTexts(const std::array<std::map<int, QLabel*>, 4>& labels,
                    const std::array<std::map<int, std::string>, 4>& texts) {
    // Both arrays are indexed by region, so they must share one region order. Only slots that have
    // a label are written, and any text without a label is ignored.
    for (std::size_t r = 0; r < 4; ++r)
        for (const auto& [slot, label] : labels[r]) {
            const auto it = texts[r].find(slot);
            // The grid size is the starting size here, so no shrinking happens: a name too long
            // for the grid type is elided.
            SetBracketText(label,
                           it == texts[r].end() ? QString() : QString::fromStdString(it->second),
                           kGridPointSize);
        }
}

namespace {
// The room a label's text has: a pixel is kept from each side, where the lines that
// join a game run.
QRect TextRoom(const QLabel& label) {
    return label.contentsRect().adjusted(1, 0, -1, 0);
}

bool Fits(const QFont& font, const QRect& room, const QString& text) {
    const QRect need =
        QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    return need.width() <= room.width() && need.height() <= room.height();
}
}  // namespace

bool TextFitsLabel(const QLabel& label, const QString& text) {
    return Fits(label.font(), TextRoom(label), text);
}

void SetBracketText(QLabel* label, const QString& text, double points) {
    QFont f = label->font();
    // Each call starts again from points, never below the grid size, so a label that shrank for an
    // earlier long name grows back for a shorter one.
    f.setPointSizeF(std::max(points, static_cast<double>(kGridPointSize)));
    const QRect room = TextRoom(*label);
    // The steps are a quarter point and stop at the grid size. For example, a start 2 points above
    // the grid reaches it in at most 8 tries.
    while (f.pointSizeF() > kGridPointSize && !Fits(f, room, text))
        f.setPointSizeF(std::max(f.pointSizeF() - 0.25, static_cast<double>(kGridPointSize)));
    label->setFont(f);
    label->setWordWrap(true);
    label->setText(Fits(f, room, text)
                       ? text
                       : QFontMetrics(f).elidedText(text, Qt::ElideRight, room.width()));
    label->setToolTip(text);
}

BracketBoard::BracketBoard(const QSize& size, const QColor& background,
                           std::function<void(QPainter&)> draw)
    : draw_(std::move(draw)) {
    // The background is filled before paintEvent runs, so draw_ only adds lines, and child labels
    // paint over them.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setFixedSize(size);
}

void BracketBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw_(painter);
}

void ShowBoard(QWidget& window, BracketBoard* board, int viewWidth) {
    auto* view = new QScrollArea(&window);
    view->setFrameShape(QFrame::NoFrame);
    view->setWidget(board);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    const bool across = board->width() > viewWidth;
    view->setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int bar = across ? view->horizontalScrollBar()->sizeHint().height() : 0;
    // Vertical scrolling is off, so the height must take the whole board plus any bar. For
    // example, a board 1400 wide with viewWidth 1000 gets a bar and a window 1000 wide; a board
    // 900 wide gets a window of exactly its size.
    window.setFixedSize(std::min(board->width(), viewWidth), board->height() + bar);
}

double BracketQuarter::SlotY(int slot, int top, int bottom) const {
    return BracketSlotY(SeedLines, Feeders, slot, top, bottom);
}

void BracketQuarter::DrawLines(QPainter& painter, bool left,
                               const std::function<QRect(int)>& slotRect) const {
    auto lineUnder = [&](int slot) {
        const QRect r = slotRect(slot);
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    };
    for (int slot : SeedLines) lineUnder(slot);
    for (int slot : LaterSlots) {
        lineUnder(slot);
        const auto [a, b] = Feeders(slot);
        const QRect ra = slotRect(a), rb = slotRect(b);
        // The join runs on the inner edge, the right edge on the left half and the left edge on
        // the right half, from the first feeder's line to the second's. Only the first feeder's
        // rectangle gives x, so both feeders must share that edge.
        const int x = left ? ra.right() : ra.left();
        painter.drawLine(x, ra.bottom(), x, rb.bottom());
    }
}
