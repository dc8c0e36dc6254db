#pragma once
#include <QLabel>
#include <QString>

// A bracket label's name in the label's own width: the type shrinks a little for a
// long name, and what still does not fit is cut with an ellipsis, so no name loses
// both ends to the centring. The label's full text stays its tool tip.
inline void SetBracketText(QLabel* label, const QString& text, double points) {
    QFont f = label->font();
    f.setPointSizeF(points);
    const int room = label->width() - 2;
    constexpr double kSmallest = 5.5;
    while (f.pointSizeF() > kSmallest && QFontMetrics(f).horizontalAdvance(text) > room)
        f.setPointSizeF(f.pointSizeF() - 0.25);
    label->setFont(f);
    label->setText(QFontMetrics(f).elidedText(text, Qt::ElideRight, room));
    label->setToolTip(text);
}
