#pragma once

class QLabel;
class QString;
class QWidget;

// A named label at a place drawn in twips, in a style sheet's colours and type.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height, const char* style);
