/*
 * Prints which subjects stand at which position of the school-authority form, in three orders side
 * by side. FachfolgeformVon gives the number of positions and the headings for the chosen school
 * type, FachfolgeZeilen spreads the subject records over these rows, and FolgeEintrag turns the
 * subjects of one cell into text. Fachfolgeliste ties them together and draws, moving the global
 * ErsteZeileY down the page as it goes.
 */
#include "printing/Fachfolgeliste.h"

#include "core/Beschriftungen.h"
#include "core/Dateiroutinen.h"
#include "core/Fachfolge.h"
#include "core/Fensterzustand.h"
#include "core/Programm.h"
#include "core/Puffer.h"
#include "core/Satzdatei.h"
#include "core/Textroutinen.h"
#include "printing/Listen.h"
#include "printing/Listendruck.h"
#include "printing/ModDruck.h"

#include <QFile>

Fachfolgeform FachfolgeformVon(int16_t schulart)
{
    // A Hauptschule with Werkrealschule has the form of the Hauptschule.
    if (schulart == 5)
        schulart = 2;
    Fachfolgeform form;
    // Worked out after the mapping above, so type 5 also takes its headings from the record of
    // type 2.
    form.titelSatz = FolgeSatz(schulart, 1);
    switch (schulart) {
    case 1:
        form.positionen = 30;
        form.ueberschriften = {{1, 1}, {21, 22}, {24, 26}, {26, 29}};
        break;
    case 2:
    case 4:
        form.positionen = 31;
        form.ueberschriften = {{1, 1}, {22, 23}, {25, 27}, {29, 32}};
        break;
    case 3:
        form.positionen = 30;
        form.ueberschriften = {{1, 1}, {22, 23}, {28, 30}};
        break;
    // An unknown type keeps 0 positions, by which Fachfolgeliste recognises that there is no form.
    default:
        break;
    }
    return form;
}

std::vector<Fachfolgezeile> FachfolgeZeilen(const std::vector<FachSatz>& faecher, const CaptionsSatz& titel,
                                            const Fachfolgeform& form)
{
    // A row exists for every position from the start, so one without subjects still appears in the
    // list.
    std::vector<Fachfolgezeile> zeilen(size_t(form.positionen));
    for (int i = 1; i <= form.positionen; ++i)
        zeilen[size_t(i - 1)].position = i;
    // Heading positions have to lie between 1 and form.positionen, as they index the rows
    // directly.
    for (const auto& [position, zeile] : form.ueberschriften) {
        Fachfolgezeile& z = zeilen[size_t(position - 1)];
        z.mitUeberschrift = true;
        z.ueberschrift = titel.Zeile[zeile].mid(1);
    }
    for (size_t n = 0; n < faecher.size() && n < size_t(FachSatz::Anzahl); ++n) {
        FachSatz f = faecher[n];
        // A blank record is a gap, not the end: later subjects are still taken.
        if (IstLeer(f.Kurz))
            continue;
        for (int k = 1; k <= 3; ++k) {
            // A result of 0 or less leaves the subject out of this order. Position 22 in the
            // second order goes to zeilen[21].faecher[1]; one subject can stand in all three
            // orders.
            const int position = Fachfolge::FolgeWert(Fachfolge::Folgefeld(f, k), form.positionen);
            if (position > 0)
                zeilen[size_t(position - 1)].faecher[size_t(k - 1)].push_back({Trimmen(f.Kurz), Trimmen(f.Name)});
        }
    }
    return zeilen;
}

std::pair<QString, QString> FolgeEintrag(const std::vector<Folgefach>& faecher)
{
    // The empty pair is the sign for the drawing loop to leave the cell blank.
    if (faecher.empty())
        return {};
    QString name = faecher.front().name;
    if (faecher.size() > 1) {
        QStringList andere;
        for (size_t i = 1; i < faecher.size(); ++i)
            andere << faecher[i].kurz;
        name += QStringLiteral(" (auch: ") + andere.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return {faecher.front().kurz, name};
}

Meldung TiteldateiFehlt()
{
    return Meldung{QStringLiteral("Die Datei ") + CaptionsDateiName +
                       QStringLiteral(" mit den Überschriften des Schulamtsformulars fehlt im Programmverzeichnis!") +
                       QStringLiteral("\rDie Fachfolgen werden ohne Überschriften gedruckt."),
                   QStringLiteral("Hinweis..."), Symbol::Information, Knoepfe::Ok, 0};
}

void Fachfolgeliste(Zeichenziel& ziel)
{
    const Fachfolgeform form = FachfolgeformVon(GewaehlteSchulart);
    ListenTitel = QStringLiteral("Fachfolgen Schulamtsformular ");
    // Starts out empty, so the rows can be built in the same way when the titles file is missing.
    CaptionsSatz titel = Satzcodec::leer<CaptionsSatz>();
    if (form.positionen > 0) {
        if (QFile::exists(DateinameAufloesen(ProgrammPfad + CaptionsDateiName)))
            titel = CaptionsLesen(form.titelSatz);
        else
            Dialoge().meldung(TiteldateiFehlt());
    }
    ErsteZeileOben = KopfLinieY + KopfLinienAbstand;
    // The 4 extra rows hold the group headings: 30 positions give 34 rows. They also keep the
    // divisor below above zero when there is no form.
    ZeilenProSeite = int16_t(form.positionen + 4);
    ZeilenHoehe = (RahmenHoehe - ErsteZeileOben) / ZeilenProSeite;
    Spalte[1] = 7, Spalte[2] = 9, Spalte[3] = 21;

    KopfzeileDrucken(ziel);
    const auto kopf = [&](const char* text, float x, bool rechts = false) {
        TextDrucken(QString::fromUtf8(text), true, GroesseKopf, x, SpaltenkopfY, rechts, ziel);
    };
    kopf("Nr", 7, true);
    for (int k = 0; k < 3; ++k) {
        kopf("KZ", Spalte[2] + 60 * k);
        TextDrucken(QStringLiteral("Folge %1").arg(k + 1), true, GroesseKopf, Spalte[3] + 60 * k, SpaltenkopfY, false,
                    ziel);
    }
    // Without a form the page ends here, with its title and column headings.
    if (form.positionen == 0)
        return;

    const auto faecher = SaetzeLesen<FachSatz>(DateinummerProfil, FachSatz::Anzahl);
    AktFach = faecher.back();
    // From here on this is the lower edge of the row last drawn; it is moved down before a row is
    // printed.
    ErsteZeileY = ErsteZeileOben;
    const auto regel = [&] { WaagrechteLinien(0.2f, 0, ErsteZeileY, RahmenBreite, 1, 0, ziel); };
    for (const Fachfolgezeile& z : FachfolgeZeilen(faecher, titel, form)) {
        if (z.mitUeberschrift) {
            ErsteZeileY += ZeilenHoehe;
            // The text sits a quarter of a row above the lower edge, clear of the rule drawn
            // there.
            TextDrucken(z.ueberschrift, true, SchriftZeile, Spalte[1], ErsteZeileY - ZeilenHoehe / 4, false, ziel);
            regel();
        }
        ErsteZeileY += ZeilenHoehe;
        const float y = ErsteZeileY - ZeilenHoehe / 4;
        TextDrucken(QString::number(z.position) + QLatin1Char(')'), false, GroesseKopf, Spalte[1], y, true, ziel);
        for (int k = 0; k < 3; ++k) {
            const auto [kurz, name] = FolgeEintrag(z.faecher[size_t(k)]);
            if (kurz.isEmpty())
                continue;
            // The three orders lie 60 units apart: abbreviations at 9, 69 and 129, names at 21, 81
            // and 141.
            TextDrucken(kurz, false, SchriftZeile, Spalte[2] + 60 * k, y, false, ziel);
            TextDrucken(name, false, SchriftZeile, Spalte[3] + 60 * k, y, false, ziel);
        }
        regel();
    }
}
