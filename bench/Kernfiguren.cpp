// Figures of the core: reading the year, the period conflict test, the assignment derivation and
// the renaming of an abbreviation.

#include "bench/Messung.h"
#include "bench/Vollesjahr.h"

#include "core/Jahresdateien.h"
#include "core/Jahresroutinen.h"
#include "core/Konfliktpruefung.h"
#include "core/Lehrauftraege.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Suchen.h"

#include <QFile>
#include <malloc.h>

namespace {

// The bytes of every file, read as plainly as possible: the floor of every read.
qint64 blossLesen(const std::vector<Vollesjahr::Datei>& dateien)
{
    // A file that cannot be opened adds nothing to the sum and does not stop the others from being
    // read.
    qint64 summe = 0;
    for (const auto& d : dateien) {
        QFile f(d.pfad);
        if (f.open(QIODevice::ReadOnly))
            summe += f.readAll().size();
    }
    return summe;
}

// Every record of a file through the record-file layer, as bytes.
QByteArray saetzeLesen(const Vollesjahr::Datei& d)
{
    // Opening and closing belong to every call, as they do in the bare read this is compared with.
    // Records count from 1, and the whole range is asked for in one go rather than record by
    // record.
    const int16_t nr = DateiOeffnenFrei(d.pfad, d.laenge, Anlegen::BeimSchreiben);
    const QByteArray bytes = Datei(nr).bereichLesen(1, Datei(nr).satzanzahl());
    DateiSchliessen(nr);
    return bytes;
}

// Every record of a file, decoded.
template <class S> std::vector<S> decodiertLesen(const QString& pfad)
{
    // The record type supplies the length the file is opened with, so S has to match the file
    // behind the path; the path alone does not tell.
    const int16_t nr = DateiOeffnenFrei(pfad, S::Laenge, Anlegen::BeimSchreiben);
    std::vector<S> saetze = SaetzeLesen<S>(nr, AlleSaetze);
    DateiSchliessen(nr);
    return saetze;
}

// Serves as the floor of the assignment figures, which need at least these records decoded. The
// result is dropped, since only the time matters.
void klassenDecodieren()
{
    decodiertLesen<KlasseSatz>(PfadDAT);
}

// Eleven files in all: seven single ones and the four subject files in the loop. The list is
// written out because each file needs its record type, so a file added to the year's own list has
// to be added here too, or the two reading figures no longer cover the same data.
void allesDecodieren()
{
    decodiertLesen<KlasseSatz>(PfadDAT);
    decodiertLesen<LehrerSatz>(PfadLEH);
    decodiertLesen<AbwesenheitSatz>(PfadLAW);
    decodiertLesen<RaumSatz>(PfadRAU);
    for (const QString* p : {&PfadFRS, &PfadFHS, &PfadFFS, &PfadFGS})
        decodiertLesen<FachSatz>(*p);
    decodiertLesen<ZeitSatz>(PfadZEIT);
    decodiertLesen<StundentafelSatz>(PfadSTRS);
    decodiertLesen<LehrauftragsplanSatz>(PfadLAP);
}

// The conflict test walks the year's slots in turn, so that no run profits from the last.
struct Stellen
{
    // Zero-based position over all classes and slots. It is advanced before use, so the first step
    // yields 1, which is class 1, slot 2.
    int i = 0;
    void naechste()
    {
        // Wraps after the last slot of the last class. With 55 slots to a class, 54 gives class 1,
        // slot 55, and 55 gives class 2, slot 1. The place is handed on through the global
        // variables, so this must run before the test it is meant for.
        i = (i + 1) % (Vollesjahr::Klassen * 55);
        AktKlassenNr = int16_t(1 + i / 55);
        AktStunde = int16_t(1 + i % 55);
        AktGruppe = 1;
    }
};

// A teacher who is nowhere in the slot: the test has to look at every class.
const QString niemand = QStringLiteral("L99 ");

// Gives the heap's free memory back to the system, as a long session does after a large window
// closed: the next allocations have to fetch fresh pages.
void heapSchrumpfen()
{
    // 200000 blocks of 200 bytes, about 40 MB, are each small enough to come from the heap itself
    // instead of being mapped singly. Once they are freed, malloc_trim can hand the pages back.
    std::vector<std::unique_ptr<char[]>> bloecke;
    for (int i = 0; i < 200000; ++i)
        bloecke.emplace_back(new char[200]);
    bloecke.clear();
    malloc_trim(0);
}

// Adapts FachFaktor to the form the in-memory derivation takes: school type first, and the factor
// as return value instead of an output argument. The factor starts at 0, so it is defined even if
// nothing is written to it.
float fachFaktor(int16_t schulart, const QString& fach)
{
    float f = 0;
    FachFaktor(fach, schulart, f);
    return f;
}

// The figures copy the pointers below, not the year's data, so the year has to live as long as
// they do.
const bool angemeldet = FigurenAnmelden(10, [](Vollesjahr& jahr) {
    // One position for all figures that step through the slots: each goes on where the one before
    // stopped.
    auto stellen = std::make_shared<Stellen>();
    auto klassendatei = std::make_shared<int16_t>(0);
    // Opens the class file at the first call and returns the same number afterwards; 0 stands for
    // not opened yet. Every copy of this function shares the number, so the figures use one open
    // file between them.
    auto klassendateiOffen = [klassendatei] {
        if (*klassendatei == 0)
            *klassendatei = KlassendateiOeffnen(0);
        return *klassendatei;
    };
    // A copy, because the derivation writes into the teachers' records and the year itself should
    // stay as it was built.
    auto lehrer = std::make_shared<std::vector<LehrerSatz>>(jahr.lehrer);
    auto umbenannt = std::make_shared<bool>(false);
    const auto* dateien = &jahr.dateien;
    const auto* klassen = &jahr.klassen;

    return std::vector<Figur>{
        {"reading every record of the year's 11 files",
         [dateien] {
             for (const auto& d : *dateien)
                 saetzeLesen(d);
         },
         "bare read of the 11 files", [dateien] { blossLesen(*dateien); }, Ziel::bodenMal(5)},
        {"reading and decoding every record of the 11 files", allesDecodieren, "bare read of the 11 files",
         [dateien] { blossLesen(*dateien); }, Ziel::hoechstens(5)},
        {"SchonVerplant, one call (class file open)",
         [=] {
             stellen->naechste();
             SchonVerplant(niemand, QString(), 2, klassendateiOffen());
         },
         "bare read of the class file",
         [] {
             blossLesen({{PfadDAT, KlasseSatz::Laenge}});
         },
         Ziel::hoechstens(0.5)},
        {"SchonVerplant, one call after the heap shrank",
         [=] { SchonVerplant(niemand, QString(), 2, klassendateiOffen()); },
         "",
         {},
         Ziel::hoechstens(0.5),
         [=] {
             // Kept in a function of its own, so that the many allocations and the step to the
             // next slot stay apart from the call being timed.
             heapSchrumpfen();
             stellen->naechste();
         }},
        {"SchonVerplant, one call opening the year's class file",
         [=] {
             // Called without a file number or records, so opening the class file is part of each
             // run here.
             stellen->naechste();
             SchonVerplant(niemand, QString(), 2);
         },
         "",
         {},
         Ziel::hoechstens(0.5)},
        {"conflict check of an entry on class records in memory",
         [=] {
             stellen->naechste();
             SchonVerplant(niemand, QString(), 2, *klassen);
         },
         "",
         {},
         Ziel::hoechstens(0.5)},
        {"SchonVerplant on every filled slot of the year (2530)",
         [=] {
             // Fetched once before the loops, so that the 46 * 55 = 2530 tests share one open
             // file.
             const int16_t nr = klassendateiOffen();
             for (int k = 1; k <= Vollesjahr::Klassen; ++k)
                 for (int t = 1; t <= 55; ++t) {
                     // The place is set directly here rather than through Stellen, because each
                     // test has to concern the very slot whose entry is passed to it.
                     AktKlassenNr = int16_t(k), AktStunde = int16_t(t), AktGruppe = 1;
                     const StundeSatz& s = (*klassen)[size_t(k - 1)].Stunde[t];
                     SchonVerplant(s.Lehrer[1], s.UG[1], 2, nr);
                 }
         },
         "the same on class records in memory",
         [=] {
             // Same order and same arguments as above; only the source of the records differs, so
             // the gap between both times is the cost of going through the file.
             for (int k = 1; k <= Vollesjahr::Klassen; ++k)
                 for (int t = 1; t <= 55; ++t) {
                     AktKlassenNr = int16_t(k), AktStunde = int16_t(t), AktGruppe = 1;
                     const StundeSatz& s = (*klassen)[size_t(k - 1)].Stunde[t];
                     SchonVerplant(s.Lehrer[1], s.UG[1], 2, *klassen);
                 }
         },
         Ziel::bodenMal(5)},
        {"LehrauftraegeErmitteln for all 75 teachers",
         [=] { LehrauftraegeErmitteln(*lehrer, int16_t(0), int16_t(Vollesjahr::Klassen)); },
         "reading and decoding the class file", klassenDecodieren, Ziel::bodenMal(5)},
        {"LehrauftraegeErmitteln for 75 teachers, one call each",
         [=] {
             // Passes a single record each time, so the work on the class file is repeated for
             // every teacher, where the figure above does it once for all.
             for (LehrerSatz& l : *lehrer)
                 LehrauftraegeErmitteln(l, int16_t(0), int16_t(Vollesjahr::Klassen));
         },
         "reading and decoding the class file", klassenDecodieren},
        {"LehrauftraegeErmitteln for 75 teachers on class records in memory",
         [=] {
             for (LehrerSatz& l : *lehrer)
                 LehrauftraegeErmitteln(l, *klassen, int16_t(Vollesjahr::Klassen), nullptr, fachFaktor);
         },
         "reading and decoding the class file", klassenDecodieren},
        {"LehrauftraegeErmitteln for one teacher (reads the class file)",
         [=] { LehrauftraegeErmitteln((*lehrer)[0], int16_t(0), int16_t(Vollesjahr::Klassen)); },
         "",
         {}},
        {"renaming a subject abbreviation (mode 1)",
         [=] {
             // Runs alternate: the first turns F01 into F99, the second turns it back. Without the
             // flag, the second run would look for an abbreviation that is no longer there. It
             // flips only after the call, since both arguments depend on it.
             QString alt = *umbenannt ? QStringLiteral("F99") : QStringLiteral("F01");
             KuerzelErsetzen(alt, *umbenannt ? QStringLiteral("F01") : QStringLiteral("F99"), 1, 1);
             *umbenannt = !*umbenannt;
         },
         "",
         {}},
    };
});

} // namespace
