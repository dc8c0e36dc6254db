/*
 * Switches on auto-fill and sets the palette's Window role, so the widget paints its whole
 * background in the colour.
 */
#include "gui/widgets/BackColor.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void SetBackColor(QWidget& widget, const QColor& color) {
    widget.setAutoFillBackground(true);
    QPalette pal = widget.palette();
    pal.setColor(QPalette::Window, color);
    widget.setPalette(pal);
}
