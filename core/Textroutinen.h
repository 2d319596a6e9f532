#pragma once
// Small shared routines on fixed-width texts, digits, codes and days.
// Positions count from 1; texts compare by character code, case-sensitive.

#include "core/Saetze.h"

#include <QString>
#include <cstdint>

// Leading and trailing blanks removed (blanks only: control characters stay).
QString Trimmen(const QString& text);
// An abbreviation as stored: the first four characters, blank-padded to four.
QString Kurz4(const QString& text);
// Empty when, with every control character taken as a blank, only blanks remain.
bool IstLeer(const QString& text);
// -1 when either text is empty; else the position of the trimmed search text in the text, 0 if absent.
int16_t TextEnthalten(const QString& text, const QString& suche);
// -1 when both are empty; 1 when the trimmed texts are equal, else 0. The abbreviation comparison.
int16_t TextVergleich(const QString& a, const QString& b);
// True when every character is one of "-,0123456789" (and for the empty text).
bool NurZahlzeichen(const QString& text);
// 1 marks a working group (the text begins with AG).
int16_t IstAG(const QString& text);
QString AGAnzeige(const QString& text);

QString ZahlAusText(const QString& text);
int16_t ZiffernWert(const QString& text);
QString OhneGruppenZiffer(const QString& text);
// a / b rounded up (towards +infinity); -1 for b = 0.
int16_t AufrundenDivision(int16_t a, int16_t b);
QString RechtsBuendig(const QString& text, int breite);
// ZahlFormat (the hours text) lives with the number handling in Zahlen.h.

QString TagKurz(int16_t tag);
QString TagLang(int16_t tag);
QString WochentagAusStunde(int16_t stunde);
// The trimmed abbreviation of a record of an open class file; "" for record numbers below 1.
QString KlassenName(int16_t dateinummer, int16_t satznr);

// School-type codes; both replace the text passed in by its trimmed form.
int16_t SchulartNummer(QString& text);
int16_t SchulartNummer(const QString& text);
QString SchulartName(QString& text);
QString SchulartName(const QString& text);

// Subject time-value codes.
QString FaktorText(const QString& code);
QString FaktorCode(const QString& text);
float FaktorWert(const QString& code);

// Sorts the 25 entries of an absence record by their first day.
void AbwesenheitenSortieren(AbwesenheitSatz& satz);
