#pragma once
// The list reports: one procedure draws the list of the print-job kind DruckArt on a target,
// and the entry points by which a window shows a list in the preview or prints it.
//
// Page geometry of every list (page millimetres; the header's values are those of ModDruck):
// the column headers stand at baseline SpaltenkopfY between the header rules at KopfLinieY and
// KopfLinieY + KopfLinienAbstand; row k has its baseline at (k - 1) * ZeilenHoehe + ErsteZeileY
// and its lower edge at k * ZeilenHoehe + ErsteZeileOben.

#include "platform/Zeichenziel.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;

extern float SpaltenkopfY, ErsteZeileOben, ErsteZeileY, ZeilenHoehe;
extern float SchriftKlein, SchriftZeile;
extern int16_t ZeilenProSeite;
extern std::array<float, 13> Spalte; // 1 to 12
extern float PosX, PosY;
extern int16_t LaufIndex, ZeilenNr;

// Draws the list of DruckArt in `variante`, reading its records through DateinummerProfil. On
// the printer it ends the document and sets the copies back to Kopien, also when the list fails
// (the document is then discarded and the failure handed on). Kinds without a list give an
// empty page.
void ListeDrucken(Zeichenziel& ziel, int16_t variante);

// What a call of ListeDrucken was asked to draw, for those who watch the calls (the tests).
struct Listenaufruf
{
    int16_t druckArt = 0;
    int16_t variante = 0;
    QString datei; // the file under DateinummerProfil; empty when none is open there
    bool drucker = false;
    Zeichenziel* ziel = nullptr; // the target it draws on
};
// Every call of ListeDrucken is told to `beobachter` after the page is set up and before the list
// draws; an empty one ends the watch.
void ListenaufrufBeobachten(std::function<void(const Listenaufruf&)> beobachter);

// Continues a list on a new page (a new sheet on the printer, a new page in the preview) and
// draws the header there again.
void Seitenwechsel(Zeichenziel& ziel);

// --- Entry points of the windows ---
// A new preview job: the list of `druckArt` from the open file `dateinummer`, on fresh preview
// pages; the preview is shown, with "Ausdruck starten" when `ausdruckKnopf` is set.
void ListeVorschauen(int16_t druckArt, int16_t variante, int16_t dateinummer, bool ausdruckKnopf = true);
// A new printer job: the printer dialog, then the list on the chosen printer or into the chosen
// PDF file. A file number that is no longer open is replaced by the selected year's file of the
// kind. False when the dialog was cancelled: nothing is printed then.
bool ListeAusdrucken(QWidget* eigner, int16_t druckArt, int16_t variante, int16_t dateinummer);
// The print-job kind of the lesson-time window (6), which has no list: an empty page in the
// preview, without "Ausdruck starten" (there is nothing to print) and without the question whether
// to fit the page to the screen.
void LeereSeiteVorschauen();
// The list straight into a PDF file, without a dialog.
void ListeAlsPdf(const QString& datei, int16_t druckArt, int16_t variante, int16_t dateinummer);
