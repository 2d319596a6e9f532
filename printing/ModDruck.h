#pragma once
// The print frame every report draws through: the page setup of a job, the drawing primitives
// in page millimetres, the page header of the lists, the printer dialog and the small look-ups
// the reports share.
//
// A report describes its page in millimetres from the paper's top left corner; a primitive adds
// RandX / RandY and multiplies by Massstab (set once per job by SeiteEinrichten), applies the
// print font and colour to every text and anchors a text at the bottom of its line. The same
// report code therefore draws the printout, the PDF and the preview.

#include "core/Saetze.h"
#include "platform/Zeichenziel.h"

#include <QString>
#include <array>
#include <cstdint>

class QPrinter;
class QProgressBar;
class QWidget;

// Page setup of the current job.
extern float RandX, RandY, Massstab;
// Set by every window that starts a job; SeiteEinrichten on a preview clears it.
extern bool SeiteEinrichtenOffen;
// Copies chosen in the last printer dialog; restored on the printer after every document.
extern int16_t Kopien;
// Variant of the list kinds 1 to 10.
extern int16_t ListenVariante;
// The "aus Std-Plan" boxes of the print selection, read by the lists as they draw: true takes the
// assignments and hours found in the class timetables, false the planned ones (or, for the subject
// groups, the qualification lists). The assignments list, the load figures list, the subject
// groups ("Fachschaften") and the single teacher's sheet, in this order. Kept while the program
// runs; the print selection shows and sets them.
extern bool AusStdPlanLehrauftraege, AusStdPlanDeputate, AusStdPlanFachschaft, AusStdPlanLehrauftrag;

// The progress of a list job on the print selection's bar `pgbListen`, while that window is open
// (it hands its bar over as it loads); without it nothing is shown. The range also shows the bar;
// a value outside the range is taken to its nearer end.
void ListenFortschrittAnzeige(QProgressBar* balken);
void ListenFortschrittBereich(int minimum, int maximum);
void ListenFortschrittWert(int wert);

// The print selection's choices, kept while the program runs: the chosen abbreviations in list
// order (1 to 75, the first blank one ends the list), the heading of the occupancy plans, the
// weekdays of the overall plans (1 Monday to 5 Friday, ascending from 1; the first 0 ends them)
// and teacher plans four to a sheet.
extern std::array<QString, 76> DruckAuswahl;
extern QString DruckUeberschrift;
extern std::array<int16_t, 6> DruckTage;
extern bool DinA6;

// What a print-job kind (DruckArt) is printed on: landscape or portrait paper, and the help
// topic the print selection shows for it (0: the topic of the window's load stays).
bool DruckArtQuerformat(int16_t druckArt);
int DruckArtHilfethema(int16_t druckArt);

// Page layout of the list header, set by the reports before they draw a page.
extern QString ListenTitel;
extern float KopfTextX, KopfSchuleY, KopfTitelY, KopfSchuljahrX, KopfStandX, KopfLinieY, KopfLinienAbstand;
extern float RahmenBreite, RahmenHoehe, GroesseSchule, GroesseTitel, GroesseKopf;

// Abbreviations by record number for the short plans (index 0 unused).
extern std::array<QString, LehrerSatz::Anzahl + 1> KurzplanLehrer;
extern std::array<QString, RaumSatz::Anzahl + 1> KurzplanRaeume;

// --- Primitives (page millimetres and points; the target last) ---
void WaagrechteLinien(float breite, float x, float y, float laenge, int16_t anzahl, float abstand, Zeichenziel& ziel);
void LotrechteLinien(float breite, float x, float y, float laenge, int16_t anzahl, float abstand, Zeichenziel& ziel);
// A box of four lines from (x1, y1) to (x2, y2).
void RahmenLinien(float breite, float x1, float y1, float x2, float y2, Zeichenziel& ziel);
void GrauFelder(float breite, int16_t fuellStil, QRgb fuellFarbe, float x, float y, float kastenBreite,
                float kastenHoehe, int16_t anzahl, Zeichenziel& ziel);
void TextDrucken(const QString& text, bool fett, float groesse, float x, float y, bool rechtsbuendig,
                 Zeichenziel& ziel);
void TextZentriert(const QString& text, bool fett, float groesse, float x, float yUnten, float kastenBreite,
                   float kastenHoehe, Zeichenziel& ziel);
void TextVersetzt(const QString& text, bool fett, float groesse, float x, float versatz, float y, Zeichenziel& ziel);
// A text of a cell: as TextDrucken where it is at most `breite` page millimetres wide and its
// letters at most `hoehe` high (0: any height), else smaller until it is (Zeichenziel::TextEinpassen).
// Returns the factor of its size.
float TextInZelle(const QString& text, bool fett, float groesse, float x, float y, float breite, float hoehe,
                  Zeichenziel& ziel);
// Pieces in their own faces one after the other from (x, y), sizes in points, kept together
// inside `breite` and `hoehe` as TextInZelle keeps one text.
float StueckeInZelle(const QList<Textstueck>& stuecke, float x, float y, float breite, float hoehe, Zeichenziel& ziel);
// A subject in bold and, when `ug` is not blank, "(" + ug + ")" in `markeGroesse` right after it,
// kept together inside `breite` and `hoehe` as TextInZelle keeps one text.
float FachInZelle(const QString& fach, const QString& ug, float groesse, float markeGroesse, float x, float y,
                  float breite, float hoehe, Zeichenziel& ziel);
// Right-aligned at x; nothing for a value of 0 unless `nullDrucken` is exactly -1. Trims `zahl`.
void ZahlDrucken(QString& zahl, bool fett, float groesse, float x, float y, int16_t nullDrucken, Zeichenziel& ziel);
void PunktDrucken(float x, float y, float radius, float aspekt, Zeichenziel& ziel);
float TextBreite(float groesse, bool fett, const QString& text, Zeichenziel& ziel);
// The size, at most `groesse`, at which the trimmed `text` is at most `breite` page millimetres
// wide: a text or number that would run into the next column is set smaller instead. Measured
// as TextInZelle fits a text (Zeichenziel::Einpassfaktor), for a text drawn another way.
float GroesseFuerBreite(float groesse, bool fett, const QString& text, float breite, Zeichenziel& ziel);
// The same for pieces drawn one after the other as they stand (blanks kept): the factor, at most 1,
// by which all their sizes go down together.
float FaktorFuerBreite(const QList<Textstueck>& stuecke, float breite, Zeichenziel& ziel);
// Width in the target's millimetres to device pixels, halves to even; at least 1 above 0.
int16_t LinienBreitePixel(float breite, const Zeichenziel& ziel);
// Once per job: offsets and scale. `querformat` and `anpassen` count only when exactly -1 / not 0.
void SeiteEinrichten(Zeichenziel& ziel, float links, float oben, int16_t anpassen, int16_t querformat);

// --- Shared routines of the reports ---
void KopfzeileDrucken(Zeichenziel& ziel);
// The printer dialog on the program's printer: printer or PDF file, copies, orientation; A4.
// False when cancelled: then nothing is to be printed. `orientierung` 1 portrait, 2 landscape.
bool DruckerWaehlen(QWidget* eigner, int16_t orientierung);
// The program's printer: the choice of the last dialog, kept until the program ends.
QPrinter& Drucker();
// A window printed as its picture, fitted to one page: `ausblenden` (may be null) is hidden while
// the picture is taken. FensterbildDrucken asks the printer dialog first and gives false when it
// was cancelled; a failure of the printer is thrown, with `ausblenden` shown again.
void FensterbildZeichnen(QWidget& fenster, Zeichenziel& ziel, QWidget* ausblenden = nullptr);
bool FensterbildDrucken(QWidget& fenster, int16_t orientierung, QWidget* ausblenden = nullptr);
bool FachInListe(const QString& fach, const QString& liste);
// Subject name in the subject file of the school type; blank for no subject or no subject file.
QString FachnameSuchen(const QString& fach, const QString& schulart);
QString LehrernameSuchen(const QString& lehrer);
int16_t RaumIndex(const QString& kurz);
int16_t LehrerIndex(const QString& kurz);
