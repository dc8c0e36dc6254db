/*
 * Creates a QLabel child of parent, sets its object name and style sheet, and places it at twip
 * coordinates converted through Twips.
 */
#include "gui/views/PlacedLabel.h"

#include <QLabel>

#include "gui/widgets/Screen.h"

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height, const char* style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    return label;
}
