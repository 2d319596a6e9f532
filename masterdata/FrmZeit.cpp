/*
 * Shows the begin and end times of eleven lesson-time records and stores them together when the
 * window closes. The constructor builds one row per record in the order of `reihenfolge`, then
 * laden opens the file and fills the boxes. Boxes are numbered by record and not by screen row, so
 * loading and storing can simply count from 1 to 11. Nothing is written before Form_Unload, which
 * replaces the file content in one go and closes the file only if the window may close.
 */
#include "masterdata/FrmZeit.h"

#include "core/Dateiroutinen.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "masterdata/Rasterfelder.h"
#include "platform/Fensterhilfen.h"
#include "platform/Hilfe.h"
#include "printing/Listendruck.h"

#include <QGroupBox>
#include <QStyle>

namespace {

constexpr int Zeiten = 11;

// The records from top to bottom: the midday period stands between the sixth and the seventh.
constexpr int reihenfolge[Zeiten] = {1, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10};

// The argument is the record number, not the row: record 3 gives "3-te Stunde Beginn: ", record 11
// the label of period 0. Records 2 and 6 stand apart because their labels lack the trailing blank.
QString beginnText(int satz)
{
    // The labels as the window has always shown them, blanks included.
    switch (satz) {
    case 2:
        return QStringLiteral("2-te Stunde Beginn:");
    case 6:
        return QStringLiteral("6-te Stunde Beginn:");
    case 11:
        return QStringLiteral("0-te Stunde Beginn: ");
    default:
        return QStringLiteral("%1-te Stunde Beginn: ").arg(satz);
    }
}

// Gives exactly five characters: "8:00" gets one blank at the end, a longer text is cut.
QString fuenf(const QString& text)
{
    return text.left(5).leftJustified(5, QLatin1Char(' '));
}

} // namespace

FrmZeit::FrmZeit() : Fenster(QStringLiteral("FrmZeit"))
{
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Eingabe der Unterrichtszeiten"), 470);

    Frame1 = new QGroupBox(QStringLiteral("Auflistung der Unterrichtszeiten"), this);
    steuer(Frame1, QStringLiteral("Frame1"));
    Frame1->setGeometry(250, 8, 300, 360);
    auto* kopf = new Spaltenkopf(QStringLiteral(" Stunde                 Uhrzeit"), Frame1);
    steuer(kopf, QStringLiteral("lbKopf"));
    kopf->setGeometry(16, 20, 260, 16);
    QList<QWidget*> folge;
    // z is the row on the screen, satz the record. Row z = 6 holds record 11 at height 44 + 6 * 28
    // = 212 with boxes 21 and 22; the next row holds record 7 with boxes 13 and 14.
    for (int z = 0; z < Zeiten; ++z) {
        const int satz = reihenfolge[z];
        const int oben = 44 + z * 28;
        lbBeginn.laden(satz, Frame1)->setGeometry(16, oben + 2, 120, 18);
        lbBeginn(satz)->setText(beginnText(satz));
        lbBeginn(satz)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* beginn = tbKurz.laden(2 * satz - 1, Frame1);
        beginn->setGeometry(140, oben, 48, 22);
        beginn->setMaxLength(Satzcodec::breite(&ZeitSatz::Beginn));
        lbEnde.laden(satz, Frame1)->setGeometry(192, oben + 2, 40, 18);
        lbEnde(satz)->setText(QStringLiteral("Ende: "));
        lbEnde(satz)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* ende = tbKurz.laden(2 * satz, Frame1);
        ende->setGeometry(236, oben, 48, 22);
        ende->setMaxLength(Satzcodec::breite(&ZeitSatz::Ende));
        folge << beginn << ende;
    }
    // "Uhrzeit" over the first time field.
    kopf->spaltenSetzen({{}, {tbKurz(1)}});

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(250, 376, 300, 72));
    const Rasterfelder::Knopf knoepfe[] = {
        {0, "", QStyle::SP_FileDialogContentsView, "Drucken", QRect(20, 20, 44, 40)},
        {1, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(128, 20, 44, 40)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(236, 20, 44, 40)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, knoepfe);
    folge << cmdAktion(0) << cmdAktion(1) << cmdAktion(5);
    Rasterfelder::TabfolgeSetzen(folge);

    tbKurz.GotFocus = [this](int i) { TextMarkieren(tbKurz(i)); };
    cmdAktion.Click = [this](int i) {
        if (i == 0)
            LeereSeiteVorschauen();
        else if (i == 1)
            entladen();
        else if (i == 5)
            HilfeZeigen(1810);
    };
    laden();
}

// Runs after all controls exist. The file must be open before the eleven reads, each of which is a
// step of its own.
void FrmZeit::laden()
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([this] { ZeitDateinummer = ZeitdateiOeffnen(); });
    for (int i = 1; i <= Zeiten; ++i)
        schritt([this, i] {
            const auto zeit = SatzLesen<ZeitSatz>(ZeitDateinummer, i);
            tbKurz(2 * i - 1)->setText(zeit.Beginn);
            tbKurz(2 * i)->setText(zeit.Ende);
        });
    schritt([this] {
        FormZentrieren(Frame1);
        FormZentrieren(Frame2);
    });
    tbKurz(1)->setFocus();
}

void FrmZeit::Form_Unload()
{
    // All eleven records are written, changed or not, in one step: a refused store leaves the
    // file as it was and the window open with what was typed.
    const bool schliessen = beimSchliessenSpeichern([this] {
        // The number is still 0 if the file was never opened; the boxes then hold nothing that
        // came from it, and no store is tried.
        if (ZeitDateinummer == 0)
            return;
        std::vector<ZeitSatz> zeiten;
        // Goes by record number, so the midday period lands in record 11 although it is shown
        // seventh.
        for (int i = 1; i <= Zeiten; ++i)
            zeiten.push_back(ZeitSatz{fuenf(tbKurz(2 * i - 1)->text()), fuenf(tbKurz(2 * i)->text())});
        DateienErsetzen({MitSaetzen(Datei(ZeitDateinummer).pfad(), zeiten)});
    });
    // If the window stays open, the file number is still needed for the next attempt to store.
    if (schliessen)
        DateiSchliessen(ZeitDateinummer);
}
