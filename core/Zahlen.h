#pragma once
// The one place for the program's number handling, independent of the machine's locale:
// numbers stored as text use a point, numbers shown to the user a German comma; the hours
// text of the data files; rounding as the original did it (halves away from zero when
// formatting, halves to even when converting to a whole number); 32-bit floats where the
// files hold them; dates as days since 30 December 1899.

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

// The number at the start of a stored text: leading blanks and control characters skipped,
// an optional sign, digits with a point as decimal separator; anything else ends it. An empty
// or non-numeric text gives 0.
double ZahlLesen(const QString& text);

// Fixed-point text with `stellen` decimals, halves rounded away from zero. The rounding works
// on the shortest decimal form of the value, so 0.35f gives 0.4 as a user would expect. Every
// finite value is written in full; an infinite one or NaN raises "Überlauf" (6).
QString ZahlFest(double wert, int stellen, QChar trenner = QLatin1Char('.'));
QString ZahlFest(float wert, int stellen, QChar trenner = QLatin1Char('.'));
// Shown numbers: German decimal comma.
QString ZahlDeutsch(double wert, int stellen);
QString ZahlDeutsch(float wert, int stellen);
// A shown total: German comma and a point between groups of three digits ("2.025,0").
QString ZahlGruppiert(double wert, int stellen);
// An hours value as the hour-table grids show it: its shortest decimal text with a comma, no
// trailing zeros ("0", "2,5", "12", "-1,5"). A value that is no finite number shows "0".
QString StundenText(float wert);
// A number as the system writes it into a caption: the shortest form, point as separator,
// no blank before it ("4", "2.5", "-1").
QString ZahlText(float wert);
// Reads a number typed by the user: comma or point as decimal separator; `ok` false when
// the text is not a number.
double ZahlEingabe(const QString& text, bool* ok = nullptr);

// The number text of the teacher-demand sheets' cells and figures: a German comma whatever the
// locale, at most seven significant digits (a float holds no more), never an exponent, no
// thousands separator, no trailing zeros ("24,6", "0,0001", "12345680"). A value that rounds to 0,
// -0 included, and one that is no finite number show "0".
QString ZellenText(float wert);
// Reads such a text back: exactly an optional minus, digits, and a comma with digits. Anything
// else (blanks, a point, a lone minus, an empty text) raises "Typen unverträglich" (13).
double ZellenZahl(const QString& text);

// The 4-character hours text of the data files: one decimal, right-aligned (" 0.0", "12.0",
// "-2.5"). A value whose one-decimal text needs more than four characters is written as a
// whole number, right-aligned ("-12.5" gives " -13", 100 gives " 100"), so that neither its
// sign nor its leading digits are lost; a whole number that still needs more than four
// characters is returned in full: the field would cut it, so whoever stores one asks
// PasstInStundenfeld first.
QString ZahlFormat(float wert);
// A record's 4-character hours text as a window shows it, with the German comma (" 2.5" shows
// " 2,5"), and the text a window shows as its record holds it. Only the separator changes
// (point and comma swap places), so that a stored text comes back byte for byte.
QString StundenfeldAnzeige(const QString& gespeichert);
QString StundenfeldGespeichert(const QString& gezeigt);
// Whether an hours value can be stored in a 4-character hours field without losing a digit or
// its sign (-999 to 9999 after rounding); NaN and infinities never fit.
bool PasstInStundenfeld(float wert);

// Rounding to `stellen` decimals with halves to even, as the original's Round did.
double RundenGerade(double wert, int stellen = 0);
// Conversion to a 16-bit whole number with halves to even; beyond the range: "Überlauf".
int16_t GanzzahlGerade(double wert);
// A stored number as a whole number, its fraction cut off; none for NaN, an infinity or a value
// beyond `int`, which a plain cast would leave undefined.
std::optional<int> GanzzahlGeprueft(double wert);

// Dates: days since 30 December 1899, the fraction the time of day.
double DatumsWert(const QDate& datum);
QDate DatumAusWert(double wert);
// "dd.mm.yyyy" (day and month also with one digit, a two-digit year read as 1930 to 2029);
// an invalid QDate when the text is no date.
QDate DatumAusText(const QString& text);
// A typed date: a full one as DatumAusText reads it, or day and month with their trailing point
// ("15.3."), which take the year that puts them inside the school year beginning on 1 August of
// `erstesJahr` (August to December that year, January to July the next).
QDate DatumImSchuljahr(const QString& text, int erstesJahr);
QString DatumText(const QDate& datum);
