/*
 * Builds a synthetic school year from running numbers, so the same class and teacher counts give
 * the same records each time. The constructor fills the record lists in memory, writes each list
 * through its opener and the `schreiben` template, closes the files and then passes the class and
 * teacher lists through the record codec. The abbreviation helpers link the lists: a lesson names
 * its teacher, subject and room by the same numbering that names their own records. The year's
 * environment is a member and so exists before the constructor body opens its first file.
 */
#include "bench/Vollesjahr.h"

#include "core/Jahresdateien.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"

namespace {

// Pads with blanks or cuts to exactly n characters, since the record fields have fixed widths:
// "5a" with n = 4 becomes "5a" and two blanks.
QString breit(const QString& text, int n)
{
    return text.leftJustified(n, QLatin1Char(' '), true);
}

// Counts from 1: class 9 gives 5 + 8 / 8 = 6 and letter a, so "6a"; class 46 gives "10f".
QString klassenKurz(int nr)
{
    // 5a to 10h, levels of eight parallel classes.
    return QString::number(5 + (nr - 1) / 8) + QChar(QLatin1Char('a').unicode() + (nr - 1) % 8);
}

// Three digits with leading zeros fill the four-character field exactly: 7 becomes "R007".
QString raumKurz(int nr)
{
    return QStringLiteral("R%1").arg(nr, 3, 10, QLatin1Char('0'));
}

// Every record of a file written through its file number, then the file closed.
template <class S> void schreiben(int16_t nr, const std::vector<S>& saetze)
{
    // Record numbers start at 1 while the vector starts at 0, hence i + 1.
    for (size_t i = 0; i < saetze.size(); ++i)
        SatzSchreiben(nr, int(i + 1), saetze[i]);
    DateiSchliessen(nr);
}

} // namespace

// Returned without padding, as "L05"; the record fields get it through `breit`.
QString Vollesjahr::lehrerKurz(int nr)
{
    return QStringLiteral("L%1").arg(nr, 2, 10, QLatin1Char('0'));
}

QString Vollesjahr::fachKurz(int nr)
{
    return QStringLiteral("F%1").arg(nr, 2, 10, QLatin1Char('0'));
}

Vollesjahr::Vollesjahr(int klassenZahl_, int lehrerZahl_) : klassenZahl(klassenZahl_), lehrerZahl(lehrerZahl_)
{
    // The profile is shared program state. ProfilZahl has to be set before the plan cells are
    // sized further down: 46 classes x 30 columns make 1380 cells.
    Profil.Schulart = QStringLiteral("1");
    Profil.MehrereSchularten = QStringLiteral("J");
    ProfilZahl = 30;

    // Classes: every fifth slot is coupled across the four classes of a block (5a to 5d, 5e to 5h
    // ...), as schools couple religion, sport and electives. The other slots hold 30 assignments of
    // the class alone; the lesson of entry e (slot and group counted through) belongs to assignment
    // e mod 30, so that an assignment's lessons fall into different slots and groups.
    klassen.assign(Klassensaetze, Satzcodec::leer<KlasseSatz>());
    for (int k = 1; k <= Klassensaetze; ++k) {
        KlasseSatz& s = klassen[size_t(k - 1)];
        // The reset comes first, so that nothing it does can overwrite the fields set below.
        KlasseNeuesJahr(s, true);
        s.Reserve = QStringLiteral("      ");
        const bool ag = k > Klassen;
        if (!ag && k > klassenZahl)
            continue; // a row the cut-down year leaves blank
        // Records 47 and 48 are the working groups; they are written with their lessons even when
        // the year is cut down.
        s.Kurz = breit(ag ? (k == 47 ? QStringLiteral("AGKl") : QStringLiteral("AgK2")) : klassenKurz(k), 4);
        s.Schulart = breit(QString::number(1 + (k - 1) % 4), 2);
        if (!ag) {
            s.KlStufe = breit(ZahlAusText(klassenKurz(k)), 2);
            s.KlLehrer = breit(lehrerKurz(k), 4);
            // The deputy is the teacher 20 numbers on, or blank if the staff ends before that. The
            // teacher loop below mirrors this with n - 20, so both sides of the link must change
            // together.
            s.Vertreter = breit(k + 20 <= lehrerZahl ? lehrerKurz(k + 20) : QString(), 4);
            s.KlRaum = breit(raumKurz(k), 4);
            s.Jungen = QStringLiteral("14");
            s.Maedchen = QStringLiteral("13");
            s.Schueler = QStringLiteral("27");
        }
        for (int t = 1; t <= 55; ++t)
            for (int g = 1; g <= 6; ++g) {
                StundeSatz& st = s.Stunde[t];
                if (!ag && t % 5 == 0) {
                    // A coupled slot: the four classes of a block share its six groups (religion,
                    // sport, electives), each group with the same subject, teacher and room in
                    // every class; a group's teacher changes with the slot's phase.
                    const int block = (k - 1) / 4, phase = (t / 5) % 3;
                    // The groups take the subjects F41 to F46, whatever the class.
                    st.Fach[g] = breit(fachKurz(Faecher - 10 + g), 4);
                    // Built from block, group and phase but not from k, which is what makes the
                    // four classes agree. Classes 5 to 8 in slot 5 have block 1 and phase 1, so
                    // group 1 gets 1 + (6 + 0 + 3) % 75 = 10, teacher L10.
                    st.Lehrer[g] = breit(lehrerKurz(1 + (block * 6 + (g - 1) + 3 * phase) % lehrerZahl), 4);
                    st.Raum[g] = breit(raumKurz(1 + (block * 6 + g) % Raeume), 4);
                    st.UG[g] = QStringLiteral("    ");
                    continue;
                }
                const int e = (t - 1) * 6 + (g - 1);
                // Five slots of six entries make 30, so the pattern repeats every five slots: slot
                // 2, group 3 is entry 8, and slot 7, group 3 is entry 38, both assignment 8.
                const int auftrag = e % 30;
                st.Fach[g] = breit(fachKurz(1 + (auftrag + k) % Faecher), 4);
                // Subject and teacher depend only on class and assignment, so they stay the same
                // in all lessons of an assignment. Class 1 with assignment 8 gets F10 and L40.
                st.Lehrer[g] = breit(lehrerKurz(1 + (k * 31 + auftrag) % lehrerZahl), 4);
                // The room also depends on slot and group, so it can change between lessons of one
                // assignment.
                st.Raum[g] = breit(raumKurz(1 + (k + t * 3 + g * 11) % Raeume), 4);
                // Assignments ending in 7 are marked "u", those ending in 8 "g"; the others stay
                // blank.
                const int m = auftrag % 10;
                st.UG[g] = breit(m == 7 ? QStringLiteral("u") : m == 8 ? QStringLiteral("g") : QString(), 4);
            }
    }

    lehrer.assign(size_t(lehrerZahl), Satzcodec::leer<LehrerSatz>());
    for (int n = 1; n <= lehrerZahl; ++n) {
        LehrerSatz& l = lehrer[size_t(n - 1)];
        LehrerNeuesJahr(l, true, QString::number(1 + (n - 1) % 4));
        l.Kurz = breit(lehrerKurz(n), 4);
        l.Name = QStringLiteral("Lehrkraft %1").arg(n);
        l.Vorname = QStringLiteral("Vorname");
        l.Anrede = QStringLiteral("Fr");
        l.Deputat.RegelStd = l.Deputat.BezahltStd = QStringLiteral("26.0");
        // The first klassenZahl teachers each lead the class of their own number, the counterpart
        // of KlLehrer above.
        l.Klassenlehrer = n <= klassenZahl ? breit(klassenKurz(n), 4) : QStringLiteral("    ");
        l.VertreterKlasse = n > 20 && n <= klassenZahl + 20 ? breit(klassenKurz(n - 20), 4) : QStringLiteral("    ");
        l.Bemerkungen = QStringLiteral("Bemerkung");
    }
    std::vector<AbwesenheitSatz> abwesenheiten(size_t(lehrerZahl), Satzcodec::leer<AbwesenheitSatz>());
    for (AbwesenheitSatz& a : abwesenheiten)
        for (int i = 1; i <= 5; ++i) {
            // Five absences of two days each that don't overlap: days 2 to 3, 4 to 5 and so on up
            // to 10 to 11.
            a.Beginn[i] = QStringLiteral("%1.10.2026").arg(i * 2, 2, 10, QLatin1Char('0'));
            a.Ende[i] = QStringLiteral("%1.10.2026").arg(i * 2 + 1, 2, 10, QLatin1Char('0'));
            a.Grund[i] = QStringLiteral("K");
            a.Erlaeuterung[i] = QStringLiteral("Fortbildung");
        }
    std::vector<RaumSatz> raeume(Raeume);
    for (int n = 1; n <= Raeume; ++n)
        raeume[size_t(n - 1)] = RaumSatz{breit(raumKurz(n), 4), breit(QStringLiteral("Raum %1").arg(n), 20)};
    std::vector<FachSatz> faecher(Faecher);
    for (int n = 1; n <= Faecher; ++n) {
        FachSatz& f = faecher[size_t(n - 1)];
        FachLeeren(f, true);
        f.Kurz = breit(fachKurz(n), 4);
        f.Name = breit(QStringLiteral("Fach %1").arg(n), 20);
        // Picks one character by n % 5: subject 1 gets '4', subject 4 gets '2', subject 5 the
        // blank.
        f.Faktor = QString(QLatin1Char(" 4512"[n % 5]));
        f.Kennung = n % 7 == 0 ? QStringLiteral("A") : QStringLiteral(" ");
    }
    std::vector<ZeitSatz> zeiten(11, ZeitNeu());
    std::vector<StundentafelSatz> tafel(11, Satzcodec::leer<StundentafelSatz>());
    for (StundentafelSatz& s : tafel)
        for (int i = 1; i <= 30; ++i) {
            s.FachNr[i] = float(i);
            s.Stunden[i] = 2.0f;
        }
    std::vector<LehrauftragsplanSatz> zellen(size_t(klassenZahl * ProfilZahl), Satzcodec::leer<LehrauftragsplanSatz>());
    // Teachers are dealt out in turn: with 75 of them, cell 74 holds L75 and cell 75 starts again
    // at L01.
    for (size_t i = 0; i < zellen.size(); ++i)
        zellen[i].Eintrag[1] = breit(lehrerKurz(1 + int(i) % lehrerZahl), 4);

    schreiben(KlassendateiOeffnen(0), klassen);
    schreiben(LehrerdateiOeffnen(0), lehrer);
    schreiben(LAWDateiOeffnen(0), abwesenheiten);
    // The same subject list goes into the files of all four school types.
    schreiben(RaumdateiOeffnen(0), raeume);
    for (int16_t code = 1; code <= 4; ++code)
        schreiben(FachdateiOeffnen(code, 0), faecher);
    schreiben(ZeitdateiOeffnen(), zeiten);
    schreiben(StundentafelOeffnen(1, 0), tafel);
    schreiben(DateiOeffnenFrei(PfadLAP, LehrauftragsplanSatz::Laenge), zellen);
    AlleDateienSchliessen();

    // As they read back.
    for (KlasseSatz& k : klassen)
        k = Satzcodec::ausBytes<KlasseSatz>(Satzcodec::inBytes(k));
    // The round trip gives the lists in memory the field widths and encoding of the stored bytes,
    // so they can be compared with what a reader gets.
    for (LehrerSatz& l : lehrer)
        l = Satzcodec::ausBytes<LehrerSatz>(Satzcodec::inBytes(l));

    dateien = {{PfadDAT, KlasseSatz::Laenge},
               {PfadLEH, LehrerSatz::Laenge},
               {PfadLAW, AbwesenheitSatz::Laenge},
               {PfadRAU, RaumSatz::Laenge},
               {PfadFRS, FachSatz::Laenge},
               {PfadFHS, FachSatz::Laenge},
               {PfadFFS, FachSatz::Laenge},
               {PfadFGS, FachSatz::Laenge},
               {PfadZEIT, ZeitSatz::Laenge},
               {PfadSTRS, StundentafelSatz::Laenge},
               {PfadLAP, LehrauftragsplanSatz::Laenge}};
}
