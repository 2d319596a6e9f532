/*
 * Carries out changes to teaching assignments from the planning grid: it alters the teacher, class
 * and plan records and shows the result in the cells. Each change runs in gestapelt, which opens a
 * batch of records or joins the one already open, and the outermost call puts the changed files in
 * place together. Gemeinsam adds the way back for the grid when a change fails. PlanFuellen fills
 * the grid from the teacher records, and Folgen later compares the teacher file with the
 * remembered state and merges in what has changed. VorjahrUebernehmen builds on the same save and
 * delete steps to take over a class row from last year.
 */
#include "planning/Lehrauftragsarbeit.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Jahresdateien.h"
#include "core/Laufzeitfehler.h"
#include "core/Lehrauftragsplan.h"
#include "core/Programm.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "planning/Lehrauftragszellen.h"
#include "planning/Planauftraege.h"
#include "planning/Stdtafeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/frmListen.h"
#include "timetable/Planregeln.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>

#include <QFileInfo>
#include <map>
#include <optional>

namespace {

const QString Cr = QStringLiteral("\r");

void Hinweis(const QString& text)
{
    MsgBox(text, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}

// Number of a subject within the subject file of a school type. It is 0 when that file cannot be
// opened, and callers take anything below 1 as not found.
int fachNummer(int16_t schulart, const QString& kurz)
{
    const int16_t datei = FachdateiOeffnen(schulart, 0);
    if (datei == 0)
        return 0;
    const int16_t n = FachSuchen(kurz, datei);
    DateiSchliessen(datei);
    return n;
}

// A cell's class row, its class and school type, and the subject and hours of its column.
struct Zellkontext
{
    // Row and column count from 1; the row counts class rows only, without the headings between
    // them.
    int zeile = 0, spalte = 0;
    QString klasse; // 4 characters, as the grid shows it
    int16_t schulart = 0;
    QString fach; // trimmed; empty when the column names no subject
    float stunden = 0;
};

// Works out everything from the cell number and the tables, so it can be called for any cell of
// the grid. A Laufzeitfehler from Stdtafeln is not caught here and ends the change that asked.
Zellkontext kontext(frmLehrauftraege& f, int k)
{
    const auto& raster = f.raster();
    Zellkontext z;
    // Cells are numbered row by row from 1: with 10 columns, cell 23 gives column 22 % 10 + 1 = 3
    // and row 22 / 10 + 1 = 3.
    z.spalte = (k - 1) % raster.spalten + 1;
    z.zeile = (k - 1) / raster.spalten + 1;
    for (const auto& zeile : raster.zeilen) {
        if (!zeile.ueberschrift && zeile.klassenzeile == z.zeile) {
            z.klasse = zeile.klasse;
            z.schulart = int16_t(ZahlLesen(zeile.schulart));
        }
    }
    // The hour table depends on the school type and on the number contained in the class code. Its
    // columns count from 0, the grid's from 1.
    const auto werte = Planungsregeln::Stdtafeln(z.schulart, int(ZahlLesen(ZahlAusText(z.klasse))));
    const int nr = werte[size_t(z.spalte - 1)].fach();
    z.stunden = werte[size_t(z.spalte - 1)].stunden;
    // The subject stays empty when the number is out of range or the file does not open;
    // LehrAuftragSpeichern then stores nothing.
    if (nr >= 1 && nr <= FachSatz::Anzahl) {
        if (const int16_t datei = FachdateiOeffnen(z.schulart, 0)) {
            z.fach = SatzLesen<FachSatz>(datei, nr).Kurz.trimmed();
            DateiSchliessen(datei);
        }
    }
    return z;
}

// Class row of a class code among the rows of the grid, 0 when it has none.
int zeileVon(frmLehrauftraege& f, const QString& klasse)
{
    // The test for a blank code matters because a blank answer from a dialog would otherwise match
    // a row whose class is blank.
    for (const auto& zeile : f.raster().zeilen)
        if (!zeile.ueberschrift && zeile.klasse.trimmed() == klasse.trimmed() && !klasse.trimmed().isEmpty())
            return zeile.klassenzeile;
    return 0;
}

// The cell without the teacher's entry; a blank cell is open again.
void eintragEntfernen(frmLehrauftraege& f, int k, const QString& kurz, bool gekoppelt)
{
    const QString text = Planauftraege::OhneEintrag(f.tbLehr(k)->text(), kurz, gekoppelt);
    if (IstLeer(text)) {
        f.zelleSetzen(k, text, Lehrauftragsraster::Lachs);
        f.schriftSetzen(k, Qt::black);
    } else {
        // Other teachers remain in the cell, so its colour stays as it is.
        f.zelleSetzen(k, text, f.raster().zelle(k).farbe);
    }
}

// Takes back the coupled entry already standing in the cell and marks the field for a new try.
// Callers come here before they hand a record to the batch, so there is nothing to undo in it.
void koppelnGescheitert(frmLehrauftraege& f, int k, const QString& kurz, const QString& grund)
{
    eintragEntfernen(f, k, kurz, true);
    TextMarkieren(f.tbLehr(k));
    Hinweis(QStringLiteral("Die Kopplung konnte nicht gespeichert werden!") + Cr + grund);
}

// The raw bytes serve as the state that Folgen compares; a missing file counts as empty.
QByteArray lehrerdateiLesen()
{
    const QString pfad = DateinameAufloesen(PfadLEH);
    return QFileInfo::exists(pfad) ? DateiGanzLesen(pfad) : QByteArray();
}

// Each hour table and subject read once for a whole fill; a table that cannot be read (the
// window named it at opening) has no columns to fill.
struct Fuellquellen
{
    std::map<std::pair<int16_t, int>, Planungsregeln::StdtafelWerte> tafeln;
    FaecherJeSchulart faecher;

    // The returned function holds a pointer to this object, so the object must outlive the fill
    // that uses it.
    Lehrauftragsraster::Tafelabfrage tafel()
    {
        return [this](int16_t schulart, int stufe) {
            const auto schluessel = std::make_pair(schulart, stufe);
            auto it = tafeln.find(schluessel);
            if (it == tafeln.end()) {
                // An unreadable table is kept as an empty one too, so it is not tried again for
                // every cell.
                Planungsregeln::StdtafelWerte werte{};
                try {
                    werte = Planungsregeln::Stdtafeln(schulart, stufe);
                } catch (const Laufzeitfehler&) {
                }
                it = tafeln.emplace(schluessel, werte).first;
            }
            return it->second;
        };
    }
    // Gives 0 when the school type has no subject records, the same answer as for an unknown
    // subject.
    Planauftraege::Fachnummer fach()
    {
        return [this](int16_t schulart, const QString& kurz) -> int {
            const std::vector<FachSatz>& saetze = faecher(schulart);
            return saetze.empty() ? 0 : FachSuchen(kurz, saetze);
        };
    }
};

// Built from Cr, so it must stay below it: constants of one file are initialised in the order they
// are written.
const QString MeldungA = QStringLiteral("Entweder war die Koppelklasse gleich der gewählten Klasse,") + Cr +
                         QStringLiteral("oder die Koppelklasse wurde falsch eingegeben!");
const QString MeldungB = QStringLiteral("Der eingegebene Lehrer ist nicht gleich dem Lehrer der Kopplungsklasse!");

} // namespace

// The teacher, class and plan records of one change, each file read whole at its first use and
// changed in memory; the files changed are put in place together (DateienErsetzen), so that a
// refused or incomplete write leaves all of them as they were.
class Eintragsstapel
{
public:
    // Reading gives a copy. A changed record counts only once it is handed back with the
    // two-argument form, which is how a refused change is dropped without any undoing.
    LehrerSatz lehrer(int16_t nr) { return lehrer_.lesen(nr); }
    void lehrer(int16_t nr, const LehrerSatz& l) { lehrer_.schreiben(nr, l); }
    LehrauftragsplanSatz plan(int zelle) { return plan_.lesen(zelle); }
    void plan(int zelle, const LehrauftragsplanSatz& s) { plan_.schreiben(zelle, s); }
    KlasseSatz klasse(int nr) { return klassen_.lesen(nr); }
    void klasse(int nr, const KlasseSatz& k) { klassen_.schreiben(nr, k); }
    // The reference shows the live records, including those written later in the same batch. Do
    // not hold on to a single element across a write, since the list may grow and move.
    const std::vector<LehrerSatz>& alleLehrer() { return lehrer_.alle(); }
    const std::vector<KlasseSatz>& alleKlassen() { return klassen_.alle(); }

    // Collects only files with a real change; when there are none, nothing is written at all.
    void ersetzen()
    {
        QList<QPair<QString, QByteArray>> dateien;
        lehrer_.dazu(dateien);
        klassen_.dazu(dateien);
        plan_.dazu(dateien);
        if (!dateien.isEmpty())
            DateienErsetzen(dateien);
    }

private:
    template <class S> struct Datei
    {
        // A reference to the shared path, which is therefore resolved when the file is first
        // needed.
        const QString& pfad;
        // Empty optional means not read yet, an empty list means read and without records.
        std::optional<std::vector<S>> saetze;
        bool geaendert = false;

        std::vector<S>& alle()
        {
            if (!saetze) {
                // A missing file reads as blank records, as with the record-file layer; a cut-off
                // last record is read as far as it goes.
                const QString ziel = DateinameAufloesen(pfad);
                // Rounded up to whole records: 250 bytes at a record length of 100 give (250 + 99)
                // / 100 = 3, the last one cut off.
                const qint64 groesse = QFileInfo::exists(ziel) ? QFileInfo(ziel).size() : 0;
                saetze =
                    groesse > 0 ? SaetzeLesen<S>(ziel, int((groesse + S::Laenge - 1) / S::Laenge)) : std::vector<S>{};
            }
            return *saetze;
        }
        S lesen(int nr)
        {
            // Record numbers start at 1. A number outside the list reads as a blank record and
            // does not lengthen the file.
            const auto& a = alle();
            return nr >= 1 && size_t(nr) <= a.size() ? a[size_t(nr - 1)] : Satzcodec::leer<S>();
        }
        void schreiben(int nr, const S& satz)
        {
            // Unlike reading, writing below record 1 is an error, as there is no place to put the
            // record.
            if (nr < 1)
                throw Laufzeitfehler(63, QStringLiteral("Falsche Datensatznummer"));
            auto& a = alle();
            // A record written as it stands changes nothing: a read-only year is not written to.
            if (size_t(nr) <= a.size() && Satzcodec::inBytes(a[size_t(nr - 1)]) == Satzcodec::inBytes(satz))
                return;
            // Any gap is filled with blank records: writing record 5 to a list of 3 makes record 4
            // blank.
            if (a.size() < size_t(nr))
                a.resize(size_t(nr), Satzcodec::leer<S>());
            a[size_t(nr - 1)] = satz;
            geaendert = true;
        }
        void dazu(QList<QPair<QString, QByteArray>>& dateien) const
        {
            // A set flag implies that the records were read, because schreiben loads them before
            // it sets it.
            if (geaendert)
                dateien.append(MitSaetzen(pfad, *saetze));
        }
    };

    Datei<LehrerSatz> lehrer_{PfadLEH, std::nullopt};
    Datei<KlasseSatz> klassen_{PfadDAT, std::nullopt};
    Datei<LehrauftragsplanSatz> plan_{PfadLAP, std::nullopt};
};

// Asks until FarbeAusAntwort recognises the answer, so callers can rely on getting a colour.
uint32_t Farben()
{
    for (;;) {
        const QString antwort = Dialoge().eingabe(QStringLiteral("Bitte geben Sie eine Farbe ein:") + Cr +
                                                      QStringLiteral("('rot', 'blau', 'grün', 'magenta' oder 'cyan')"),
                                                  QStringLiteral("Farbauswahl..."), QStringLiteral("rot"));
        if (const auto farbe = Planauftraege::FarbeAusAntwort(antwort))
            return *farbe;
    }
}

// The joint of all changes here. An inner call works on the batch already open and writes nothing
// itself, so several steps become one change; only the outermost call writes the files.
void Lehrauftragsarbeit::gestapelt(const std::function<void(Eintragsstapel&)>& schritte)
{
    if (stapel_) {
        schritte(*stapel_);
        return;
    }
    Eintragsstapel stapel;
    // The batch lives on this stack frame, so the pointer to it must be cleared on every way out,
    // failure included.
    stapel_ = &stapel;
    try {
        schritte(stapel);
    } catch (...) {
        stapel_ = nullptr;
        throw;
    }
    // Cleared before the files are replaced: if that throws, no pointer to the dead batch is left
    // behind.
    stapel_ = nullptr;
    stapel.ersetzen();
    // The state just written is remembered so that Folgen does not take the program's own change
    // for one from outside.
    lehrerStandMerken(lehrerdateiLesen());
}

// Like gestapelt, but with the cells restored on failure. The steps may call the other methods
// freely, since those join the open batch.
void Lehrauftragsarbeit::Gemeinsam(frmLehrauftraege& f, const std::function<void()>& schritte)
{
    // The cells as they were: shown again when the change is not stored.
    const Lehrauftragsraster::Raster vorher = f.raster();
    try {
        gestapelt([&](Eintragsstapel&) { schritte(); });
    } catch (...) {
        // Only cells that differ are set again, and the error then goes on to the caller.
        const auto& jetzt = f.raster();
        for (int i = 1; i <= int(vorher.zellen.size()); ++i) {
            const auto& a = vorher.zelle(i);
            const auto& b = jetzt.zelle(i);
            if (a.text != b.text || a.farbe != b.farbe || a.schrift != b.schrift)
                f.zelleSetzen(i, a);
        }
        throw;
    }
}

// Changes the plan record alone, not the cell shown. Field 1 holds either the marker for no
// teaching or four blanks.
void Lehrauftragsarbeit::MarkeSchreiben(frmLehrauftraege&, int zelle, bool kein)
{
    gestapelt([&](Eintragsstapel& st) {
        LehrauftragsplanSatz s = st.plan(zelle);
        s.Eintrag[1] = kein ? Lehrauftragsplan::KeinUnterricht : QStringLiteral("    ");
        st.plan(zelle, s);
    });
}

// Expects the teacher's code to stand in the cell already: success turns the cell white, refusal
// takes the entry out again. Teacher numbers below 1 mean an unknown teacher and are ignored.
void Lehrauftragsarbeit::LehrAuftragSpeichern(frmLehrauftraege& f, int16_t p, int k)
{
    gestapelt([&](Eintragsstapel& st) {
        if (p < 1)
            return;
        LehrerSatz l = st.lehrer(p);
        const Zellkontext z = kontext(f, k);
        if (z.fach.isEmpty())
            return;
        const QString kurz = l.Kurz.trimmed();
        // Speichern works on the copy of the teacher record. It is handed to the batch only when
        // the assignment was stored, so a duplicate or a full list leaves the record untouched.
        switch (Planauftraege::Speichern(l, z.fach, z.stunden, z.klasse)) {
        case Planauftraege::Speicherung::Gespeichert:
            st.lehrer(p, l);
            f.zelleSetzen(k, f.tbLehr(k)->text(), Lehrauftragsraster::Weiss);
            return;
        case Planauftraege::Speicherung::Doppelt:
            eintragEntfernen(f, k, kurz, false);
            Hinweis(QStringLiteral("Lehrauftrag bei ") + kurz + QStringLiteral(" schon vorhanden!") + Cr +
                    QStringLiteral("Unterrichtet ein Lehrer beide Gruppen einer Klasse") + Cr +
                    QStringLiteral("verdoppeln Sie einfach die Stundenzahl!"));
            return;
        case Planauftraege::Speicherung::Voll:
            eintragEntfernen(f, k, kurz, false);
            MsgBox(QStringLiteral("Es können maximal 20 Lehraufträge für ") + kurz +
                       QStringLiteral(" gespeicher werden!"),
                   Knoepfe::Ok, Symbol::Information, ProgrammTitel());
            return;
        }
    });
}

// Removes the teacher's assignment for this cell's subject and class, then clears the entry in the
// cells of the classes that Loeschen names.
void Lehrauftragsarbeit::LehrAuftragLoeschen(frmLehrauftraege& f, int16_t p, int k)
{
    gestapelt([&](Eintragsstapel& st) {
        if (p < 1)
            return;
        LehrerSatz l = st.lehrer(p);
        const Zellkontext z = kontext(f, k);
        const QString kurz = l.Kurz.trimmed();
        const int spalten = f.raster().spalten;
        for (const QString& klasse : Planauftraege::Loeschen(l, z.fach, z.klasse)) {
            // Only classes with a row of the grid have a cell to clear.
            const int r2 = zeileVon(f, klasse);
            if (r2 < 1)
                continue;
            // Same column, other row: with 10 columns, from cell 23 in row 3 to a class in row 5
            // is 23 - (3 - 5) * 10 = 43.
            const int k2 = k - (z.zeile - r2) * spalten;
            LehrauftragsplanSatz s = st.plan(k2);
            // A cell that begins with the starred code has this teacher as its first entry, whose
            // coupling class is in field 1. The second entry's class then moves up from field 3.
            // Otherwise field 3 is cleared if it names this class.
            if (f.tbLehr(k2)->text().trimmed().startsWith(QStringLiteral("*") + kurz)) {
                s.Eintrag[1] = s.Eintrag[3];
                s.Eintrag[3].clear();
            } else if (s.Eintrag[3].trimmed() == z.klasse.trimmed()) {
                s.Eintrag[3].clear();
            }
            st.plan(k2, s);
            // Last, because the choice above reads the cell's text, which this changes.
            eintragEntfernen(f, k2, kurz, true);
        }
        st.lehrer(p, l);
    });
}

// Couples the entry in cell k to the teacher's assignment in another class, which is asked for
// here. The parameter e is the plan field that takes that class, 1 for the first entry of the cell
// and 3 for the second.
void Lehrauftragsarbeit::KoppelKlasseSpeichern(frmLehrauftraege& f, int16_t p, int k, int e)
{
    gestapelt([&](Eintragsstapel& st) {
        if (p < 1)
            return;
        LehrerSatz l = st.lehrer(p);
        const QString kurz = l.Kurz.trimmed();
        // The dialog runs inside the open batch, so Folgen leaves the grid alone while it waits
        // for an answer.
        const QString antwort = Dialoge().eingabe(QStringLiteral("Mit welcher Klasse soll Lehrer ") + kurz +
                                                      QStringLiteral(" gekoppelt werden:"),
                                                  QStringLiteral("Und nun..."), QString());
        const Zellkontext z = kontext(f, k);
        const int n = zeileVon(f, antwort);
        if (n < 1 || antwort.trimmed() == z.klasse.trimmed()) {
            koppelnGescheitert(f, k, kurz, MeldungA);
            return;
        }
        // The cell of the answered class in the same column. It must hold the teacher's own,
        // uncoupled entry, or there is nothing to couple to.
        const int m = k - (z.zeile - n) * f.raster().spalten;
        if (!Planauftraege::HatEintrag(f.tbLehr(m)->text(), kurz, false)) {
            koppelnGescheitert(f, k, kurz, MeldungB);
            return;
        }
        // From here the teacher's record decides; it too must know the assignment and have room
        // for one more class.
        switch (Planauftraege::Koppeln(l, z.fach, antwort, z.klasse)) {
        case Planauftraege::Kopplung::KeinAuftrag:
            koppelnGescheitert(f, k, kurz, MeldungB);
            return;
        case Planauftraege::Kopplung::Voll:
            koppelnGescheitert(f, k, kurz, QStringLiteral("Es sind schon fünf Klassen gekoppelt!"));
            return;
        case Planauftraege::Kopplung::Gekoppelt:
            break;
        }
        st.lehrer(p, l);
        LehrauftragsplanSatz s = st.plan(k);
        s.Eintrag[e] = Kurz4(antwort.trimmed().left(4));
        st.plan(k, s);
        f.zelleSetzen(k, f.tbLehr(k)->text(), Lehrauftragsraster::Weiss);
        // Coupled cells share one text colour. If the main cell already has one from the palette
        // it is taken over, otherwise the user picks one and both cells get it.
        const QColor haupt = f.tbLehr(m)->palette().color(QPalette::Text);
        if (Planauftraege::Farbnummer(haupt) != 0) {
            f.schriftSetzen(k, haupt);
        } else {
            const QColor farbe = Planauftraege::Farbe(Farben());
            f.schriftSetzen(k, farbe);
            f.schriftSetzen(m, farbe);
        }
    });
}

// The counterpart for taking a coupling back. The plan field is cleared only if the teacher's
// record really gave up the class; a record left unchanged costs no write.
void Lehrauftragsarbeit::KoppelKlasseLoeschen(frmLehrauftraege& f, int16_t p, int k, int e)
{
    gestapelt([&](Eintragsstapel& st) {
        if (p < 1)
            return;
        LehrerSatz l = st.lehrer(p);
        LehrauftragsplanSatz s = st.plan(k);
        const Zellkontext z = kontext(f, k);
        if (!IstLeer(s.Eintrag[e]) && Planauftraege::Entkoppeln(l, z.fach, s.Eintrag[e], z.klasse))
            s.Eintrag[e].clear();
        st.lehrer(p, l);
        st.plan(k, s);
    });
}

// Fills a copy of the grid and then sets only the cells that came out different from before.
void Lehrauftragsarbeit::PlanFuellen(frmLehrauftraege& f)
{
    const auto vorher = f.raster();
    auto raster = vorher;
    const int16_t anzahl = AnzahlLehrer(0);
    const int16_t datei = LehrerdateiOeffnen(0);
    auto lehrer = SaetzeLesen<LehrerSatz>(datei);
    DateiSchliessen(datei);
    // Cut to the teacher count, so records behind the last counted teacher do not take part.
    lehrer.resize(size_t(std::max<int16_t>(anzahl, 0)));
    // From now on this is the state against which Folgen measures changes.
    lehrerStandMerken(lehrerdateiLesen());
    Fuellquellen quellen;
    Fortschrittsfenster fortschritt(QStringLiteral("Noch einen Moment... ich fülle den Plan mit Lehrern!"));
    const auto eintraege = Planauftraege::PlanFuellen(raster, lehrer, quellen.tafel(), quellen.fach(), &fortschritt);
    for (int i = 1; i <= int(raster.zellen.size()); ++i) {
        const auto& z = raster.zelle(i);
        const auto& alt = vorher.zelle(i);
        if (z.text != alt.text || z.farbe != alt.farbe || z.schrift != alt.schrift)
            f.zelleSetzen(i, z);
    }
    // The window writes its plan records once they hold every coupling class.
    auto& plan = f.planBeimOeffnen();
    // The entries say which class belongs in which field of which cell. The list grows with blank
    // records as needed: an entry for cell 12 extends a list of 8 to 12.
    for (const auto& e : eintraege) {
        if (e.zelle < 1)
            continue;
        if (plan.size() < size_t(e.zelle))
            plan.resize(size_t(e.zelle), Satzcodec::leer<LehrauftragsplanSatz>());
        plan[size_t(e.zelle - 1)].Eintrag[e.feld] = e.klasse;
    }
}

void Lehrauftragsarbeit::lehrerStandMerken(const QByteArray& bytes)
{
    lehrerStand_.merken(bytes, DateinameAufloesen(PfadLEH));
}

// Brings changes made elsewhere to the teacher file into the open grid without losing what only
// the grid holds. It fills two grids, one from the remembered records and one from the present
// ones, and carries over just the difference.
void Lehrauftragsarbeit::Folgen(frmLehrauftraege& f)
{
    // Within a change of its own the grid shows what it writes.
    if (stapel_)
        return;
    // Answered from the remembered state; only when that is not certain is the whole file read and
    // compared.
    if (lehrerStand_.sicherAktuell())
        return;
    const QByteArray jetzt = lehrerdateiLesen();
    if (!lehrerStand_.veraltet(jetzt)) {
        // The contents are the same, so the remembered state is simply renewed.
        lehrerStandMerken(jetzt);
        return;
    }
    const auto& raster = f.raster();
    // Rows that moved under the grid are not followed: the grid must be opened anew.
    const int16_t klassenZahl = AnzahlKlassen(0);
    auto klassen = SaetzeLesen<KlasseSatz>(PfadDAT, KlasseSatz::Klassenzeilen);
    klassen.resize(size_t(std::max<int16_t>(klassenZahl, 0)));
    // Leaving here keeps the old remembered state, so a later call finds the file outdated again
    // and makes the same check.
    for (int r = 1; r <= raster.klassen(); ++r)
        if (!Lehrauftragsraster::ZeileGilt(raster, r, klassen))
            return;

    // The grid as the records gave it when it last read them, and as they give it now: each
    // filled from the "----" markers the plan file holds.
    const QString lapPfad = DateinameAufloesen(PfadLAP);
    // The loop below looks up a record for every cell, hence the cell count as the wanted number
    // even if the file is missing or short.
    const auto lap = Satzcodec::alleAusBytes<LehrauftragsplanSatz>(
        QFileInfo::exists(lapPfad) ? DateiGanzLesen(lapPfad) : QByteArray(), int(raster.zellen.size()));
    Lehrauftragsraster::Raster basis = raster;
    for (int i = 1; i <= int(basis.zellen.size()); ++i) {
        auto& z = basis.zelle(i);
        const bool kein = lap[size_t(i - 1)].Eintrag[1] == Lehrauftragsplan::KeinUnterricht;
        // An inactive cell is empty and grey, a marked one shows the marker on white, and the
        // others start empty in the colour of open cells.
        z.text = z.aktiv && kein ? Lehrauftragsplan::KeinUnterricht : QString();
        z.farbe = !z.aktiv ? Lehrauftragsraster::Grau : kein ? Lehrauftragsraster::Weiss : Lehrauftragsraster::Lachs;
        z.schrift = Qt::black;
    }
    Lehrauftragsraster::Raster neu = basis;
    const auto lehrer = [](const QByteArray& bytes) {
        return Satzcodec::alleAusBytes<LehrerSatz>(bytes, LehrerSatz::Anzahl);
    };
    Fuellquellen quellen;
    // This fill needs the old bytes, so it must run before the new state is remembered below. Both
    // fills share the same sources, so each table is read once.
    const auto alt = Planauftraege::PlanFuellen(basis, lehrer(lehrerStand_.bytes()), quellen.tafel(), quellen.fach());
    const auto jetztEintraege = Planauftraege::PlanFuellen(neu, lehrer(jetzt), quellen.tafel(), quellen.fach());
    lehrerStandMerken(jetzt);

    for (int i = 1; i <= int(neu.zellen.size()); ++i) {
        const auto& b = basis.zelle(i);
        const auto& d = neu.zelle(i);
        // Where both fills agree, the records changed nothing, and the cell keeps whatever it
        // shows now.
        if (b.text == d.text)
            continue;
        // Colours as the records give them; what only this cell holds keeps the cell's own.
        Lehrauftragsraster::Zelle z = IstLeer(d.text) ? raster.zelle(i) : d;
        // A three-way merge: the old fill, the text now in the field and the new fill together
        // decide what the cell will show.
        z.text = Planauftraege::ZelleZusammenfuehren(b.text, f.tbLehr(i)->text(), d.text);
        if (IstLeer(z.text)) {
            z.farbe = Lehrauftragsraster::Lachs;
            z.schrift = Qt::black;
        }
        f.zelleNachfuehren(i, z, d.text);
    }

    // The coupling classes of the cells whose coupled entries changed, onto the plan records as
    // the file holds them.
    using Felder = std::pair<QString, QString>;
    // Gathers the entries by cell: the first text is for field 1, the second for field 3. Cells
    // without a coupling class are absent from the map.
    const auto felder = [](const std::vector<Planauftraege::Planeintrag>& eintraege) {
        std::map<int, Felder> m;
        for (const auto& e : eintraege)
            (e.feld == 1 ? m[e.zelle].first : m[e.zelle].second) = e.klasse;
        return m;
    };
    const auto vorher = felder(alt), nachher = felder(jetztEintraege);
    std::vector<int> zellen;
    // First the cells whose classes changed or vanished, then those that are new. The second loop
    // skips cells known before, so no cell is listed twice.
    for (const auto& [k, v] : vorher)
        if (nachher.count(k) == 0 || nachher.at(k) != v)
            zellen.push_back(k);
    for (const auto& [k, v] : nachher)
        if (vorher.count(k) == 0)
            zellen.push_back(k);
    if (zellen.empty())
        return;
    gestapelt([&](Eintragsstapel& st) {
        for (int k : zellen) {
            LehrauftragsplanSatz s = st.plan(k);
            const auto it = nachher.find(k);
            // A cell whose couplings are gone gets two empty fields.
            const Felder f2 = it == nachher.end() ? Felder{} : it->second;
            // The marker for no teaching shares field 1 with the first coupling class and must not
            // be overwritten.
            if (s.Eintrag[1] != Lehrauftragsplan::KeinUnterricht)
                s.Eintrag[1] = f2.first;
            s.Eintrag[3] = f2.second;
            st.plan(k, s);
        }
    });
}

// Clears from the records what the cell's text names, so the old text must still be in the cell.
// Within an open batch the steps are stored together; called alone, each step is a change of its
// own.
void Lehrauftragsarbeit::LoeschenLehAlt(frmLehrauftraege& f, int k)
{
    // An unknown teacher becomes 0, which the delete methods below pass over.
    const auto e = Lehrauftragszellen::Eingabefall(
        f.tbLehr(k)->text(), [](const QString& kurz) { return std::max<int16_t>(LehrerSuchen(kurz), 0); });
    using S = Lehrauftragszellen::Schritt;
    for (const S& schritt : Lehrauftragszellen::Loeschschritte(e)) {
        switch (schritt.art) {
        case S::LehrAuftragLoeschen:
            LehrAuftragLoeschen(f, schritt.lehrer, k);
            break;
        case S::KoppelKlasseLoeschen:
            KoppelKlasseLoeschen(f, schritt.lehrer, k, schritt.feld);
            break;
        case S::MarkeLoeschen:
            MarkeSchreiben(f, k, false);
            break;
        default:
            break;
        }
    }
}

void Lehrauftragsarbeit::VorjahrUebernehmen(frmLehrauftraege& f, int r)
{
    // The answer "0" means that the class has no predecessor to take over from.
    const QString s = Planauftraege::Vorjahresklasse(f.lbKlasse(r)->text().trimmed());
    if (s == QStringLiteral("0")) {
        MsgBox(QStringLiteral("Für diese Klasse ist die Übernahme der Vorjahreslehraufträge nicht möglich!"),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Sorry..."));
        return;
    }
    // Last year's files are read by name, never created; what they lack reads blank.
    const QString vorjahr = Vorjahr(QStringLiteral("_"));
    const QString altLEH = DateinameAufloesen(DatenPfad + QStringLiteral("LEH") + vorjahr + QStringLiteral(".PVQ"));
    const QString altDAT = DateinameAufloesen(DatenPfad + QStringLiteral("DAT") + vorjahr + QStringLiteral(".PVQ"));
    const auto lesen = [](const QString& pfad) {
        return QFileInfo::exists(pfad) ? DateiGanzLesen(pfad) : QByteArray();
    };
    // Read straight from the bytes and never handed to the batch, so last year's files stay
    // unchanged.
    const auto alteLehrer = Satzcodec::alleAusBytes<LehrerSatz>(lesen(altLEH), LehrerSatz::Anzahl);
    const auto alteKlassen = Satzcodec::alleAusBytes<KlasseSatz>(lesen(altDAT), KlasseSatz::Klassenzeilen);

    // The whole takeover is one change: a failure on the way, or while it is put in place, leaves
    // this year's teacher, class and plan files as they were, and the row shows them again.
    const QString klassenlehrer = f.lbKLehr(r)->text();
    try {
        Gemeinsam(
            f, [&] { gestapelt([&](Eintragsstapel& st) { vorjahrEinlesen(f, st, r, s, alteLehrer, alteKlassen); }); });
    } catch (...) {
        f.lbKLehr(r)->setText(klassenlehrer);
        throw;
    }
}

// Works in three stages: take over the class data, clear the row, then enter last year's
// assignments. The text s is last year's class, while klasse is this year's class in row r.
void Lehrauftragsarbeit::vorjahrEinlesen(frmLehrauftraege& f, Eintragsstapel& st, int r, const QString& s,
                                         const std::vector<LehrerSatz>& alteLehrer,
                                         const std::vector<KlasseSatz>& alteKlassen)
{
    const int spalten = f.raster().spalten;
    const QString klasse = f.lbKlasse(r)->text();
    Fortschrittsfenster fortschritt(QStringLiteral("Einen Moment... ich suche nach alten Lehraufträgen!"));
    // The upper end is at least 1, so an empty teacher file still gives a valid range.
    fortschritt.start(1, std::max<int>(1, int(alteLehrer.size())));

    // The class data of last year's class.
    const auto& klassen = st.alleKlassen();
    // Record number of this year's class, found by comparing codes; 0 means none, and then no
    // class data is taken over.
    int v = 0;
    for (int n = 1; v == 0 && !IstLeer(klasse) && n <= std::min<int>(KlasseSatz::Anzahl, int(klassen.size())); ++n)
        if (TextVergleich(klasse, klassen[size_t(n - 1)].Kurz) == 1)
            v = n;
    for (const KlasseSatz& alt : alteKlassen) {
        if (v < 1 || IstLeer(alt.Kurz) || alt.Kurz.trimmed() != s.trimmed())
            continue;
        KlasseSatz k = st.klasse(v);
        // Only these six fields come from last year; the rest of the record, its code included,
        // stays as it is this year.
        k.KlLehrer = alt.KlLehrer;
        k.Jungen = alt.Jungen;
        k.Maedchen = alt.Maedchen;
        k.Schueler = alt.Schueler;
        k.KlRaum = alt.KlRaum;
        k.Vertreter = alt.Vertreter;
        st.klasse(v, k);
        f.lbKLehr(r)->setText(alt.KlLehrer);
        if (!IstLeer(alt.KlLehrer)) {
            const auto& lehrer = st.alleLehrer();
            // The teacher of that code is given this class as class teacher; the search ends at
            // the first match.
            for (int n = 1; n <= std::min<int>(LehrerSatz::Anzahl, int(lehrer.size())); ++n) {
                LehrerSatz l = lehrer[size_t(n - 1)];
                if (Kurz4(l.Kurz) == Kurz4(alt.KlLehrer)) {
                    l.Klassenlehrer = klasse;
                    st.lehrer(int16_t(n), l);
                    break;
                }
            }
        }
        break;
    }

    // The row is cleared of what its cells name.
    for (int c = 1; c <= spalten; ++c) {
        const int k = f.raster().index(r, c);
        // Grey cells are inactive and salmon ones are open, so neither has an entry to delete.
        const QColor grund = f.raster().zelle(k).farbe;
        if (grund == Lehrauftragsraster::Grau || grund == Lehrauftragsraster::Lachs)
            continue;
        // Deleting comes before emptying, because it reads from the cell which teachers to remove.
        LoeschenLehAlt(f, k);
        f.zelleSetzen(k, QString(), Lehrauftragsraster::Lachs);
        f.schriftSetzen(k, Qt::black);
    }

    const Zellkontext z = kontext(f, f.raster().index(r, 1));
    // One table serves the whole row, since all of its cells belong to the same class.
    const auto tafel = Planungsregeln::Stdtafeln(z.schulart, int(ZahlLesen(ZahlAusText(klasse))));
    bool abgegangen = false;
    int nr = 0;
    for (const LehrerSatz& alt : alteLehrer) {
        fortschritt.wert(++nr);
        // The first blank code ends the teacher list.
        if (IstLeer(alt.Kurz))
            break;
        // The teacher's number this year; below 1 means that the code is no longer found.
        const int16_t p = LehrerSuchen(alt.Kurz.trimmed());
        const QString kurz = alt.Kurz.trimmed();
        for (int i = 1; i <= 20; ++i) {
            const LehrauftragSatz& a = alt.Lehrauftrag[i];
            if (IstLeer(a.FachPlan))
                break;
            // Place 1 is the assignment's main class, places 2 to 6 are coupled ones; the first
            // blank ends the list. So t also tells whether the entry needs a star.
            for (int t = 1; t <= 6 && !IstLeer(a.KlassePlan[t]); ++t) {
                if (a.KlassePlan[t].trimmed() != s.trimmed())
                    continue;
                const int fach = fachNummer(z.schulart, a.FachPlan.trimmed());
                for (int m = 1; fach >= 1 && m <= spalten; ++m) {
                    // Only columns with the same subject and with hours this year can take the
                    // entry.
                    if (tafel[size_t(m - 1)].fach() != fach || tafel[size_t(m - 1)].stunden == 0)
                        continue;
                    const int k = f.raster().index(r, m);
                    const QString text = f.tbLehr(k)->text();
                    QString neu;
                    // An empty cell gets "AB" or, if coupled, "*AB"; a taken one showing "CD"
                    // becomes "CD,AB" or "CD,*AB". If the next column has the same subject, a
                    // taken cell is passed over in favour of that one. Since tafel counts from 0,
                    // index m is the column after m.
                    if (IstLeer(text))
                        neu = (t == 1 ? QString() : QStringLiteral("*")) + Kurz4(alt.Kurz);
                    else if (m < spalten && tafel[size_t(m)].fach() == fach)
                        continue;
                    else
                        neu = text.trimmed() + (t == 1 ? QStringLiteral(",") : QStringLiteral(",*")) + kurz;
                    // The text goes in first because the save methods read it from the cell and,
                    // when they refuse, remove the entry from it.
                    f.zelleSetzen(k, neu, Lehrauftragsraster::Weiss);
                    // Only the entry just added is stored: a departed teacher beside it stores nothing.
                    if (p >= 1) {
                        if (t == 1)
                            LehrAuftragSpeichern(f, p, k);
                        else
                            KoppelKlasseSpeichern(f, p, k, IstLeer(text) ? 1 : 3);
                    } else {
                        // A teacher no longer found is only shown, on magenta, as a hint to the
                        // user; no record is written.
                        f.zelleSetzen(k, f.tbLehr(k)->text(), Planauftraege::Farbe(Planauftraege::Magenta));
                        abgegangen = true;
                    }
                    // One column per assignment, even if several would fit.
                    break;
                }
            }
        }
    }
    fortschritt.ende();
    if (abgegangen)
        Hinweis(QStringLiteral("In lila Feldern stehen abgegangene Lehrer!"));
}

// Shows a list beside the current cell. Mode 3 gives one teacher's assignments for reading only,
// mode 2 the open hours of the teachers, and the other modes the hours of the column's subject
// teachers.
void Lehrauftragsarbeit::LehrerKuerzel(frmLehrauftraege& f, int modus, int16_t lehrer)
{
    QLineEdit* feld = ZielTextfeld;
    int k = 0;
    for (int i : f.tbLehr.indizes())
        if (f.tbLehr(i) == feld)
            k = i;
    const int16_t anzahl = LehrerSatz::Anzahl;
    // Nothing happens when the current field is no cell of the grid. The teacher number matters in
    // mode 3 alone, where it picks the record.
    if (k == 0 || (modus == 3 && (lehrer < 1 || lehrer > anzahl)))
        return;
    const int16_t datei = LehrerdateiOeffnen(0);
    const auto alle = SaetzeLesen<LehrerSatz>(datei, anzahl);
    DateiSchliessen(datei);

    auto* liste = new frmListen(&f);
    QListWidget* l = liste->libListe;
    l->clear();
    // The main window's frame stands in for the frame of the list, which is not on screen yet.
    const QSize rahmen = f.frameGeometry().size() - f.size();
    const QRect schirm = BildschirmVon(&f)->availableGeometry();
    if (modus == 3) {
        liste->setWindowTitle(QStringLiteral("Lehraufträge"));
        const LehrerSatz& t = alle[size_t(lehrer - 1)];
        const QStringList zeilen = Planauftraege::Auftragsliste(t);
        l->addItems(zeilen);
        // The lines cannot be picked, but the list scrolls where the screen is too small for it.
        for (int z = 0; z < l->count(); ++z)
            l->item(z)->setFlags(Qt::NoItemFlags);
        LesbarGesperrt(l);
        l->setToolTip(QString());
        // i, the first empty planned row, and five lines more: the heading, the three hour lines
        // and a blank one; each as high as the list draws its lines.
        const int i = int(zeilen.size()) - 3;
        // With 10 lines i is 7, so room is made for 12 rows plus the list's border, and for the
        // scroll bar if the widest line does not fit.
        int hoehe = (i + 5) * l->sizeHintForRow(0) + 2 * l->frameWidth();
        if (l->sizeHintForColumn(0) > l->width() - 2 * l->frameWidth())
            hoehe += l->horizontalScrollBar()->sizeHint().height();
        const int knopf = liste->cmdWeiter->height();
        const int rest = l->y() + 2 * knopf + 10; // above the list, and the button below it
        // Never taller than the screen allows, yet at least as high as the button.
        hoehe = std::max(knopf, std::min(hoehe, schirm.height() - rahmen.height() - rest));
        l->setFixedHeight(hoehe);
        liste->cmdWeiter->move(liste->cmdWeiter->x(), l->y() + hoehe);
        liste->resize(liste->width(), liste->cmdWeiter->y() + 2 * knopf + 10);
    } else {
        const Zellkontext z = kontext(f, k);
        const QString fach = z.fach.isEmpty() ? QStringLiteral("---") : z.fach;
        if (modus == 2) {
            liste->setWindowTitle(QStringLiteral("Offene Stunden der Lehrer"));
        } else {
            QString name;
            // The table is read again because Zellkontext carries the subject's short form,
            // whereas the title needs its full name.
            const auto werte = Planungsregeln::Stdtafeln(z.schulart, int(ZahlLesen(ZahlAusText(z.klasse))));
            const int nr = werte[size_t(z.spalte - 1)].fach();
            if (nr >= 1 && nr <= FachSatz::Anzahl) {
                if (const int16_t fd = FachdateiOeffnen(z.schulart, 0)) {
                    name = SatzLesen<FachSatz>(fd, nr).Name.trimmed();
                    DateiSchliessen(fd);
                }
            }
            liste->setWindowTitle(QStringLiteral("Stunden Fachlehrer ") + name);
        }
        l->addItems(Planauftraege::Lehrerliste(modus, alle, z.schulart, fach));
    }
    // The field may be destroyed while the modal list is open; QPointer then becomes null and the
    // highlight is not touched.
    QPointer<QLineEdit> ziel = feld;
    // In screen coordinates, like the available screen area, so that the list can be placed next
    // to the field.
    const QRect feldOrt(feld->mapToGlobal(QPoint(0, 0)), feld->size());
    liste->move(Planregeln::NebenFeld(feldOrt, liste->size() + rahmen, schirm));
    Hervorheben(feld);
    liste->anzeigenModal();
    if (ziel)
        HervorhebenAus(ziel);
}
