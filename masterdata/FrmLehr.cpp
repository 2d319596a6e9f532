/*
 * Drives the teacher grid, in which row r stands for record r of the teacher file. A field checks
 * its text when it is left and then writes its own record, while removing, inserting, sorting,
 * moving and confirmed renaming go through a Zeilenumbau. That object reads the files whole, lets
 * the rule functions change the records in memory and stores the result in one step, after which
 * the rows are redrawn from memory. AktZeile, AltKurz and KuerzelGeaendert carry the last row, its
 * former abbreviation and the edit mark between the focus, validation and button handlers. Code
 * that fills the fields itself clears that mark afterwards, since such a change is no edit by the
 * user.
 */
#include "masterdata/FrmLehr.h"

#include "core/Dateiroutinen.h"
#include "core/Dialogdienst.h"
#include "core/Fensterzustand.h"
#include "core/Jahresdateien.h"
#include "core/KuerzelErsetzen.h"
#include "core/Puffer.h"
#include "core/Saetze.h"
#include "core/Satzdatei.h"
#include "core/Schuljahr.h"
#include "core/Schulprofil.h"
#include "core/Textroutinen.h"
#include "core/Zahlen.h"
#include "masterdata/FrmAbwesenheit.h"
#include "masterdata/FrmRestdaten.h"
#include "masterdata/Klassenregeln.h"
#include "masterdata/Lehrerregeln.h"
#include "masterdata/Rasterfelder.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fensterhilfen.h"
#include "platform/Fortschrittsfenster.h"
#include "platform/Hilfe.h"
#include "platform/frmAnfrage.h"
#include "platform/frmListen.h"
#include "printing/Listendruck.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QStyle>

using namespace Lehrerregeln;

namespace {

// The abbreviation that takes the place of a removed teacher's in the class records: a field of
// full width holding blanks, not an empty string.
const QString vierBlanks = QStringLiteral("    ");

// Design positions (800 x 600): three blocks of 25 rows.
constexpr int blockLinks[3] = {6, 268, 530};
constexpr int ersteZeileOben = 34;
constexpr int zeilenHoehe = 16;

Antwort zeigen(const Meldung& m)
{
    return Dialoge().meldung(m);
}

// Every archived teacher; a cut-off last record is completed with blanks, not dropped. A missing
// archive holds none.
std::vector<AbgangSatz> abgangLesen(const QString& pfad)
{
    const QFileInfo info(DateinameAufloesen(pfad));
    if (!info.exists())
        return {};
    // The division rounds up so that a partial record counts. With a record length of L, a file of
    // 2L + 1 bytes gives 3L / L = 3 records, and one of exactly 2L bytes gives 2.
    return SaetzeLesen<AbgangSatz>(info.filePath(), int((info.size() + AbgangSatz::Laenge - 1) / AbgangSatz::Laenge));
}

// The teacher and absence files, and where an operation needs them the archive and the class
// file, read whole before a row operation; their new content is put in place together or not at
// all. The archive goes first, so that no teacher leaves the list before the archive holds him.
// Whatever the operation did, the teachers' class links then agree with the class records.
struct Zeilenumbau
{
    // An empty pfadLAB or pfadDAT means that the archive or the class file takes no part in the
    // operation, and einsetzen() leaves it out. archivLesen() and klassenLesen() set the path
    // together with the records, so a file is written only after its content was loaded.
    QString pfadLEH, pfadLAW, pfadLAB, pfadDAT;
    // Set for every operation, unlike pfadDAT, so that the links can be compared with the class
    // file even when that file itself is not to be rewritten.
    QString klassendatei; // the year's class file, whose records the links follow
    Kollegium k;
    std::vector<AbgangSatz> abgang;
    std::vector<KlasseSatz> klassen;

    Zeilenumbau(const QString& leh, const QString& law, const QString& dat)
        : pfadLEH(leh), pfadLAW(law), klassendatei(DateinameAufloesen(dat))
    {
        // Record r stands at index r - 1 here, so row 1 of the grid is k.lehrer[0].
        k.lehrer = SaetzeLesen<LehrerSatz>(pfadLEH);
        k.abwesenheit = SaetzeLesen<AbwesenheitSatz>(pfadLAW);
    }
    void archivLesen(const QString& lab)
    {
        pfadLAB = DateinameAufloesen(lab);
        abgang = abgangLesen(pfadLAB);
    }
    void klassenLesen(const QString& dat)
    {
        // Without a class file there is no reference to carry.
        if (!QFileInfo::exists(DateinameAufloesen(dat)))
            return;
        // Set only once the file is known to exist; otherwise einsetzen() would include a class
        // file that was not there before.
        pfadDAT = dat;
        klassen = SaetzeLesen<KlasseSatz>(pfadDAT);
    }

    // A teacher taken back from the archive, or one whose class went while he was away, names
    // the class whose record names him, and no other.
    void verknuepfungenAbgleichen()
    {
        // Class records already loaded take precedence over the file, because the operation may
        // have changed abbreviations in them that are not on disk yet. Otherwise the file is read
        // just for the comparison. With neither, the links stay as they are.
        if (!pfadDAT.isEmpty())
            Klassenregeln::LehrerVerknuepfungen(k.lehrer, Zeilen, klassen, KlasseSatz::Klassenzeilen);
        else if (QFileInfo::exists(klassendatei))
            Klassenregeln::LehrerVerknuepfungen(k.lehrer, Zeilen,
                                                SaetzeLesen<KlasseSatz>(klassendatei, KlasseSatz::Klassenzeilen),
                                                KlasseSatz::Klassenzeilen);
    }

    void einsetzen()
    {
        // This changes k.lehrer, so it has to run before the teacher records are turned into file
        // content below.
        verknuepfungenAbgleichen();
        QList<QPair<QString, QByteArray>> dateien;
        // LehrerAusAbgang() clears pfadLAB after a refused pick, and this test then keeps the
        // archive untouched although it was read.
        if (!pfadLAB.isEmpty()) {
            // The archive is read in sequence: it holds exactly its records.
            QByteArray lab;
            for (const AbgangSatz& a : abgang)
                lab += Satzcodec::inBytes(a);
            dateien.append({pfadLAB, lab});
        }
        dateien.append(MitSaetzen(pfadLEH, k.lehrer));
        dateien.append(MitSaetzen(pfadLAW, k.abwesenheit));
        if (!pfadDAT.isEmpty())
            dateien.append(MitSaetzen(pfadDAT, klassen));
        // All files go into a single call. Replacing them one by one could leave, after a failure,
        // a class naming a teacher by an abbreviation the teacher file no longer holds.
        DateienErsetzen(dateien);
    }
};

} // namespace

FrmLehr::FrmLehr() : Fenster(QStringLiteral("FrmLehr"))
{
    // The order matters: the handlers are attached to controls that must exist already, and
    // laden() fills the fields last and clears the edit mark which that filling may set.
    Rasterfelder::FensterEinrichten(*this, QStringLiteral("Eingabe der Lehrer"), 556);
    steuerelementeAnlegen();
    ereignisseAnschliessen();
    laden();
}

void FrmLehr::steuerelementeAnlegen()
{
    Frame1 = Rasterfelder::ZeilenrahmenAnlegen(*this, QStringLiteral("Auflistung der Lehrer"), 792, 440);
    for (int b = 0; b < 3; ++b) {
        QLabel* kopf = lbBezeichnung.laden(b, Frame1);
        kopf->setGeometry(blockLinks[b], 16, 256, 16);
        kopf->setText(QStringLiteral("  Nr    KZ          AR   Name"));
    }
    for (int r = 1; r <= Zeilen; ++r) {
        // Rows run down a block before the next block starts. Row 27 gives block 26 / 25 = 1 and
        // position 26 % 25 = 1, hence left edge 268 and top 34 + 16 = 50.
        const int block = (r - 1) / 25;
        const int oben = ersteZeileOben + ((r - 1) % 25) * zeilenHoehe;
        const int links = blockLinks[block];
        QLabel* nr = lbNr.laden(r, Frame1);
        nr->setGeometry(links, oben, 26, zeilenHoehe);
        nr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        nr->setText(QStringLiteral("%1.").arg(r));
        auto feld = [&](Steuerfeld<QLineEdit>& feldArray, int x, int breite, int laenge) {
            Rasterfelder::FeldAnlegen(feldArray, r, Frame1, QRect(links + x, oben, breite, zeilenHoehe), laenge);
        };
        feld(tbKurz, 30, 40, 4);
        feld(tbAnrede, 74, 24, 2);
        feld(tbLang, 102, 154, 20);
    }

    Frame2 = Rasterfelder::AktionsrahmenAnlegen(*this, QRect(4, 448, 792, 104));
    const Rasterfelder::Knopf aktionen[] = {
        {0, "", QStyle::SP_FileDialogContentsView, "Lehrerliste drucken", QRect(10, 20, 44, 40)},
        {1, "", QStyle::SP_DialogCloseButton, "Beenden", QRect(60, 20, 44, 40)},
        {5, "", QStyle::SP_DialogHelpButton, "Hilfe", QRect(110, 20, 44, 40)},
        {2, "Lehrer entfernen", QStyle::SP_CustomBase, "", QRect(170, 20, 130, 36)},
        {3, "Lehrer einfügen", QStyle::SP_CustomBase, "", QRect(306, 20, 130, 36)},
        {4, "Lehrer sortieren", QStyle::SP_CustomBase, "", QRect(442, 20, 130, 36)},
        {7, "Lehrer verschieben", QStyle::SP_CustomBase, "", QRect(578, 20, 130, 36)},
        {6, "persönliche Daten", QStyle::SP_CustomBase, "", QRect(170, 60, 130, 36)},
        {8, "Abwesenheit", QStyle::SP_CustomBase, "", QRect(306, 60, 130, 36)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdAktion, Frame2, aktionen);
    const Rasterfelder::Knopf verschieben[] = {
        {0, "", QStyle::SP_ArrowUp, "nach oben", QRect(578, 60, 40, 36)},
        {1, "", QStyle::SP_ArrowDown, "nach unten", QRect(622, 60, 40, 36)},
        {2, "Fertig", QStyle::SP_CustomBase, "", QRect(666, 60, 60, 36)},
    };
    Rasterfelder::KnoepfeAnlegen(cmdVerschieben, Frame2, verschieben);
    // The move buttons are visible only between verschiebenBeginnen() and verschiebenBeenden().
    for (int i = 0; i <= 2; ++i)
        cmdVerschieben(i)->setVisible(false);

    QList<QWidget*> folge;
    for (int r = 1; r <= Zeilen; ++r)
        folge << tbKurz(r) << tbAnrede(r) << tbLang(r);
    // The order follows the places of the buttons, upper line first and then the lower one, not
    // their indexes.
    for (int i : {0, 1, 5, 2, 3, 4, 7, 6, 8})
        folge << cmdAktion(i);
    for (int i = 0; i <= 2; ++i)
        folge << cmdVerschieben(i);
    Rasterfelder::TabfolgeSetzen(folge);
}

void FrmLehr::ereignisseAnschliessen()
{
    cmdAktion.Click = [this](int i) { cmdAktion_Click(i); };
    cmdAktion.GotFocus = [this](int i) { MausLoslassen(cmdAktion(i)); };
    // "Lehrer entfernen" must reach a row whose abbreviation would not be let go.
    ereignisse(cmdAktion(2)).CausesValidation = false;
    cmdVerschieben.Click = [this](int i) { cmdVerschieben_Click(i); };

    tbKurz.GotFocus = [this](int r) { tbKurz_GotFocus(r); };
    tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
    // tbKurz_Validate() asks about renaming and takes over a new abbreviation only when this mark
    // is set. While rows are being moved, changed texts come from redrawing and must not count as
    // edits.
    tbKurz.Change = [this](int) {
        if (!VerschiebeModus)
            KuerzelGeaendert = true;
    };
    tbAnrede.GotFocus = [this](int r) { feldBetreten(r, tbAnrede(r)); };
    tbLang.GotFocus = [this](int r) { feldBetreten(r, tbLang(r)); };
    tbAnrede.Validate = [this](int r, bool& cancel) { tbAnrede_Validate(r, cancel); };
    tbLang.Validate = [this](int r, bool&) { tbLang_Validate(r); };
    // Leaving any of the three fields records its row, which is how a button pressed next knows
    // the teacher it is meant for.
    for (Steuerfeld<QLineEdit>* f : {&tbKurz, &tbAnrede, &tbLang})
        f->LostFocus = [this](int r) { feldVerlassen(r); };
}

void FrmLehr::laden()
{
    const auto schritt = [this](auto&& f) { abfangen(QStringLiteral("Form_Load"), f); };
    schritt([this] {
        FaktorenBerechnen();
        FormAnpassen(this, FaktorX, FaktorY);
    });
    schritt([this] { setWindowTitle(QStringLiteral("Lehrer im Schuljahr ") + Schuljahr(QStringLiteral("/"))); });
    // The paths are copied and the file numbers kept in members, because the shared variables may
    // be set to something else while the window is open. LehrerLöschen() later compares pfadLAB_
    // with the shared path to notice this.
    schritt([this] {
        pfadLAB_ = PfadLAB;
        pfadDAT_ = PfadDAT;
        lehrerDateinummer_ = LehrerdateiOeffnen(0);
        DateinummerLehrer = lehrerDateinummer_;
    });
    schritt([this] {
        abwesenheitDateinummer_ = LAWDateiOeffnen(0);
        DateinummerAbwesenheit = abwesenheitDateinummer_;
    });
    schritt([] { LehrerNeuesJahr(LehrerLeer, true, Profil.Schulart); });
    for (int r = 1; r <= Zeilen; ++r) {
        schritt([this, r] {
            const LehrerSatz l = lehrerLesen(r);
            tbKurz(r)->setText(Trimmen(l.Kurz));
            tbAnrede(r)->setText(Trimmen(l.Anrede));
            tbLang(r)->setText(Trimmen(l.Name));
        });
    }
    // Filling the fields was no edit by the user, so leaving the first abbreviation unchanged must
    // not raise the rename question.
    KuerzelGeaendert = false;
    VerschiebeModus = false;
    tbKurz(1)->setFocus();
}

void FrmLehr::zeileZeigen(int r, const LehrerSatz& l)
{
    // Texts are brought to the full field width: an Anrede of one character gets one blank, and a
    // Name is cut or filled to 20 characters.
    tbKurz(r)->setText(Kurz4(l.Kurz));
    tbAnrede(r)->setText(l.Anrede.left(2).leftJustified(2));
    tbLang(r)->setText(l.Name.left(20).leftJustified(20));
}

LehrerSatz FrmLehr::lehrerLesen(int r) const
{
    return SatzLesen<LehrerSatz>(lehrerDateinummer_, r);
}

void FrmLehr::lehrerSchreiben(int r, const LehrerSatz& l)
{
    SatzSchreiben(lehrerDateinummer_, r, l);
}

LehrerSatz FrmLehr::leererLehrer() const
{
    // Built anew for each call with the Schulart of the profile. It is the record handed to
    // Entfernen() and Einfuegen() for a row that becomes empty.
    LehrerSatz leer;
    LehrerNeuesJahr(leer, true, Profil.Schulart);
    return leer;
}

// ---- Focus ------------------------------------------------------------------------------------

void FrmLehr::tbKurz_GotFocus(int r)
{
    MausLoslassen(tbKurz(r));
    // Row 1 is exempt because no row above it could be the first empty one. If the focus is sent
    // to another row, the method returns before AltKurz is set, which would otherwise take the
    // blank text of row r.
    if (r > 1 && IstLeer(tbKurz(r)->text())) {
        // No gaps: a teacher is entered in the first empty row below the filled ones, so that
        // every teacher counts.
        const int ziel = Rasterfelder::KurzfeldBetreten(tbKurz, r);
        ZielTextfeld = tbKurz(ziel);
        if (ziel != r)
            return;
    }
    // Kept as the abbreviation before editing: tbKurz_Validate() compares the new text with it for
    // a rename and puts it back when the new text is refused.
    AltKurz = Kurz4(tbKurz(r)->text());
    TextMarkieren(tbKurz(r));
}

void FrmLehr::feldBetreten(int r, QLineEdit* feld)
{
    MausLoslassen(feld);
    Rasterfelder::FeldBetreten(tbKurz, r, feld);
}

void FrmLehr::feldVerlassen(int r)
{
    // Set on leaving and not on entering, so that the row is still known once the focus has gone
    // to a button.
    AktZeile = int16_t(r);
    AltKurz = Kurz4(tbKurz(r)->text());
}

// ---- Validation -------------------------------------------------------------------------------

void FrmLehr::tbKurz_Validate(int r, bool& cancel)
{
    // Judges first and writes afterwards. A refused text is replaced by AltKurz and the focus
    // stays; an accepted one is stored either in this record alone or, after a confirmed rename,
    // together with the class records.
    QLineEdit* feld = tbKurz(r);
    const QString kurz = Kurz4(feld->text());
    bool abgelehnt = false;
    // Message and refusal are independent of each other: a verdict may show a text and still let
    // the abbreviation pass.
    const auto urteilen = [&](const Urteil& u) {
        if (!u.meldung.text.isEmpty())
            zeigen(u.meldung);
        abgelehnt = u.ablehnen;
    };

    bool umbenennen = false;
    if (!IstLeer(kurz)) {
        std::vector<LehrerSatz> lehrer;
        // The duplicate check works on the stored records, not on the texts in the grid.
        for (int i = 1; i <= Zeilen; ++i)
            lehrer.push_back(lehrerLesen(i));
        urteilen(KurzDoppelt(lehrer, r, kurz));
        if (!abgelehnt && KuerzelGeaendert && Rasterregeln::UmbenennungFragen(AltKurz, kurz))
            umbenennen = zeigen(Umbenennungsfrage(AltKurz, kurz)) == Antwort::Ja;
    } else {
        // A blank abbreviation is judged by whether the row below is filled and whether this row
        // still has a name. The test r < Zeilen comes first because the last row has no field
        // below it.
        urteilen(LeererKurz(r, r < Zeilen && !IstLeer(tbKurz(r + 1)->text()), !IstLeer(tbLang(r)->text())));
    }

    if (!abgelehnt) {
        // The record is read again so that the data not edited here, such as name and Anrede,
        // survive. Without an edit mark it is written back with Kurz and Schulart unchanged.
        LehrerSatz l = lehrerLesen(r);
        if (KuerzelGeaendert) {
            // The choice comes back through this shared variable. It starts with the profile's
            // value, which is what gets stored when the profile does not allow several Schularten
            // and no question is shown.
            GewaehlteSchulart = int16_t(ZahlLesen(Profil.Schulart));
            if (Profil.MehrereSchularten == QLatin1String("J") || Profil.MehrereSchularten == QLatin1String("j")) {
                Hervorheben(feld);
                (new frmAnfrage(l.Schulart))->anzeigenModal();
                HervorhebenAus(feld);
            }
            l.Schulart = QString::number(GewaehlteSchulart);
            l.Kurz = kurz;
        }
        if (umbenennen) {
            // The class records follow the new abbreviation in the same step as the teacher.
            Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
            umbau.klassenLesen(DateinameAufloesen(pfadDAT_));
            QString alt = AltKurz;
            Fortschrittsfenster fortschritt;
            KuerzelErsetzen(alt, kurz, 2, 0, umbau.klassen, umbau.k.lehrer, &fortschritt);
            // Put in after the replacement, so that row r ends up with the complete edited record
            // whatever KuerzelErsetzen() did to it. einsetzen() then sets its class links from the
            // updated class records.
            umbau.k.lehrer[size_t(r - 1)] = l;
            umbau.einsetzen();
        } else {
            // Also reached when the rename question is not answered with Ja: only the teacher
            // record changes then, and class records naming the old abbreviation keep it.
            lehrerSchreiben(r, l);
        }
    } else {
        feld->setText(AltKurz);
        TextMarkieren(feld);
        cancel = true;
    }
    KuerzelGeaendert = false;
}

void FrmLehr::tbAnrede_Validate(int r, bool& cancel)
{
    QString anrede = tbAnrede(r)->text();
    // The text as AnredeNormieren() leaves it is what gets shown and stored. On refusal the typed
    // text stays in the field, marked, and nothing is written.
    const Urteil u = AnredeNormieren(anrede, tbKurz(r)->text());
    if (u.ablehnen) {
        zeigen(u.meldung);
        TextMarkieren(tbAnrede(r));
        cancel = true;
        return;
    }
    tbAnrede(r)->setText(anrede);
    LehrerSatz l = lehrerLesen(r);
    l.Anrede = anrede;
    lehrerSchreiben(r, l);
}

void FrmLehr::tbLang_Validate(int r)
{
    // A name is never refused, only filled up with blanks: "Meier" is stored with 15 blanks behind
    // it.
    const QString name = tbLang(r)->text().leftJustified(20);
    tbLang(r)->setText(name);
    LehrerSatz l = lehrerLesen(r);
    l.Name = name;
    lehrerSchreiben(r, l);
}

// ---- Buttons ------------------------------------------------------------------------------------

void FrmLehr::cmdAktion_Click(int i)
{
    switch (i) {
    case 0:
        // The teacher list of this window's file in the preview, from where it can be printed.
        ListeVorschauen(1, 0, lehrerDateinummer_);
        break;
    case 1:
        entladen();
        break;
    case 2:
        entfernen(AktZeile);
        break;
    case 3:
        einfuegen(AktZeile);
        break;
    case 4:
        LehrerSortieren();
        break;
    case 5:
        HilfeZeigen(1310);
        zeileBetreten(AktZeile);
        break;
    case 6:
        fensterZeigen(new FrmRestdaten(AktZeile >= 1 ? AktZeile : 1));
        break;
    case 7:
        verschiebenBeginnen(AktZeile);
        break;
    case 8:
        fensterZeigen(new FrmAbwesenheit(AktZeile >= 1 ? AktZeile : 1));
        break;
    default:
        break;
    }
}

void FrmLehr::zeileBetreten(int r)
{
    // A row outside the grid leads to row 1, so callers can pass AktZeile without checking it.
    QLineEdit* feld = tbKurz(r >= 1 && r <= Zeilen ? r : 1);
    feld->setFocus();
    TextMarkieren(feld);
}

// The personal-data and absence windows are modal and work on this window's files; the focus
// then goes to the teacher they showed last.
void FrmLehr::fensterZeigen(Fenster* fenster)
{
    // The shared numbers are set again right before the modal window opens, since they may have
    // been changed after loading. AktLehrerNr starts at 0, so a value of 1 or more afterwards
    // names the row that window showed last; otherwise the focus returns to AktZeile.
    DateinummerLehrer = lehrerDateinummer_;
    DateinummerAbwesenheit = abwesenheitDateinummer_;
    AktLehrerNr = 0;
    fenster->anzeigenModal();
    zeileBetreten(AktLehrerNr >= 1 ? AktLehrerNr : AktZeile);
}

void FrmLehr::entfernen(int r)
{
    if (r < 1 || r > Zeilen)
        return;
    // The question and the mode follow what the row holds on disk: a teacher whose field was
    // emptied but not yet let go is still a teacher, and a text typed into an empty row is none.
    const QString gespeichert = lehrerLesen(r).Kurz;
    const Antwort antwort = zeigen(EntfernenFrage(gespeichert));
    // An empty row has only two outcomes, closing the gap or leaving it. For a stored teacher, Ja
    // removes with archiving, Nein removes without it, and any other answer changes nothing.
    if (IstLeer(gespeichert)) {
        if (antwort == Antwort::Ja)
            LehrerLöschen(r, 3);
        else
            zeileBetreten(r);
        return;
    }
    if (antwort == Antwort::Ja)
        LehrerLöschen(r, 1);
    else if (antwort == Antwort::Nein)
        LehrerLöschen(r, 2);
    else
        zeileBetreten(r);
}

void FrmLehr::LehrerLöschen(int r, int modus)
{
    abfangen(QStringLiteral("LehrerLöschen"), [&] {
        Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
        // Taken before Entfernen(), because afterwards row r no longer holds this teacher and the
        // class references could not be found.
        const QString kurz = umbau.k.lehrer[size_t(r - 1)].Kurz;
        if (modus == 1) {
            // Opening the archive creates it from the previous year's when it is missing.
            QString pfad = DateinameAufloesen(pfadLAB_);
            // Opening goes by the shared path, so it is done only while that still is this
            // window's archive. The file number serves just to learn the path and is released at
            // once, before einsetzen() replaces the file.
            if (PfadLAB == pfadLAB_) {
                const int16_t nr = LABDateiOeffnen(0);
                pfad = Datei(nr).pfad();
                DateiSchliessen(nr);
            }
            umbau.archivLesen(pfad);
        }
        Entfernen(umbau.k, r, leererLehrer(), modus == 1 ? &umbau.abgang : nullptr);
        // An empty row taken out with mode 3 has no abbreviation any class could refer to, so the
        // class file is not loaded for rewriting.
        if (modus != 3 && !IstLeer(kurz)) {
            umbau.klassenLesen(DateinameAufloesen(pfadDAT_));
            QString alt = kurz;
            Fortschrittsfenster fortschritt;
            KuerzelErsetzen(alt, vierBlanks, 2, 0, umbau.klassen, umbau.k.lehrer, &fortschritt);
        }
        umbau.einsetzen();
        // Rows above r are not affected. The redraw follows the storing, so if that throws, the
        // grid keeps showing the former rows.
        for (int i = r; i <= Zeilen; ++i)
            zeileZeigen(i, umbau.k.lehrer[size_t(i - 1)]);
    });
    zeileBetreten(r);
    KuerzelGeaendert = false;
}

void FrmLehr::einfuegen(int r)
{
    if (r < 1 || r > Zeilen)
        return;
    // Inserting moves the rows from r downwards by one, so the last one has to be free: with an
    // insertion at row 5, teacher 5 goes to row 6 and so on to the end.
    if (!IstLeer(lehrerLesen(Zeilen).Kurz)) {
        zeigen(EinfuegenUnmoeglich());
        zeileBetreten(r);
        return;
    }
    bool ausAbgang = false;
    const QFileInfo lab(DateinameAufloesen(pfadLAB_));
    if (lab.isFile() && lab.size() > 0)
        ausAbgang = zeigen(AbgangFrage()) == Antwort::Ja;
    if (!ausAbgang) {
        LehrerEinfügen(r);
        return;
    }
    // The new row is first only shown, so the user sees where the pick will go. After the list
    // closes, LehrerAusAbgang() reads the files afresh and repeats the insertion in memory, so
    // that the new row and the shortened archive are stored together.
    LehrerEinfügen(r, false);
    AbgangListe(r);
    LehrerAusAbgang(r, true);
}

void FrmLehr::LehrerEinfügen(int r, bool speichern)
{
    abfangen(QStringLiteral("cmdAktion_Click"), [&] {
        Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
        if (!Einfuegen(umbau.k, r, leererLehrer())) {
            zeigen(EinfuegenUnmoeglich());
            return;
        }
        if (speichern)
            umbau.einsetzen();
        for (int i = r; i <= Zeilen; ++i)
            zeileZeigen(i, umbau.k.lehrer[size_t(i - 1)]);
    });
    zeileBetreten(r);
    KuerzelGeaendert = false;
}

void FrmLehr::AbgangListe(int r)
{
    // The list reports its pick through this shared variable; 0 stands for no pick, so a value
    // from an earlier list must not remain.
    ListenAuswahl = 0;
    QStringList zeilen;
    abfangen(QStringLiteral("cmdAktion_Click"), [&] { zeilen = AbgangZeilen(abgangLesen(pfadLAB_)); });
    auto* liste = new frmListen(this);
    liste->setWindowTitle(QStringLiteral("Liste der Lehrer im Abgang"));
    liste->libListe->addItems(zeilen);
    // The pick goes into the new row, wherever it stands.
    ZielTextfeld = tbKurz(r);
    liste->nebenFeld(tbKurz(r));
    liste->anzeigenModal();
}

void FrmLehr::LehrerAusAbgang(int r, bool eingefuegt)
{
    abfangen(QStringLiteral("cmdAktion_Click"), [&] {
        // Until the change is stored, the rows show the files as they are.
        const auto wieGespeichert = [&] {
            for (int i = r; i <= Zeilen; ++i)
                zeileZeigen(i, lehrerLesen(i));
        };
        Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
        if (eingefuegt && !Einfuegen(umbau.k, r, leererLehrer())) {
            wieGespeichert();
            return;
        }
        // An insertion has to be stored even when nothing was picked or the pick was refused; the
        // row then stays empty. Without an insertion, only an accepted pick is a reason to write.
        bool geaendert = eingefuegt;
        if (ListenAuswahl > 0) {
            umbau.archivLesen(DateinameAufloesen(pfadLAB_));
            const Urteil u = AusAbgang(umbau.k, r, umbau.abgang, ListenAuswahl);
            if (u.ablehnen) {
                zeigen(u.meldung);
                umbau.pfadLAB.clear(); // the new row stays empty; the archive keeps the teacher
            } else {
                geaendert = true;
            }
        }
        try {
            if (geaendert)
                umbau.einsetzen();
        } catch (...) {
            // The grid already shows the provisional empty row, so after a failure it is set back
            // to the stored records before the error goes on to abfangen().
            wieGespeichert();
            throw;
        }
        // An insertion shifts everything from r to the end, whereas filling an existing row
        // changes that one alone.
        for (int i = r; i <= (eingefuegt ? Zeilen : r); ++i)
            zeileZeigen(i, umbau.k.lehrer[size_t(i - 1)]);
    });
    zeileBetreten(r);
    ListenAuswahl = 0;
    KuerzelGeaendert = false;
}

void FrmLehr::LehrerSortieren()
{
    abfangen(QStringLiteral("cmdAktion_Click"), [&] {
        Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
        Sortieren(umbau.k);
        umbau.einsetzen();
        for (int i = 1; i <= Zeilen; ++i)
            zeileZeigen(i, umbau.k.lehrer[size_t(i - 1)]);
    });
    zeileBetreten(1);
    KuerzelGeaendert = false;
}

// ---- Moving -------------------------------------------------------------------------------------

void FrmLehr::verschiebenBeginnen(int r)
{
    std::vector<LehrerSatz> lehrer;
    for (int i = 1; i <= Zeilen; ++i)
        lehrer.push_back(lehrerLesen(i));
    // Only the filled rows above the first gap can be moved. With 10 of them, VerschiebeEnde
    // becomes 10 and starting from row 11 is refused.
    const int anzahl = Klassenregeln::AnzahlBisLeer(lehrer, Zeilen);
    if (anzahl == 0 || r < 1 || r > anzahl) {
        zeigen(VerschiebungUnmoeglich());
        return;
    }
    // The button that starts moving is not locked by aktionenSperren(), so a move may begin while
    // another is running; the former row then loses its colour.
    if (VerschiebeModus && VerschiebeZeile >= 1)
        farbeSetzen(VerschiebeZeile, false);
    VerschiebeEnde = int16_t(anzahl);
    VerschiebeZeile = int16_t(r);
    farbeSetzen(r, true);
    tbKurz(r)->setFocus();
    for (int i = 0; i <= 2; ++i)
        cmdVerschieben(i)->setVisible(true);
    VerschiebeModus = true;
    aktionenSperren(true);
}

void FrmLehr::cmdVerschieben_Click(int i)
{
    switch (i) {
    case 0:
        if (VerschiebeModus && VerschiebeZeile >= 2)
            LehrerVerschieben(-1);
        break;
    case 1:
        if (VerschiebeModus && VerschiebeZeile < VerschiebeEnde)
            LehrerVerschieben(+1);
        break;
    case 2:
        verschiebenBeenden();
        break;
    default:
        break;
    }
}

void FrmLehr::LehrerVerschieben(int richtung)
{
    // Each step is stored at once, so "Fertig" only ends the mode and saves nothing. With v = 5
    // and richtung = -1, rows 5 and 4 change places and the mark goes to row 4. VerschiebeZeile is
    // changed last, so a failed store leaves the mark and the row number as they were.
    const int v = VerschiebeZeile;
    Zeilenumbau umbau(Datei(lehrerDateinummer_).pfad(), Datei(abwesenheitDateinummer_).pfad(), pfadDAT_);
    Tauschen(umbau.k, v, v + richtung);
    umbau.einsetzen();
    zeileZeigen(v, umbau.k.lehrer[size_t(v - 1)]);
    zeileZeigen(v + richtung, umbau.k.lehrer[size_t(v + richtung - 1)]);
    farbeSetzen(v, false);
    farbeSetzen(v + richtung, true);
    KuerzelGeaendert = false;
    VerschiebeZeile = int16_t(v + richtung);
}

void FrmLehr::verschiebenBeenden()
{
    if (VerschiebeZeile >= 1)
        farbeSetzen(VerschiebeZeile, false);
    VerschiebeModus = false;
    // 0 means that no row is marked, which the tests for VerschiebeZeile >= 1 rely on.
    VerschiebeZeile = 0;
    for (int i = 0; i <= 2; ++i)
        cmdVerschieben(i)->setVisible(false);
    aktionenSperren(false);
}

void FrmLehr::farbeSetzen(int r, bool markiert)
{
    QPalette p = tbKurz(r)->palette();
    p.setColor(QPalette::Base, markiert ? QColor(0, 255, 0) : QColor(255, 255, 255));
    tbKurz(r)->setPalette(p);
}

void FrmLehr::aktionenSperren(bool gesperrt)
{
    for (int i : {0, 1, 2, 3, 4, 6})
        cmdAktion(i)->setEnabled(!gesperrt);
}

// ---- Closing ------------------------------------------------------------------------------------

void FrmLehr::Form_Unload()
{
    // Closes the numbers this window opened itself, not the shared ones, which may belong to
    // another window by now.
    DateiSchliessen(lehrerDateinummer_);
    DateiSchliessen(abwesenheitDateinummer_);
}
