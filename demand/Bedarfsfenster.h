#pragma once
// The frame every teacher-demand sheet is built on. It holds the sheet's record twice, as the
// window works on it (`AktBedarf`) and as it was loaded (`BedarfGeladen`, what "Rückgängig"
// brings back, also after a save), reads the contingent hour table, binds the input boxes to
// their cells through the sheet's table (fill, test, store, recompute), saves, prints the sheet
// as one image and asks before it closes. The sheet builds its controls, gives its table and
// texts, and shows its figures in FigurenZeigen.
//
// The buttons `cmdAktion` are the sheets' common array: 0 print, 1 close, 2 help, 6 save,
// 7 "Rückgängig"; every other index is the sheet's own action (Aktion).
//
// A sheet, in short (frmLehrerBedarfGS is the full example):
//
//   frmLehrerBedarfXY::frmLehrerBedarfXY() : Bedarfsfenster(Bedarfsblattart{"frmLehrerBedarfXY", 5, 2, 2310, {5}})
//   {
//       ... picLehrerBedarf, the boxes named as the table names them, cmdAktion(0..8) ...
//       KnoepfeAnschliessen();
//       Laden({.jahrTitel = Label8, .felder = tabelle()});
//   }
//   void FigurenZeigen() override { const auto b = LehrerBedarfXYRegeln::Berechnen(AktBedarf, ...);
//                                   ... texts and colours ...; BerichteMelden(b.fehler); }
//   void Aktion(int i) override { ... change AktBedarf through Bedarfsfuellung ...; NachAenderung(); }

#include "core/Saetze.h"
#include "demand/Bedarfsfelder.h"
#include "demand/Bedarfsfuellung.h"
#include "demand/Bedarfsregeln.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// What differs between the sheets' frames.
struct Bedarfsblattart
{
    QString name;               // the window's name, "frmLehrerBedarfGS"
    int16_t planungsCode = 4;   // the file PL.. (PlanungsdateiOeffnen)
    int16_t kontingentCode = 4; // the file STKon.. (KontingentdateiOeffnen)
    int hilfethema = 0;
    QList<int> verborgeneKnoepfe; // stay hidden, also after a printout
    int rueckgaengigKnopf = 7;
    QList<int> rueckgaengigBleibt{}; // own buttons after which "Rückgängig" keeps its state
    QString gespeichert = QStringLiteral("Änderungen wurden gespeichert!");
    QString gespeichertTitel = QStringLiteral("Hinweis...");
    QString speichernFrage = QStringLiteral("Wollen Sie die Eingaben speichern?");
    QString speichernFrageTitel = QStringLiteral("Anfrage...");
    QString abgebrochen = QStringLiteral("Der Ausdruck wurde abgebrochen!");
    QString abgebrochenTitel = QStringLiteral("Mitteilung...");
    // A printout that was cancelled or failed shows the hidden buttons too.
    bool nachAbbruchAlleZeigen = false;
};

// What a sheet's load does besides the frame's own steps.
struct Ladeplan
{
    QString titel = QStringLiteral("Stunden- und Lehrerbedarf im Schuljahr "); // before the year
    QLabel* jahrTitel = nullptr;                                               // gets the year after its caption
    Bedarfsfelder::Feldtabelle felder;                                         // the boxes and their cells
    std::function<void()> nachDaten;   // once the record is read: the sheet's headings
    std::function<void()> nachFiguren; // once the figures are shown
};

class Bedarfsfenster : public Fenster
{
public:
    // Element L is class level L, record L + 1 of the contingent file.
    using Kontingenttafel = std::array<StundentafelSatz, StundentafelSatz::Anzahl>;

    explicit Bedarfsfenster(Bedarfsblattart art, QWidget* eltern = nullptr);
    ~Bedarfsfenster() override;

    LehrerbedarfSatz AktBedarf;
    LehrerbedarfSatz BedarfGeladen;
    Kontingenttafel Tafel{};
    int16_t DateinummerPlanung = 0;
    int16_t DateinummerStdTafel = 0;
    // A box was typed into and not yet accepted.
    bool EingabeGeaendert = false;
    // The sheet holds what the file does not: closing asks whether to save.
    bool BlattGeaendert = false;
    // The state "Rückgängig" gets after a button's action.
    bool RueckgaengigAktiv = false;

    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
    // The sheet region: what the printout shows.
    QWidget* picLehrerBedarf = nullptr;

    // Fills the input boxes from AktBedarf, reads the contingent table and shows the figures.
    void PlanAktualisieren();
    // Writes AktBedarf to the file; a failure is shown and the sheet stays changed. True when saved.
    bool Speichern();
    const Bedarfsblattart& blattart() const { return art_; }

protected:
    // The sheet's figures from AktBedarf and Tafel; input boxes stand filled already.
    virtual void FigurenZeigen() = 0;
    // The sheet's own buttons (3, 4, 8 ...).
    virtual void Aktion(int index) { Q_UNUSED(index); }

    // The load every sheet runs once its controls are built, a step at a time (a failure of one
    // is reported and the next goes on): the window's title with the year and today's date, the
    // year after the caption of `jahrTitel`, the boxes bound, the files and the record read, the
    // sheet's own step, the figures, the sheet's step after them, and the window fitted to the
    // screen. Afterwards nothing counts as typed or changed, and "Rückgängig" waits for a change.
    void Laden(Ladeplan plan);
    // The subject headings lbFach(1 to 25) from the titles file.
    static void FachtitelLesen(Steuerfeld<QLabel>& lbFach);
    // After the controls are built: binds every box of the table to its cell.
    void FelderBinden(Bedarfsfelder::Feldtabelle tabelle);
    // Wires cmdAktion to the frame's actions (the sheet loads the buttons first).
    void KnoepfeAnschliessen();
    // Opens the sheet's files and reads the record; the load of the sheet calls it.
    void DatenLaden();
    // "aktuelle Schülerzahlen": boys and girls of the level columns from the year's classes of the
    // counted school types (a class that cannot be read is reported and passed over), then the
    // notice that religion and the like are left to be typed. Without classes only a notice.
    void SchuelerzahlenHolen(const Bedarfsfuellung::Schularten& arten, Bedarfsfuellung::Stufenbereich stufen);
    // "aktuelle Lehrerstunden": the hours of the counted types' teachers into the Soll/Ist cells,
    // as `uebernehmen` counts them (Bedarfsfuellung::LehrerstundenUebernehmen or
    // DeputateUebernehmen). Without teachers only a notice.
    using Stundenuebernahme = void (*)(LehrerbedarfSatz&, const std::vector<LehrerSatz>&,
                                       const Bedarfsfuellung::Schularten&);
    void LehrerstundenHolen(const Bedarfsfuellung::Schularten& arten, Stundenuebernahme uebernehmen);
    // A notice with its title (information, "OK").
    static void Hinweis(const QString& text, const QString& titel);
    // Each failure through FehlerMelden, in order.
    static void BerichteMelden(const std::vector<Bedarfsregeln::Fehlerbericht>& berichte);
    // After an action that changed AktBedarf: recompute, and the sheet counts as changed when it
    // differs from the file's record as this window last read or wrote it.
    void NachAenderung();
    // While set, a text the program writes into a box is no typing.
    bool fuellt() const { return fuellen_ > 0; }
    // Sets a box's text as the program does (no typing).
    void programmText(QLineEdit* feld, const QString& text);
    // The text of a label (a Beschriftung as such) or a box.
    static void TextSetzen(QWidget* w, const QString& text);
    // An input box as the sheets show it: framed, on the sheet's white, its number at the right
    // with no margin, at its place on the design.
    static QLineEdit* Eingabefeld(QLineEdit* feld, const QRect& ort, const QString& text = QStringLiteral("0"));

    void Form_Unload() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void cmdAktion_Click(int index);
    void feldPruefen(QLineEdit* feld, const Bedarfsfelder::Feldbindung& bindung, bool& cancel);
    void Rueckgaengig();
    void Drucken();
    // Asks about a changed sheet and saves on "Ja"; false when the window is to stay open.
    bool SchliessenErlaubt();
    void TafelLesen();
    bool weichtAb() const;

    Bedarfsblattart art_;
    Bedarfsfelder::Feldtabelle tabelle_;
    std::vector<std::pair<QLineEdit*, Bedarfsfelder::Feldbindung>> felder_;
    LehrerbedarfSatz stand_; // the file's record as this window last read or wrote it
    QLineEdit* getippt_ = nullptr;
    int fuellen_ = 0;
    bool beenden_ = false;
};
