#pragma once
// What the fields of an hour-table record mean (StundentafelSatz, files ST.. and STKon..): the
// ten characters of Merkmal, the division letters and the hours entry of the subject-hours
// grid. The contingent window has its own, wider hours entry (hourtables/Kontingentregeln.h).

#include <QString>

// The blank (no division) and the division letters, in the order the entries accept them.
inline const QString Teilungszeichen = QStringLiteral(" gthimzfn");

// Positions in Merkmal: 1 division letter, 2 weekly-hours mark, 3 total mark.
enum Merkmalstelle { StelleTeilung = 1, StelleWochenstunden = 2, StelleGesamt = 3 };

// Character `stelle` of a Merkmal text; a blank beyond its end.
QChar MerkmalZeichen(const QString& merkmal, int stelle);
// The text with character `stelle` replaced; the others stay (a short text is padded to ten).
QString MerkmalSetzen(const QString& merkmal, int stelle, QChar zeichen);
// "+" at the position: the row's hours count into the weekly hours (total into the stage sum).
bool MerkmalGesetzt(const QString& merkmal, int stelle);

// An hours entry by its length: one digit; two digits whose first is "1" up to `hoechsteZehner`;
// a digit, a comma and "5". The comma of the last form becomes a point in place, so that the
// caller reads the number from the text. A point, a blank or a sign is never accepted.
bool IstStundenzahl(QString& text, char hoechsteZehner);
// An hours entry of the subject-hours grid: 0 to 29 whole, 0,5 to 9,5 in halves. A comma text
// is turned into its point form in place, so that the caller reads the number from it.
bool IstZahl(QString& text);
// A division-letter entry: any run of neighbouring characters of " gthimzfn", the empty text
// included, letter case as given. Its first character (blank for none) is the letter stored.
bool IstSonst(const QString& wert);

// The help message that explains the division letters (13 lines).
QString TeilungsHilfe();
