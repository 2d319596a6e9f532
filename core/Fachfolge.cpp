/*
 * Turns the order texts stored in the subject records into grid lines and back, and supplies the
 * measures of each school type's form. Belegung reads all subjects into a table of lines by
 * sequences, and FolgenAendern writes changed lines back. Both pick the field with Folgefeld and
 * parse it with FolgeWert, so they agree on which line a stored text names.
 */
#include "core/Fachfolge.h"

#include "core/Beschriftungen.h"
#include "core/Textroutinen.h"

namespace Fachfolge {

Formular FormularVon(int schulart)
{
    // A lambda, so that FolgeSatz is asked only for codes 1 to 4; the default branch never calls
    // it.
    const auto saetze = [schulart] {
        return std::array<int, 3>{FolgeSatz(int16_t(schulart), 1), FolgeSatz(int16_t(schulart), 2),
                                  FolgeSatz(int16_t(schulart), 3)};
    };
    switch (schulart) {
    case 1:
        return {30, 34, saetze(), 22, QStringLiteral("Fachfolgen Realschule")};
    case 2:
        return {31, 35, saetze(), 23, QStringLiteral("Fachfolgen Hauptschule")};
    case 3:
        return {30, 33, saetze(), 23, QStringLiteral("Fachfolgen Förderschule")};
    case 4:
        return {31, 35, saetze(), 23, QStringLiteral("Fachfolgen Grundschule")};
    default:
        return {};
    }
}

QString& Folgefeld(FachSatz& f, int folge)
{
    // Anything other than 1 or 2 ends at Folge3.
    return folge == 1 ? f.Folge1 : folge == 2 ? f.Folge2 : f.Folge3;
}

int FolgeWert(const QString& gespeichert, int zeilen)
{
    const QString t = Trimmen(gespeichert);
    int i = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to 0 to 9.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    // "12a" gives 12; a text without leading digits, or a number too big for int, gives 0.
    const int wert = t.left(i).toInt();
    return wert > 0 && wert <= zeilen ? wert : 0;
}

QString FolgeText(int zeile)
{
    return QString::number(zeile).leftJustified(2, QLatin1Char(' '));
}

Meldung NichtDefiniert(const QString& kurz4)
{
    return Meldung{QStringLiteral("Das Kurzzeichen ") + kurz4 + QStringLiteral(" ist nicht definiert!") +
                       QStringLiteral("\rMit Doppelklick kann rechts\rdas richtige Kürzel gewählt werden!"),
                   QStringLiteral("Kann es sein, dass...?"), Symbol::Frage, Knoepfe::Ok, 0};
}

std::vector<std::array<int, 3>> Belegung(const std::vector<FachSatz>& faecher, int zeilen)
{
    // A negative count would turn into a huge size_t.
    std::vector<std::array<int, 3>> belegung(size_t(std::max(zeilen, 0)), {0, 0, 0});
    for (int n = 1; n <= int(faecher.size()); ++n) {
        // A copy, since Folgefeld needs a subject it may change.
        FachSatz f = faecher[size_t(n - 1)];
        if (IstLeer(f.Kurz))
            continue;
        for (int k = 1; k <= 3; ++k)
            if (const int zeile = FolgeWert(Folgefeld(f, k), zeilen); zeile > 0)
                belegung[size_t(zeile - 1)][size_t(k - 1)] = n;
    }
    return belegung;
}

void FolgenAendern(std::vector<FachSatz>& faecher, const std::vector<Zeilenwahl>& aenderungen, int zeilen)
{
    for (FachSatz& f : faecher)
        for (const Zeilenwahl& a : aenderungen)
            if (FolgeWert(Folgefeld(f, a.folge), zeilen) == a.zeile)
                Folgefeld(f, a.folge) = QStringLiteral("0 ");
    // A change with nr 0 only clears its line. A subject chosen for two lines of one sequence
    // keeps the later one, as it has one field per sequence.
    for (const Zeilenwahl& a : aenderungen)
        if (a.nr >= 1 && a.nr <= int(faecher.size()))
            Folgefeld(faecher[size_t(a.nr - 1)], a.folge) = FolgeText(a.zeile);
}

} // namespace Fachfolge
