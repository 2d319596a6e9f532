/*
 * Builds the start-data menu and carries out its buttons. Window buttons end in oeffnen, which
 * turns the button number into a window name and takes the opener from the table filled by
 * FensterAnmelden. The UNTIS import takes two steps: first the notice, then two buttons that
 * replace button 1 and ask for the file. Changing the data directory writes the profile, then
 * moves the shared path and the file names, in that order. The main menu reads the same profile
 * and path, so the two must not drift apart.
 */
#include "app/FrmAnfang.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Laufzeitfehler.h"
#include "core/Programm.h"
#include "core/Programmstart.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Umwandlung.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "platform/Verzeichniswahl.h"
#include "platform/frmAnfrage.h"
#include "platform/frmFortschritt.h"
#include "platform/frmMessage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>

namespace {

const QString Cr = QStringLiteral("\r");

} // namespace

// The names are those FensterDesKnopfs returns, so every window button finds its key here.
Fenstertabelle& FrmAnfang::Oeffner()
{
    // Filled in by FensterAnmelden when the program is assembled.
    static Fenstertabelle tabelle = {
        {QStringLiteral("FrmLehr"), {}}, {QStringLiteral("FrmRaum"), {}},      {QStringLiteral("FrmKlassen"), {}},
        {QStringLiteral("FrmFach"), {}}, {QStringLiteral("FrmFachFolge"), {}}, {QStringLiteral("FrmZeit"), {}},
    };
    return tabelle;
}

FrmAnfang::Importe& FrmAnfang::Einleseroutinen()
{
    // An import still to come has no routine yet; its buttons stay disabled until it has one.
    static Importe importe = {
        {}, // AlteDatenUmwandeln
        {}, // UntisEinlesen
    };
    return importe;
}

// The single link between button numbers and window names: oeffnen uses it to find the opener, and
// cmdAnfangsdaten_Click takes an empty result as nothing to open. A new window button needs a case
// here and an opener under the same name.
QString FrmAnfang::FensterDesKnopfs(int index)
{
    switch (index) {
    case 2:
        return QStringLiteral("FrmLehr");
    case 3:
        return QStringLiteral("FrmRaum");
    case 4:
        return QStringLiteral("FrmKlassen");
    case 5:
        return QStringLiteral("FrmFach");
    case 6:
        return QStringLiteral("FrmFachFolge");
    case 7:
        return QStringLiteral("FrmZeit");
    default:
        return {};
    }
}

FrmAnfang::FrmAnfang() : Fenster(QStringLiteral("FrmAnfang"))
{
    const Menuerahmen rahmen = MenuerahmenBauen(*this, QRect(200, 90, 400, 420));
    Frame1 = rahmen.Frame1;
    Label1 = rahmen.Label1;

    Frame2 = new QGroupBox(Frame1);
    steuer(Frame2, QStringLiteral("Frame2"));
    Frame2->setGeometry(10, 40, 380, 316);
    Frame3 = new QGroupBox(Frame1);
    steuer(Frame3, QStringLiteral("Frame3"));
    Frame3->setGeometry(10, 360, 380, 50);

    // Top to bottom.
    const QList<std::pair<int, const char*>> knoepfe = {
        {11, "Standardverzeichnis festlegen"},
        {2, "Lehrer"},
        {3, "Räume"},
        {4, "Klassen"},
        {5, "Fächer"},
        {6, "Fachabfolge im Schulamtsformular"},
        {7, "Unterrichtszeiten"},
        {0, "Qtl8.0 Daten einlesen"},
        {1, "UNTIS Daten einlesen"},
    };
    // The position in the list, not the button's number, gives the row: number 11 stands in row 0
    // and number 1 in row 8. Nine rows of 34 plus a margin of 10 make the 316 of Frame2's height.
    for (int zeile = 0; zeile < knoepfe.size(); ++zeile)
        MenueknopfBauen(cmdAnfangsdaten, knoepfe[zeile].first, Frame2, 10, zeile, 360, 34,
                        QString::fromUtf8(knoepfe[zeile].second));
    cmdAnfangsdaten.laden(8, Frame2)->hide();
    // Row 8 begins at 10 + 34 * 8 = 282, the row of button 1. The pair spans the width of that
    // button: 10 to 185 and 195 to 370, against 10 to 370.
    const int untisZeile = 10 + 34 * 8;
    cmdUntis.laden(0, Frame2)->setText(QStringLiteral("Neue Umwandlung"));
    cmdUntis(0)->setGeometry(10, untisZeile, 175, 28);
    cmdUntis.laden(1, Frame2)->setText(QStringLiteral("Erneute Umwandlung"));
    cmdUntis(1)->setGeometry(195, untisZeile, 175, 28);
    untisKnoepfeZeigen(false);

    FussknoepfeBauen(cmdBeenden, Frame3);

    cmdAnfangsdaten.Click = [this](int i) { cmdAnfangsdaten_Click(i); };
    cmdUntis.Click = [this](int i) { cmdUntis_Click(i); };
    cmdBeenden.Click = [this](int i) { cmdBeenden_Click(i); };

    abfangen(QStringLiteral("Form_Load"), [this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
        setWindowTitle(ProgrammTitel() + QLatin1Char(' ') + VersionsText);
        // Centring needs the final sizes, so it follows FormAnpassen. In a window of 800 by 600, a
        // frame of 400 by 420 lands at 200, 90.
        Frame1->move((width() - Frame1->width()) / 2, (height() - Frame1->height()) / 2);
        Label1->setText(QStringLiteral("Ausgangsdaten eingeben ") + Schuljahr(QStringLiteral("/")));
    });
}

void FrmAnfang::cmdAnfangsdaten_Click(int index)
{
    switch (index) {
    case 0:
        if (Einleseroutinen().AlteDatenUmwandeln)
            Einleseroutinen().AlteDatenUmwandeln();
        break;
    case 1:
        untisHinweis();
        break;
    case 6:
        fachfolgeOeffnen();
        break;
    case 11:
        verzeichnisFestlegen();
        break;
    default:
        // Covers the plain window buttons 2, 3, 4, 5 and 7; a number without a window, such as 8,
        // does nothing.
        if (!FensterDesKnopfs(index).isEmpty())
            oeffnen(index);
        break;
    }
}

void FrmAnfang::oeffnen(int index)
{
    const QString name = FensterDesKnopfs(index);
    FensterZeigen(name, Oeffner()[name]);
}

void FrmAnfang::fachfolgeOeffnen()
{
    // A school type that is no number is reported; the last one chosen stays.
    abfangen(QStringLiteral("cmdAnfangsdaten_Click"), [] {
        bool zahl = false;
        // " 3 " gives 3, while an empty or lettered entry leaves zahl false and ends in the throw,
        // before GewaehlteSchulart is touched.
        const int art = Profil.Schulart.trimmed().toInt(&zahl);
        if (!zahl)
            throw Laufzeitfehler(Fehlernummer::Typenkonflikt, QStringLiteral("Typen unverträglich"));
        GewaehlteSchulart = int16_t(art);
    });
    // Reached after a reported number error as well. The question is modal, so it is over before
    // the subject-order window opens.
    if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j"))
        (new frmAnfrage)->anzeigenModal();
    oeffnen(6);
}

// Button 1 and the pair share one row, so the two sides are switched against each other and never
// overlap.
void FrmAnfang::untisKnoepfeZeigen(bool zeigen)
{
    cmdUntis(0)->setVisible(zeigen);
    cmdUntis(1)->setVisible(zeigen);
    cmdAnfangsdaten(1)->setVisible(!zeigen);
}

void FrmAnfang::untisHinweis()
{
    if (Profil.UntisHinweis == QLatin1String("1")) {
        auto* hinweis = new frmMessage;
        hinweis->setWindowTitle(QStringLiteral(" "));
        hinweis->ImgFrage->show();
        hinweis->imgInfo->hide();
        hinweis->imgStop->hide();
        hinweis->cmdGelesen->hide();
        // The notice comes before every import: a box to turn it off would change nothing.
        hinweis->chkNachrichtZeigen->hide();
        hinweis->cmdJaNein(0)->show();
        hinweis->cmdJaNein(1)->show();
        hinweis->labText->setText(QStringLiteral("Dieser Menüpunkt ist ausschließlich zur Umwandlung von Daten,"
                                                 " die mit dem Stundenplanprogramm UNTIS erstellt wurden.\n"
                                                 "Für eine fehlerfreie Umwandlung ist folgendes zu beachten:\n"
                                                 "- sind alle Kürzel maximal 4 Zeichen lang?\n"
                                                 "- sind die Daten ins alte UNTIS-Format konvertiert?\n"
                                                 "  (Datei - Import/Export - Daten im alten Untisformat exportieren?)\n"
                                                 "- entsprechen die Klassenlehrernamen den Lehrernamen?\n"
                                                 "- beginnen die AG-Namen mit 'AG'?\n"
                                                 "\n"
                                                 "Wollen Sie mit der Umwandlung beginnen?"));
        // Closing the notice by its close box answers no.
        AntwortJa = false;
        hinweis->anzeigenModal();
    } else {
        AntwortJa = true;
    }
    // Without the notice the answer counts as yes. A yes starts no import yet; it swaps button 1
    // for the pair, whose click asks for the file.
    if (AntwortJa)
        untisKnoepfeZeigen(true);
}

void FrmAnfang::cmdUntis_Click(int index)
{
    const auto& einlesen = Einleseroutinen().UntisEinlesen;
    if (!einlesen)
        return;
    try {
        const QString datei =
            Dialoge().dateiWaehlen(QStringLiteral("Öffnen"), QStringLiteral("UNTIS-Datei|*.gpn;*.gpu|"), DatenPfad);
        // An empty choice is turned into an exception so that cancelling takes the same way back
        // as a failed import: notice, button 1 restored, progress closed.
        if (datei.isEmpty())
            throw Laufzeitfehler(32755, QStringLiteral("Abbrechen wurde ausgewählt."));
        UntisDatei = datei;
        // Button 0 passes true, button 1 false. UntisDatei is already set, so it names the chosen
        // file even if the import fails.
        einlesen(index == 0, UntisDatei);
    } catch (...) {
        MsgBox(QStringLiteral("Vorgang wurde abgebrochen!") + Cr +
                   QStringLiteral("UNTIS-Datei wurde nicht umgewandelt!"),
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
        untisKnoepfeZeigen(false);
        if (auto* fortschritt = geladenes<frmFortschritt>())
            fortschritt->entladen();
        Dialoge().fortschrittEnde();
    }
}

void FrmAnfang::verzeichnisFestlegen()
{
    if (MsgBox(QStringLiteral("Das momentane Verzeichnis für die QTL-Dateien ist:") + Cr + DatenPfad + Cr +
                   QStringLiteral("Soll dieses geändert werden?"),
               Knoepfe::JaNein, Symbol::Frage, QStringLiteral("Anfrage...")) != Antwort::Ja)
        return;
    const QString gewaehlt = VerzeichnisWaehlen(QStringLiteral("Verzeichnis für Dateien wählen:"));
    // A lone backslash stands for no directory taken; DatenSichern in the main menu tests the
    // chooser's result for the same.
    if (gewaehlt == QLatin1String("\\")) {
        MsgBox(QStringLiteral("Das Verzeichnis für die Velmora-Dateien bleibt weiterhin:") + Cr + DatenPfad,
               Knoepfe::Ok, Symbol::Information, QStringLiteral("Auftrag ausgeführt..."));
        return;
    }
    int16_t typ = 0;
    QString typText, name;
    LaufwerkPruefen(gewaehlt, typ, typText, name);
    // Takes the drive type that LaufwerkPruefen has just filled in; an empty text means the
    // directory is accepted.
    const Meldung ablehnung = NeuesVerzeichnisPruefen(gewaehlt, typ, DatenPfad);
    if (!ablehnung.text.isEmpty()) {
        Dialoge().meldung(ablehnung);
        return;
    }
    // The profile is written first: when that fails, the old directory stays in use too.
    Schulprofil profil = Profil;
    profil.Datenverzeichnis = gewaehlt;
    ProfilSchreiben(profil);
    Profil = profil;
    // From here the new path is live; DateinamenSetzen and the conversion calls below come after
    // it so that they run with the new directory in place.
    DatenPfad = gewaehlt;
    DateinamenSetzen();
    MsgBox(QStringLiteral("Das Verzeichnis für die QTL-Dateien ist nun:") + Cr + DatenPfad, Knoepfe::Ok,
           Symbol::Information, QStringLiteral("Auftrag ausgeführt..."));
    MeldungenZeigen(UmwandlungsMeldungen(DateienAktualisierenVorjahr() + DateienAktualisieren()));
}

void FrmAnfang::cmdBeenden_Click(int index)
{
    if (index == 0) {
        HilfeZeigen(1010);
        return;
    }
    entladen();
    FensterEntladen(QStringLiteral("FrmAuswahl"));
}
