/*
 * Edits the planned rows of a teacher record and carries them into the cells of the class grid.
 * Saving, deleting and coupling find their row by subject and main class, KlassePlan[1]; slots 2
 * to 6 hold the coupled classes. A successful save and a delete then sort the rows and renew the
 * hour account, while coupling touches neither. PlanFuellen goes from rows to cells and stops at
 * the first blank code, subject or class, so these must stand without gaps. Other functions edit
 * comma-separated cell texts, where "*" marks a coupled teacher, cycle the coupling colours and
 * build list lines.
 */
#include "planning/Planauftraege.h"

#include "core/Lehrauftraege.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "planning/Planungsregeln.h"
#include "printing/ModDruck.h"
#include "timetable/Lehrerplanregeln.h"
#include "timetable/Planregeln.h"

namespace Planauftraege {

namespace {

QString trim(const QString& s)
{
    return s.trimmed();
}

// The grade is the number ZahlAusText takes from the class name, so "10b" gives 10.
int grade(const QString& klasse)
{
    return int(ZahlLesen(ZahlAusText(klasse)));
}

} // namespace

int Planzeile(const LehrerSatz& l, const QString& fach, const QString& klasse)
{
    for (int i = 1; i <= 20; ++i) {
        const LehrauftragSatz& r = l.Lehrauftrag[i];
        // The blank test comes first so that an empty `fach` can't match a free row. Blank rows
        // are skipped rather than ending the search, so the lookup also works on rows with gaps.
        if (!IstLeer(r.FachPlan) && trim(r.FachPlan) == trim(fach) && trim(r.KlassePlan[1]) == trim(klasse))
            return i;
    }
    return 0;
}

// The planned sum is stored before the second call, so that OffeneStundenLehrerplan gets a record
// that already holds it. Must run after each change to planned rows or hours.
void KontoNeu(LehrerSatz& l)
{
    l.Deputat.VerplantStd = Lehrerplanregeln::SummeLehrauftraegeLehrerplan(l);
    l.Deputat.OffenStd = Lehrerplanregeln::OffeneStundenLehrerplan(l);
}

Speicherung Speichern(LehrerSatz& l, const QString& fach, float stunden, const QString& klasse)
{
    // Tested before anything is written, so a refused duplicate leaves rows and account as they
    // were.
    if (Planzeile(l, fach, klasse) > 0)
        return Speicherung::Doppelt;
    for (int i = 1; i <= 20; ++i) {
        LehrauftragSatz& r = l.Lehrauftrag[i];
        if (!IstLeer(r.FachPlan))
            continue;
        r.FachPlan = fach;
        r.StdPlan = ZahlFormat(stunden);
        r.KlassePlan[1] = klasse;
        // Sorting may move the new row, so `r` must not be used as that row from here on.
        LehrauftraegeSortierenPlan(l);
        KontoNeu(l);
        return Speicherung::Gespeichert;
    }
    return Speicherung::Voll;
}

// Coupled classes are collected while the row is cleared, since their names are gone afterwards.
// Slot 1, the main class, is cleared but not reported: a row with 5a, 5b and 5c returns 5b and 5c.
QStringList Loeschen(LehrerSatz& l, const QString& fach, const QString& klasse)
{
    QStringList gekoppelt;
    if (const int i = Planzeile(l, fach, klasse); i > 0) {
        LehrauftragSatz& r = l.Lehrauftrag[i];
        r.FachPlan.clear();
        r.StdPlan.clear();
        for (int t = 1; t <= 6; ++t) {
            if (t >= 2 && !IstLeer(r.KlassePlan[t]))
                gekoppelt << trim(r.KlassePlan[t]);
            r.KlassePlan[t].clear();
        }
    }
    LehrauftraegeSortierenPlan(l);
    KontoNeu(l);
    return gekoppelt;
}

// The row is looked up by the coupling class, not by the class being added. Hours stay the same,
// so no account renewal is needed.
Kopplung Koppeln(LehrerSatz& l, const QString& fach, const QString& koppelklasse, const QString& klasse)
{
    const int i = Planzeile(l, fach, koppelklasse);
    if (i == 0)
        return Kopplung::KeinAuftrag;
    LehrauftragSatz& r = l.Lehrauftrag[i];
    // Starts at 2 because slot 1 is the main class, by which Planzeile finds the row.
    for (int j = 2; j <= 6; ++j) {
        if (IstLeer(r.KlassePlan[j])) {
            r.KlassePlan[j] = klasse;
            return Kopplung::Gekoppelt;
        }
    }
    return Kopplung::Voll;
}

bool Entkoppeln(LehrerSatz& l, const QString& fach, const QString& koppelklasse, const QString& klasse)
{
    const int i = Planzeile(l, fach, koppelklasse);
    if (i == 0)
        return false;
    LehrauftragSatz& r = l.Lehrauftrag[i];
    for (int j = 1; j <= 6; ++j) {
        // Both sides go through Kurz4, so the two names are compared in the same form.
        if (Kurz4(r.KlassePlan[j]) == Kurz4(klasse)) {
            r.KlassePlan[j].clear();
            // PlanFuellen stops at the first blank class of a row; without closing the gap,
            // classes behind it would no longer reach the grid.
            KopplungNachruecken(l, int16_t(i));
            return true;
        }
    }
    return false;
}

// Compares whole entries after splitting at the commas, and removes just the first match. Taking
// the plain M out of "MA, *M,,M" gives "MA,*M": the starred entry stays, and blanks and empty
// entries disappear. That tidying also happens when nothing matched.
QString OhneEintrag(const QString& text, const QString& kurz, bool gekoppelt)
{
    const QString gesucht = (gekoppelt ? QStringLiteral("*") : QString()) + trim(kurz);
    QStringList eintraege = text.split(QLatin1Char(','));
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        if (trim(eintraege[i]) == gesucht) {
            eintraege.removeAt(i);
            break;
        }
    }
    for (QString& e : eintraege)
        e = trim(e);
    eintraege.removeAll(QString());
    return eintraege.join(QLatin1Char(','));
}

// The star is part of the entry compared: in "MA,*M" the teacher M is found with `gekoppelt` true
// and not found with it false.
bool HatEintrag(const QString& text, const QString& kurz, bool gekoppelt)
{
    const QString gesucht = (gekoppelt ? QStringLiteral("*") : QString()) + trim(kurz);
    const QStringList eintraege = text.split(QLatin1Char(','));
    return std::any_of(eintraege.begin(), eintraege.end(), [&](const QString& e) { return trim(e) == gesucht; });
}

namespace {

// Trimmed entries without the blank ones. A star stays on its entry, so "M" and "*M" count as
// different.
QStringList eintraege(const QString& text)
{
    QStringList liste;
    for (const QString& e : text.split(QLatin1Char(',')))
        if (!IstLeer(e))
            liste << trim(e);
    return liste;
}

// Takes copies in order to sort them: order doesn't matter, but repeats do, so "M,M" differs from
// "M".
bool gleicheEintraege(QStringList a, QStringList b)
{
    a.sort();
    b.sort();
    return a == b;
}

} // namespace

// Three-way merge by entries. With basis "L07,L08", gezeigt "L07,L09" and datei "L07,L08,L10", L08
// is dropped because the cell dropped it, L10 stays because it is new in the records, and L09 is
// appended: "L07,L10,L09".
QString ZelleZusammenfuehren(const QString& basis, const QString& gezeigt, const QString& datei)
{
    const QStringList b = eintraege(basis), g = eintraege(gezeigt), d = eintraege(datei);
    // Nothing was changed in the cell, so the records win, with their own spelling and spacing.
    if (gleicheEintraege(g, b))
        return datei;
    // The records haven't moved since the last read, so the cell text stands as typed.
    if (gleicheEintraege(d, b))
        return gezeigt;
    QStringList neu;
    // An entry of the records missing from the cell is dropped only if `basis` had it; otherwise
    // the cell never saw it.
    for (const QString& e : d)
        if (g.contains(e) || !b.contains(e))
            neu << e;
    // The second test keeps a teacher who was added on both sides from appearing twice.
    for (const QString& e : g)
        if (!b.contains(e) && !neu.contains(e))
            neu << e;
    // When the merge ends with the entries of the records, their text is returned unchanged
    // instead of a rejoined one.
    return gleicheEintraege(neu, d) ? datei : neu.join(QLatin1Char(','));
}

// One step through the cycle 0, red, blue, green, magenta, cyan and back to 0, where 0 means no
// coupling colour. A number outside the cycle also gives 0.
uint32_t FarbeNeu(uint32_t farbe)
{
    switch (farbe) {
    case 0:
        return Rot;
    case Rot:
        return Blau;
    case Blau:
        return Gruen;
    case Gruen:
        return Magenta;
    case Magenta:
        return Cyan;
    default:
        return 0;
    }
}

// Red sits in the lowest byte, unlike the usual RGB order: 0xFF0000 is split into red 0, green 0,
// blue 255.
QColor Farbe(uint32_t nummer)
{
    return QColor(int(nummer & 0xFF), int((nummer >> 8) & 0xFF), int((nummer >> 16) & 0xFF));
}

// Inverse of Farbe. Alpha is dropped, and black gives 0, which koppelfarbe takes as "no colour
// yet".
uint32_t Farbnummer(const QColor& farbe)
{
    return uint32_t(farbe.red()) | uint32_t(farbe.green()) << 8 | uint32_t(farbe.blue()) << 16;
}

std::optional<uint32_t> FarbeAusAntwort(const QString& antwort)
{
    // Each name is padded to seven characters, matching the padding of the answer below. Changing
    // a name or the width means changing both places.
    static const QString namen = QStringLiteral("rot    ;blau   ;grün   ;magenta;cyan   ");
    // Cut or filled to seven characters, so "rot" becomes "rot" plus four blanks and is found,
    // while "ro" or an empty answer is not. The comparison is case-sensitive.
    const QString wert = antwort.left(7).leftJustified(7, QLatin1Char(' '));
    if (!namen.contains(wert))
        return std::nullopt;
    const QString name = trim(wert);
    if (name == QStringLiteral("rot"))
        return Rot;
    if (name == QStringLiteral("blau"))
        return Blau;
    if (name == QStringLiteral("grün"))
        return Gruen;
    if (name == QStringLiteral("magenta"))
        return Magenta;
    if (name == QStringLiteral("cyan"))
        return Cyan;
    return 0u;
}

namespace {

float wert(const QString& gespeichert)
{
    return float(ZahlLesen(gespeichert));
}

// The open hours as the teaching-load form shows them: in full, not cut to their 4-character field.
float offen(const LehrerSatz& l)
{
    const DeputatSatz& d = l.Deputat;
    return Planungsregeln::OffeneStunden(wert(d.BezahltStd), wert(d.MehrarbeitStd), wert(d.ErmaessigungStd),
                                         wert(d.AndereSchulenStd), wert(d.AusgleichAlt), wert(d.VerplantStd));
}

// An account value as the form shows it ("-13,5").
QString Kontotext(double wert)
{
    return ZahlDeutsch(wert, 1);
}

} // namespace

// Teachers with a blank code are skipped here and don't end the list. Modes other than 2 and 5
// give an empty list.
QStringList Lehrerliste(int modus, const std::vector<LehrerSatz>& lehrer, int16_t schulart, const QString& fach)
{
    QStringList zeilen;
    const QChar tab = QLatin1Char('\t');
    for (const LehrerSatz& l : lehrer) {
        if (IstLeer(l.Kurz) || SchulartNummer(l.Schulart) != schulart)
            continue;
        const float stunden = offen(l);
        // Exactly 0 as the form's colour tells it.
        if (modus == 2 && ZahlLesen(ZahlFormat(stunden)) == 0)
            continue;
        if (modus == 5 && !FachInListe(fach, l.Lehrbefaehigung))
            continue;
        if (modus != 2 && modus != 5)
            continue;
        zeilen << l.Kurz + tab + Kontotext(stunden) + tab + trim(l.Lehrbefaehigung);
    }
    return zeilen;
}

QStringList Auftragsliste(const LehrerSatz& l)
{
    using Planregeln::Auffuellen;
    const QChar tab = QLatin1Char('\t');
    QStringList zeilen{l.Anrede + trim(l.Name) + QLatin1Char('(') + trim(l.Lehrbefaehigung) + QLatin1Char(')')};
    double verplant = 0;
    // Lines end at the first blank subject, whereas the sum further down takes in all rows of the
    // record.
    for (int k = 1; k <= 20 && !IstLeer(l.Lehrauftrag[k].FachPlan); ++k) {
        const LehrauftragSatz& r = l.Lehrauftrag[k];
        QString zeile = Auffuellen(r.FachPlan) + tab + StundenfeldAnzeige(Auffuellen(r.StdPlan)) + tab;
        for (const QString& klasse : r.KlassePlan)
            zeile += Auffuellen(klasse);
        zeilen << zeile;
    }
    for (const LehrauftragSatz& r : l.Lehrauftrag)
        verplant += float(ZahlLesen(r.StdPlan));
    const DeputatSatz& d = l.Deputat;
    // Paid and extra hours less other schools, old balance and reductions: 25 + 1 - (2 + 0.5 +
    // 3.5) gives 20.
    const double zu = double(wert(d.BezahltStd)) + wert(d.MehrarbeitStd) -
                      (double(wert(d.AndereSchulenStd)) + wert(d.AusgleichAlt) + wert(d.ErmaessigungStd));
    // The planned line is summed from the rows, but the open line uses the stored VerplantStd, so
    // it follows a row change only once KontoNeu has run.
    zeilen << QStringLiteral("zu unterrichten: ") + tab + Kontotext(zu)
           << QStringLiteral("verplante Stunden: ") + tab + Kontotext(verplant)
           << QStringLiteral("offene Stunden: ") + tab + Kontotext(offen(l));
    return zeilen;
}

QString Vorjahresklasse(const QString& klasse)
{
    const QString g = ZahlAusText(klasse);
    if (g == QStringLiteral("0") || g == QStringLiteral("1") || g == QStringLiteral("5") || g == QStringLiteral("7"))
        return QStringLiteral("0");
    QString name = klasse;
    // QString::replace exchanges all occurrences of the number, so "8a/8b" becomes "7a/7b".
    return name.replace(g, QString::number(g.toInt() - 1));
}

namespace {

using Lehrauftragsraster::Raster;
using Rasterzeile = Lehrauftragsraster::Zeile;

// The coupling colour of a coupled entry placed into the empty cell of row r, column m: that of
// the main cell when it has one, else the first colour of the cycle that no plain cell of the
// grade shows in that column; the main cell takes it too. No main cell in the grid: no colour.
void koppelfarbe(Raster& raster, const std::vector<int>& zeileVon, int r, int m, const QString& koppelklasse)
{
    const int klassen = raster.klassen();
    int e = 0;
    // Class rows count from 1, so 0 can stand for "main class not in the grid".
    for (int t = 1; t <= klassen && e == 0; ++t)
        if (trim(raster.zeilen[size_t(zeileVon[size_t(t)])].klasse) == trim(koppelklasse))
            e = t;
    if (e == 0)
        return;
    Lehrauftragsraster::Zelle& haupt = raster.zelle(raster.index(e, m));
    Lehrauftragsraster::Zelle& zelle = raster.zelle(raster.index(r, m));
    // An existing colour of the main cell is reused so that all cells of one coupling match.
    if (Farbnummer(haupt.schrift) != 0) {
        zelle.schrift = haupt.schrift;
        return;
    }
    // The grade is that of the coupled cell's class, not of the main class.
    const int stufe = grade(raster.zeilen[size_t(zeileVon[size_t(r)])].klasse);
    uint32_t kandidat = FarbeNeu(0);
    for (int t = 1; t <= klassen; ++t) {
        if (grade(raster.zeilen[size_t(zeileVon[size_t(t)])].klasse) != stufe || t == e)
            continue;
        const auto& z = raster.zelle(raster.index(t, m));
        // Starred cells are passed over, among them the cell just filled, whose text the caller
        // has already set. If plain cells show red and then blue going down the rows, the
        // candidate moves from red over blue to green.
        if (!z.text.contains(QLatin1Char('*')) && Farbnummer(z.schrift) == kandidat)
            kandidat = FarbeNeu(kandidat);
    }
    zelle.schrift = Farbe(kandidat);
    haupt.schrift = Farbe(kandidat);
}

} // namespace

// For each planned row, visits the class rows and looks for the class among the row's six slots;
// the slot found decides between a plain and a starred entry. Subject number and hour table then
// give the column.
std::vector<Planeintrag> PlanFuellen(Raster& raster, const std::vector<LehrerSatz>& lehrer,
                                     const Lehrauftragsraster::Tafelabfrage& tafel, const Fachnummer& fachNummer,
                                     Fortschritt* fortschritt)
{
    Verlauf verlauf(fortschritt, int(lehrer.size()) + 1);
    std::vector<Planeintrag> eintraege;
    const int klassen = raster.klassen();
    const int spalten = raster.spalten;
    // Class row r -> its entry in raster.zeilen.
    std::vector<int> zeileVon(size_t(klassen) + 1, 0);
    for (size_t z = 0; z < raster.zeilen.size(); ++z) {
        const Rasterzeile& zeile = raster.zeilen[z];
        // Headings also stand in raster.zeilen, so a class row number can't be used as an index
        // there directly.
        if (!zeile.ueberschrift && zeile.klassenzeile >= 1 && zeile.klassenzeile <= klassen)
            zeileVon[size_t(zeile.klassenzeile)] = int(z);
    }
    std::vector<QString> klasse(size_t(klassen) + 1);
    for (int r = 1; r <= klassen; ++r)
        klasse[size_t(r)] = trim(raster.zeilen[size_t(zeileVon[size_t(r)])].klasse);
    int j = 0;
    for (const LehrerSatz& l : lehrer) {
        verlauf.wert(++j);
        // Ends the whole fill: teachers behind the first blank code aren't placed.
        if (IstLeer(l.Kurz))
            break;
        const QString kurz = trim(l.Kurz);
        for (int i = 1; i <= 20; ++i) {
            const LehrauftragSatz& a = l.Lehrauftrag[i];
            if (IstLeer(a.FachPlan))
                break;
            for (int r = 1; r <= klassen; ++r) {
                const Rasterzeile& zeile = raster.zeilen[size_t(zeileVon[size_t(r)])];
                int k = 1;
                while (k <= 6) {
                    if (IstLeer(a.KlassePlan[k]))
                        break;
                    if (trim(a.KlassePlan[k]) != klasse[size_t(r)]) {
                        ++k;
                        continue;
                    }
                    const int16_t schulart = int16_t(ZahlLesen(zeile.schulart));
                    // The subject number depends on the school type of the class row, so it is
                    // looked up anew for each match. Below 1 the column loop doesn't run and
                    // nothing is written.
                    const int s = fachNummer(schulart, trim(a.FachPlan));
                    // The hour table is that of the main class's grade, for coupled classes too.
                    const auto werte = tafel(schulart, grade(a.KlassePlan[1]));
                    bool naechsteZeile = false;
                    for (int m = 1; s >= 1 && m <= spalten; ++m) {
                        // Columns count from 1 and `werte` from 0, hence m - 1. A column without
                        // hours takes no teacher.
                        if (werte[size_t(m - 1)].fach() != s || werte[size_t(m - 1)].stunden == 0)
                            continue;
                        const int v = raster.index(r, m);
                        Lehrauftragsraster::Zelle& zelle = raster.zelle(v);
                        // An empty cell takes the entry and ends the search for this class row. A
                        // coupled entry is also recorded as field 1 with its main class, and its
                        // text is set before the colour is chosen.
                        if (IstLeer(zelle.text)) {
                            if (k == 1) {
                                zelle.text = Kurz4(l.Kurz);
                            } else {
                                zelle.text = QStringLiteral("*") + Kurz4(l.Kurz);
                                eintraege.push_back({v, 1, Kurz4(a.KlassePlan[1])});
                                koppelfarbe(raster, zeileVon, r, m, a.KlassePlan[1]);
                            }
                            zelle.farbe = Lehrauftragsraster::Weiss;
                            naechsteZeile = true;
                            break;
                        }
                        // werte[m] is the column after m. With two columns of one subject, the
                        // first teacher gets the first, the second teacher the second, and a third
                        // finds both taken and is appended in the last one, as "L02,L03".
                        if (m < spalten && werte[size_t(m)].fach() == s)
                            continue;
                        zelle.text = trim(zelle.text) + (k == 1 ? QStringLiteral(",") : QStringLiteral(",*")) + kurz;
                        // A coupled teacher appended behind another is recorded as field 3, not 1.
                        // No coupling colour is set in this case.
                        if (k > 1)
                            eintraege.push_back({v, 3, Kurz4(a.KlassePlan[1])});
                        zelle.farbe = Lehrauftragsraster::Weiss;
                        break;
                    }
                    if (naechsteZeile)
                        break;
                    ++k;
                }
            }
        }
    }
    return eintraege;
}

} // namespace Planauftraege
