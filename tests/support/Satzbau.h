#pragma once
// Records and the school profile as a test builds them: one builder a kind, which a test fills
// further where it needs more.

#include "core/Saetze.h"
#include "core/Schulprofil.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <vector>

class Jahresumgebung;

namespace Testhilfen {

// A blank class (the new year's blank record) with its abbreviation, class teacher, deputy and
// room padded to four characters.
KlasseSatz klasse(const QString& kurz, const QString& lehrer = QString(), const QString& vertreter = QString(),
                  const QString& raum = QString());
// A blank class of a school type and level with its boys and girls, each field as typed.
KlasseSatz klasseMitSchuelern(const QString& kurz, const QString& schulart, const QString& stufe, const QString& jungen,
                              const QString& maedchen);
// A teacher record as the teacher file holds it: blank account (" 0.0") and rows.
LehrerSatz lehrer(const QString& kurz, int schulart = 1);
// The hours of a teacher's account as the teacher file holds them.
struct Konto
{
    QString bezahlt, mehrarbeit = QStringLiteral(" 0.0"), andereSchulen = QStringLiteral(" 0.0"),
                     ermaessigung = QStringLiteral(" 0.0"), ausgleichAlt = QStringLiteral(" 0.0");
};
// A teacher of a school type with that account.
LehrerSatz lehrerMitKonto(const QString& kurz, int schulart, const Konto& konto);
// A teacher of a school type with paid hours, reduction hours and qualifications.
LehrerSatz lehrerMitStunden(const QString& kurz, int schulart, const QString& bezahlt, const QString& ermaessigung,
                            const QString& befaehigung = QString());
// A teacher of school type 1 with an account: paid 26, extra work 1, reductions 2, other schools
// 0, old balance -1 hours (26 to teach); no planned rows.
LehrerSatz lehrerMitKonto(const QString& kurz);
// 75 teacher records: the given ones first, then blank ones.
std::vector<LehrerSatz> lehrerdatei(std::initializer_list<LehrerSatz> lehrer = {});
// Writes the teacher file: one teacher for each abbreviation, named "Name " and the abbreviation,
// then blank records up to 75.
void lehrerSchreiben(const QStringList& kuerzel);
// A blank room with its abbreviation padded to four characters and its name ("Raum " and the
// abbreviation when none is given), as stored.
RaumSatz raum(const QString& kurz, const QString& bezeichnung = QString());
// An absence record as stored with the entries "begin|end|reason|explanation" from entry 1 on.
AbwesenheitSatz abwesenheit(const QStringList& eintraege);
// A blank subject (sequence numbers "0 ") with its abbreviation and name.
FachSatz fach(const QString& kurz, const QString& name = QString());

// The 11 level records of an hour-table or contingent file, all blank; element L is class level L.
using Stundentafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;
Stundentafel stundentafel();
// Row `zeile` of level `stufe`: its hours and its Merkmal text (letter, weekly-hours mark).
void tafelzelle(Stundentafel& tafel, int stufe, int zeile, float stunden, const QString& merkmal);
// The same as a list, blank but for the given ones: level -> its columns from 1 on,
// each a subject record number and weekly hours ({0, 0} leaves a column empty).
QList<StundentafelSatz> stundentafel(const QMap<int, QList<QPair<int, float>>>& stufen);

// A Realschule profile with the fields the tests look at filled, the reserved ones too, so that a
// rewrite that loses a field shows.
Schulprofil beispielprofil(const QString& datenverzeichnis = QString());
// Stores the profile in the program directory of the test's environment.
void profilAblegen(const Jahresumgebung& umgebung, const Schulprofil& profil);

} // namespace Testhilfen
