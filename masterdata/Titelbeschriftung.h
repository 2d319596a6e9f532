#pragma once
// A row title of the master-data grids (canon titles, lines of the school-authority form): it
// keeps its whole text, and where the text is wider than the label it is drawn shortened in the
// middle instead of losing its beginning or its end unseen.

#include <QLabel>

class Titelbeschriftung : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};
