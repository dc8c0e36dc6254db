#pragma once

class QColor;
class QWidget;

// Fills the widget's background with one colour.
void SetBackColor(QWidget& widget, const QColor& color);
