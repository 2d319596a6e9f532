#pragma once
// The floor of a window's figure: a bare window of the same controls (the same kinds, at the same
// places, with the same captions and texts, lists of the same lines, in the same frames), without
// handlers, fonts or colours: what showing the same costs Qt, without the program's own work.
// It is taken from one loaded window of the program and then built, shown and closed as often as
// the figure needs.

#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

class Leerfenster
{
public:
    // Takes the controls of `vorlage` (a loaded window; it is not changed).
    explicit Leerfenster(const QWidget* vorlage);

    // Builds the bare window, shows it until it is painted, closes and deletes it.
    void oeffnenUndSchliessen() const;

    int anzahl() const { return int(teile_.size()); }

private:
    enum class Art { Behaelter, Rahmen, Textfeld, Textbereich, Beschriftung, Knopf, Kasten, Option, Liste, Auswahl,
                     Leiste, Fortschritt, Sonstiges };
    struct Teil
    {
        Art art;
        int eltern; // index of the frame it stands in; -1: the window
        QRect ort;
        QString text;
        QStringList zeilen; // of a list or a drop-down box
        QIcon bild;
        bool versteckt;
        Qt::Orientation richtung;
    };
    void aufnehmen(const QWidget* w, int eltern);

    QRect ort_;
    std::vector<Teil> teile_;
};
