#include "core/Konfliktpruefung.h"

#include "core/Satzdatei.h"
#include "core/Text1252.h"
#include "core/Textroutinen.h"

#include <QByteArrayView>
#include <cstring>

#include <algorithm>
#include <array>

QString KonfliktMeldung;
DoppelListe LehrerDoppelListe;
DoppelListe RaumDoppelListe;
int16_t AktStunde = 0;
int16_t AktKlassenNr = 0;
int16_t AktGruppe = 0;

namespace {

// The abbreviation fields of an entry, in the order the slot holds them.
enum class Feldart { Fach = 0, Lehrer = 1, Raum = 2 };

bool gelistet(const DoppelListe& liste, int klasse, int gruppe)
{
    for (int spalte = 1; spalte <= 10; ++spalte)
        if (liste(1, spalte) == klasse && liste(2, spalte) == gruppe)
            return true;
    return false;
}

// Both marks belong to one pair of alternatives ("ug" or "12").
bool beideIn(const QString& paar, const QString& a, const QString& b)
{
    return TextEnthalten(paar, a) > 0 && TextEnthalten(paar, b) > 0;
}

} // namespace

int16_t WochenKollision(const QString& neu, const QString& alt)
{
    if (beideIn(QStringLiteral("ug"), neu, alt) || beideIn(QStringLiteral("12"), neu, alt))
        return TextVergleich(neu, alt) == 1 ? 1 : 0;
    return 1;
}

namespace {

// The scan over classes 1 to `anzahl`. `plan` answers for class k and entry g whether an
// abbreviation field (Fach, Lehrer or Raum) holds the abbreviation, and gives the entry's week mark
// and the class's name, which is all the test needs of a class record.
template <class Plan>
Konflikt suchen(int anzahl, const Plan& plan, const QString& kuerzel, const QString& ug, int16_t modus,
                const Planstelle& stelle, const DoppelListe& lehrerDoppel, const DoppelListe& raumDoppel)
{
    for (int k = 1; k <= anzahl; ++k) {
        for (int g = 1; g <= 6; ++g) {
            if (modus == 1) {
                if (plan.gleich(k, g, Feldart::Fach) && WochenKollision(ug, plan.ug(k, g)) == 1)
                    return {true, QString()};
                continue;
            }
            if (modus != 2 && modus != 3)
                continue;
            if (gelistet(modus == 2 ? lehrerDoppel : raumDoppel, k, g) || (k == stelle.klassenNr && g == stelle.gruppe))
                continue;
            const bool gleich = plan.gleich(k, g, Feldart::Lehrer) || plan.gleich(k, g, Feldart::Raum);
            if (gleich && WochenKollision(ug, plan.ug(k, g)) == 1) {
                const QString text =
                    modus == 2 ? QStringLiteral(" schon verplant: ") : QStringLiteral(" schon belegt:");
                return {true, kuerzel + text + QLatin1Char('\r') + Trimmen(plan.kurz(k)) + QStringLiteral(" Gruppe ") +
                                  QString::number(g)};
            }
        }
    }
    return {};
}

// The slot of each class record, as the records hold it.
struct Saetze
{
    const std::vector<KlasseSatz>& klassen;
    const QString& kuerzel;
    int stunde;

    const StundeSatz& s(int k) const { return klassen[size_t(k - 1)].Stunde[stunde]; }
    bool gleich(int k, int g, Feldart art) const
    {
        const StundeSatz& st = s(k);
        const QString& feld = art == Feldart::Fach ? st.Fach[g] : art == Feldart::Lehrer ? st.Lehrer[g] : st.Raum[g];
        return TextVergleich(kuerzel, feld) == 1;
    }
    const QString& ug(int k, int g) const { return s(k).UG[g]; }
    const QString& kurz(int k) const { return klassen[size_t(k - 1)].Kurz; }
};

// The slot of each class record, as the file's bytes hold it: an abbreviation is compared as the
// stored bytes, trimmed of blanks; only what a conflict reports is decoded.
struct Bytes
{
    const QByteArray& bytes;
    QByteArray gesucht; // the abbreviation in the file's code page, trimmed
    bool moeglich;      // false: no stored field can equal the abbreviation
    int stunde;

    Bytes(const QByteArray& b, const QString& kuerzel, int t) : bytes(b), stunde(t)
    {
        const QString kern = TrimmenAnsicht(kuerzel).toString();
        gesucht = Text1252::kodieren(kern);
        // A blank abbreviation equals nothing, nor does one the code page cannot hold.
        moeglich = !IstLeer(kuerzel) && Text1252::dekodieren(gesucht) == kern;
    }
    // The `laenge` bytes at `versatz` of record k, as far as the bytes hold them.
    QByteArrayView feld(int k, int versatz, int laenge) const
    {
        const qsizetype pos = qsizetype(k - 1) * KlasseSatz::Laenge + versatz;
        if (pos >= bytes.size())
            return {};
        return QByteArrayView(bytes.constData() + pos, std::min<qsizetype>(laenge, bytes.size() - pos));
    }
    QByteArrayView eintrag(int k, int g, int feldNr) const
    {
        return feld(k, KlasseSatz::StundeVersatz(stunde) + (feldNr * 6 + g - 1) * 4, 4);
    }
    bool gleich(int k, int g, Feldart art) const
    {
        if (!moeglich)
            return false;
        QByteArrayView f = eintrag(k, g, int(art));
        while (!f.isEmpty() && f.front() == ' ')
            f = f.sliced(1);
        while (!f.isEmpty() && f.back() == ' ')
            f.chop(1);
        return f == QByteArrayView(gesucht);
    }
    QString ug(int k, int g) const { return dekodiert(eintrag(k, g, 3), 4); }
    QString kurz(int k) const { return dekodiert(feld(k, KlasseSatz::KurzVersatz, 4), 4); }
    // A field the bytes hold only in part reads as the blank record's.
    static QString dekodiert(QByteArrayView f, int laenge)
    {
        QByteArray voll(laenge, ' ');
        std::memcpy(voll.data(), f.data(), size_t(f.size()));
        return Text1252::feldDekodieren(voll.constData(), laenge);
    }
};

} // namespace

Konflikt KonfliktSuchen(const std::vector<KlasseSatz>& klassen, const QString& kuerzel, const QString& ug,
                        int16_t modus, const Planstelle& stelle, const DoppelListe& lehrerDoppel,
                        const DoppelListe& raumDoppel)
{
    const int anzahl = std::min<int>(KlasseSatz::Klassenzeilen, int(klassen.size()));
    return suchen(anzahl, Saetze{klassen, kuerzel, stelle.stunde}, kuerzel, ug, modus, stelle, lehrerDoppel,
                  raumDoppel);
}

bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, const std::vector<KlasseSatz>& klassen)
{
    const Konflikt k = KonfliktSuchen(klassen, kuerzel, ug, modus, Planstelle{AktStunde, AktKlassenNr, AktGruppe},
                                      LehrerDoppelListe, RaumDoppelListe);
    if (k.verplant && !k.meldung.isEmpty())
        KonfliktMeldung = k.meldung;
    return k.verplant;
}

bool SchonVerplant(const QString& kuerzel, const QString& ug, int16_t modus, int16_t klassendatei)
{
    // The class records are kept as their bytes while the file stays as it was: the editor tests
    // every entry typed, and a scan is a few comparisons per class.
    const Satzdatei& datei = Datei(klassendatei);
    const Planstelle stelle{AktStunde, AktKlassenNr, AktGruppe};
    if (stelle.stunde < 1 || stelle.stunde > 55)
        indexFehler();
    thread_local Dateikopie kopie;
    const QByteArray& bytes = kopie.bytes(datei, 1, KlasseSatz::Klassenzeilen);
    const Konflikt konflikt = suchen(KlasseSatz::Klassenzeilen, Bytes(bytes, kuerzel, stelle.stunde), kuerzel, ug,
                                     modus, stelle, LehrerDoppelListe, RaumDoppelListe);
    if (konflikt.verplant && !konflikt.meldung.isEmpty())
        KonfliktMeldung = konflikt.meldung;
    return konflikt.verplant;
}
