/*
 * Draws a teacher's absences of one calendar year as a form, on a printer or in the preview.
 * Entries are gathered from the previous and the current year's files, filtered, sorted and spread
 * over as many sheets as they need. AbwesenheitsblattDrucken is the common core: the entry points
 * differ only in how they choose teachers and target. It takes the teacher from the shared
 * AktLehrer and the year from AbwesenheitsJahr, so both must be set before it runs.
 */
#include "printing/Abwesenheitsblatt.h"

#include "core/Dateiroutinen.h"
#include "core/Jahresdateien.h"
#include "core/Programmstart.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Suchen.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "platform/Druckerziel.h"
#include "printing/Lehrerblaetter.h"
#include "printing/ModDruck.h"
#include "printing/frmVorschau.h"

#include <algorithm>

// The initial 0 matches no entry, since QDate knows no year 0.
int16_t AbwesenheitsJahr = 0;

namespace {

// The row step 6.8 in AbwesenheitsblattDrucken is 170 / 25 written out; a change here needs the
// same change there.
constexpr int ZeilenProBlatt = 25;

// Returned by reference so that AbwesenheitsdruckerErsetzen can assign to it; null until then.
Zeichenziel*& druckerErsatz()
{
    static Zeichenziel* ziel = nullptr;
    return ziel;
}

// Closes a file on every way out.
struct Schliessen
{
    // Not to be copied: each copy would close the same number again.
    int16_t nr;
    ~Schliessen() { DateiSchliessen(nr); }
};

// Overwrites the shared AktAbwesenheit as well as returning a copy. The file closes only after the
// record has been read.
AbwesenheitSatz abwesenheitLesen(int16_t versatz, int16_t nr)
{
    const Schliessen datei{LAWDateiOeffnen(versatz)};
    AktAbwesenheit = SatzLesen<AbwesenheitSatz>(datei.nr, nr);
    return AktAbwesenheit;
}

void sammeln(const AbwesenheitSatz& satz, int jahr, std::vector<Abwesenheitszeile>& zeilen)
{
    for (int i = 1; i <= 25; ++i) {
        const QString beginn = NullAbschneiden(satz.Beginn[i]).trimmed();
        const QString ende = NullAbschneiden(satz.Ende[i]).trimmed();
        const QString grund = NullAbschneiden(satz.Grund[i]).trimmed();
        // Skips empty slots, entries with this exact end date and reasons above 5. A reason that
        // is not a number reads as 0 and stays.
        if (ende == QStringLiteral("01.01.1000") || IstLeer(beginn) || grund.toInt() > 5)
            continue;
        const QDate datum = DatumAusText(beginn);
        // The beginning alone decides the year: an absence from December to January stands whole
        // on the sheet of the year it began in.
        if (!datum.isValid() || datum.year() != jahr)
            continue;
        zeilen.push_back({datum, beginn, ende, grund, NullAbschneiden(satz.Erlaeuterung[i]).trimmed()});
    }
}

// The previous year's teacher of the same abbreviation is the same person.
bool derselbe(const LehrerSatz& a, const LehrerSatz& b)
{
    // With both dates of birth known they decide alone, so a changed surname does not matter; 0
    // means unknown and leaves the decision to the names.
    if (a.Geburtsdatum != 0 && b.Geburtsdatum != 0)
        return a.Geburtsdatum == b.Geburtsdatum;
    return a.Name.trimmed() == b.Name.trimmed() && a.Vorname.trimmed() == b.Vorname.trimmed();
}

QString datumOderText(const QString& text)
{
    const QDate d = DatumAusText(text);
    // Text that is not a date is printed as it was entered.
    return d.isValid() ? AbwesenheitsDatum(d) : text;
}

void kopfDrucken(const LehrerSatz& lehrer, Zeichenziel& ziel)
{
    RahmenLinien(0.3f, 0, 0, 84, 30, ziel);
    TextDrucken(SchulKopf, false, 9, 2, 9, false, ziel);
    TextDrucken(Profil.Adresse.trimmed(), false, 9, 2, 13, false, ziel);
    TextDrucken(Profil.Zeile2.trimmed(), false, 9, 2, 17, false, ziel);
    TextDrucken(Profil.Plz.trimmed() + QLatin1Char(' ') + Profil.Ort.trimmed(), false, 9, 2, 25, false, ziel);

    TextDrucken(QStringLiteral("ABWESENHEITSBLATT"), true, 16, 95, 17, false, ziel);
    TextDrucken(QStringLiteral("für das Kalenderjahr "), false, 12, 95, 25, false, ziel);
    TextDrucken(QString::number(AbwesenheitsJahr), true, 16, 145, 26, false, ziel);
    TextDrucken(QStringLiteral("Stand vom: ") + Heute().toString(QStringLiteral("dd.MM.yyyy")), false, 10, 95, 29,
                false, ziel);

    RahmenLinien(0.3f, 0, 35, 170, 50, ziel);
    LotrechteLinien(0.2f, 84, 35, 15, 1, 0, ziel);
    LotrechteLinien(0.2f, 144, 35, 15, 1, 0, ziel);
    TextDrucken(QStringLiteral("Familienname, Vorname"), false, 8, 3, 41, false, ziel);
    TextDrucken(QStringLiteral("Geburtsname"), false, 8, 87, 41, false, ziel);
    TextDrucken(QStringLiteral("Geburtsdatum"), false, 8, 146, 41, false, ziel);
    TextDrucken(lehrer.Name.trimmed() + QStringLiteral(", ") + lehrer.Vorname.trimmed(), true, 12, 3, 47, false, ziel);
    TextDrucken(lehrer.Geburtsname.trimmed(), true, 12, 87, 47, false, ziel);
    // No date of birth is no date, not the first day of the calendar.
    if (lehrer.Geburtsdatum != 0)
        TextDrucken(DatumAusWert(lehrer.Geburtsdatum).toString(QStringLiteral("dd.MM.yyyy")), true, 12, 146, 47, false,
                    ziel);

    RahmenLinien(0.3f, 0, 55, 170, 235, ziel);
    LotrechteLinien(0.2f, 72, 55, 180, 1, 0, ziel);
    LotrechteLinien(0.2f, 84, 55, 180, 1, 0, ziel);
    TextDrucken(QStringLiteral("Zeitraum"), true, 10, 3, 60, false, ziel);
    TextDrucken(QStringLiteral("(mindestens ein Arbeitstag)"), false, 8, 3, 64, false, ziel);
    TextDrucken(QStringLiteral("Grund"), true, 10, 73, 60, false, ziel);
    TextDrucken(QStringLiteral("(Nr.)"), false, 8, 73, 64, false, ziel);
    TextDrucken(QStringLiteral("Erläuterungen"), true, 10, 86, 60, false, ziel);
    TextDrucken(QStringLiteral("(nur bei Grund Nr.5, soweit erforderlich)"), false, 8, 86, 64, false, ziel);
    // The rows start at 65 and 25 * 6.8 = 170 takes them exactly to the frame's bottom at 235.
    WaagrechteLinien(0.2f, 0, 65, 170, ZeilenProBlatt, 170.0f / ZeilenProBlatt, ziel);
}

void legendeDrucken(Zeichenziel& ziel)
{
    RahmenLinien(0.3f, 0, 240, 170, 265, ziel);
    TextDrucken(QStringLiteral("Abwesenheitsgründe:"), true, 10, 3, 245, false, ziel);
    TextDrucken(QStringLiteral("1 = Krankheit"), false, 8, 3, 249, false, ziel);
    TextDrucken(QStringLiteral("2 = Fortbildung"), false, 8, 3, 252.5f, false, ziel);
    TextDrucken(QStringLiteral("3 = Urlaub/Freistellung (soweit der Schulleiter für die Bewilligung") +
                    QStringLiteral("zuständig ist)/Arbeitsverhinderung (vgl. Ziffer 2.4 u.3 der VwV)"),
                false, 8, 3, 256, false, ziel);
    TextDrucken(QStringLiteral("4 = Prüfungen (z.B. Abnahme von Lehramtsprüfungen)"), false, 8, 3, 259.5f, false, ziel);
    TextDrucken(QStringLiteral("5 = sonstige Gründe"), false, 8, 3, 263, false, ziel);
}

} // namespace

QString AbwesenheitsDatum(const QDate& datum)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday. An invalid date gives 0 and would index
    // before the array, so callers must check the date first.
    static const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return QString::fromLatin1(tage[datum.dayOfWeek() - 1]) + QStringLiteral(", ") + QString::number(datum.day()) +
           QLatin1Char('.') + QString::number(datum.month()) + QLatin1Char('.') + QString::number(datum.year());
}

std::vector<Abwesenheitszeile> AbwesenheitenSammeln(int16_t lehrerNr, const LehrerSatz& lehrer, int jahr)
{
    std::vector<Abwesenheitszeile> zeilen;
    // Without a file of the previous year the current one is the only source.
    if (DateiVorhanden(JahresdateiPfad(QStringLiteral("LEH"), -1))) {
        const int16_t alt = LehrerSuchenVorjahr(lehrer.Kurz);
        if (alt > 0) {
            const Schliessen vorjahr{LehrerdateiOeffnen(-1)};
            // An abbreviation may have passed to somebody else since, so the absences are taken
            // over only after comparing the person.
            if (derselbe(SatzLesen<LehrerSatz>(vorjahr.nr, alt), lehrer))
                sammeln(abwesenheitLesen(-1, alt), jahr, zeilen);
        }
    }
    // Read last, so AktAbwesenheit is left with the current year's record.
    sammeln(abwesenheitLesen(0, lehrerNr), jahr, zeilen);
    // Stable, so entries with the same beginning keep their order: previous year's file first,
    // then by slot.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Abwesenheitszeile& a, const Abwesenheitszeile& b) { return a.beginn < b.beginn; });
    return zeilen;
}

void AbwesenheitsblattDrucken(int16_t lehrerNr, Zeichenziel& ziel)
{
    // The entries first: a failing file leaves nothing half drawn.
    const LehrerSatz lehrer = AktLehrer;
    const std::vector<Abwesenheitszeile> zeilen = AbwesenheitenSammeln(lehrerNr, lehrer, AbwesenheitsJahr);
    SeiteEinrichten(ziel, 20, 10, 0, 0);
    // Rounds up: 25 entries give 49 / 25 = 1 sheet, 26 give 50 / 25 = 2. No entries still give one
    // blank form.
    const int blaetter = std::max<int>(1, int(zeilen.size() + ZeilenProBlatt - 1) / ZeilenProBlatt);
    for (int b = 0; b < blaetter; ++b) {
        if (b > 0)
            ziel.NewPage();
        kopfDrucken(lehrer, ziel);
        for (int n = 1; n <= ZeilenProBlatt; ++n) {
            // Index across all sheets: the first row of the second sheet (b = 1, n = 1) is entry
            // 25.
            const size_t k = size_t(b * ZeilenProBlatt + n - 1);
            if (k >= zeilen.size())
                break;
            const Abwesenheitszeile& z = zeilen[k];
            // The text sits 1 mm above the row's lower line: row 1 at 70.8 over the line at 71.8,
            // row 25 at 234 over 235.
            const float y = 64 + 6.8f * float(n);
            QString zeitraum = datumOderText(z.beginnText);
            // A single day, with no end or the same text as the beginning, prints one date instead
            // of a range.
            if (!z.endeText.isEmpty() && z.beginnText != z.endeText)
                zeitraum += QStringLiteral(" - ") + datumOderText(z.endeText);
            TextDrucken(zeitraum, false, 11, 3, y, false, ziel);
            TextDrucken(z.grund, false, 11, 76, y, false, ziel);
            TextDrucken(z.erlaeuterung, false, 8, 86, y, false, ziel);
        }
        legendeDrucken(ziel);
    }
    // Each teacher's sheets end as a print document of their own; the copies are set again before
    // the next one begins. The preview skips both.
    if (ziel.istDrucker()) {
        ziel.EndDoc();
        ziel.setCopies(Kopien);
    }
}

// The pointer is only stored, so the target must outlive the print calls that use it; null
// restores the initial state.
void AbwesenheitsdruckerErsetzen(Zeichenziel* ziel)
{
    druckerErsatz() = ziel;
}

void AbwesenheitsblaetterDrucken(const QStringList& kuerzel, Zeichenziel& drucker)
{
    Lehrerblaetter::aufDrucker(drucker, [&kuerzel](Zeichenziel& ziel) {
        // The teacher is read from AktLehrer, so durchgehen must have that record loaded when it
        // calls back.
        Lehrerblaetter::durchgehen(24, kuerzel, [&ziel](int16_t nr, int) { AbwesenheitsblattDrucken(nr, ziel); });
    });
}

void AbwesenheitsblaetterVorschauen(const QStringList& kuerzel)
{
    Lehrerblaetter::vorschauen(
        24, kuerzel, [](Zeichenziel& ziel, int16_t nr) { AbwesenheitsblattDrucken(nr, ziel); },
        [kuerzel](QWidget* eigner) { AbwesenheitsblaetterAusdrucken(eigner, kuerzel); });
}

bool AbwesenheitsblaetterAusdrucken(QWidget* eigner, const QStringList& kuerzel)
{
    return Lehrerblaetter::ausdrucken(eigner, 24, druckerErsatz(), [&kuerzel](Zeichenziel& ziel) {
        Lehrerblaetter::durchgehen(24, kuerzel, [&ziel](int16_t nr, int) { AbwesenheitsblattDrucken(nr, ziel); });
    });
}

void AbwesenheitsblattVorschauen(int16_t lehrerNr)
{
    // The record shown, whether or not it has an abbreviation yet.
    const auto blatt = [lehrerNr](Zeichenziel& ziel) {
        DruckArt = 24;
        {
            // The inner block closes the teacher file before the drawing opens the absence files.
            const Schliessen datei{LehrerdateiOeffnen(0)};
            AktLehrer = SatzLesen<LehrerSatz>(datei.nr, lehrerNr);
        }
        AbwesenheitsblattDrucken(lehrerNr, ziel);
    };
    // Its caller, the absence window, is modal: the preview must take the input above it.
    frmVorschau* vorschau = frmVorschau::laden();
    if (vorschau->windowModality() != Qt::ApplicationModal) {
        // Qt applies a new modality only when a window is shown again, so a visible preview is
        // hidden first.
        vorschau->hide();
        vorschau->setWindowModality(Qt::ApplicationModal);
    }
    DruckArt = 24;
    SeiteEinrichtenOffen = true;
    vorschau->neuerAuftrag();
    vorschau->cmdDrucken(0)->setVisible(true);
    // Holds its own copy of blatt, which carries just the record number: printing later reads the
    // teacher and the absences again.
    vorschau->Ausdruck = [blatt](QWidget* eigner) {
        SeiteEinrichtenOffen = true;
        Lehrerblaetter::ausdrucken(eigner, 24, druckerErsatz(), blatt);
    };
    vorschau->zeichnenUndZeigen([vorschau, &blatt] { blatt(vorschau->ziel()); });
}
