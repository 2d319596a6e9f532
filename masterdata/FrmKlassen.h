#pragma once
// The class grid: the classes of the school year (at most 46) with class teacher, deputy, room
// and pupil counts. Row r is record r of the class file; every field is written to its record
// when it is left. The teachers' Klassenlehrer and VertreterKlasse are kept in step while the
// window is open and rebuilt from the class records when it is closed by its close button.
//
// The window works on the class, teacher and room files of the year it was opened for, under
// file numbers of its own (the shared DateinummerLehrer is set too, but not relied on), and
// reads each record immediately before it changes it.

#include "core/Saetze.h"
#include "masterdata/Rasterregeln.h"
#include "platform/Fenster.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QGroupBox;

class FrmKlassen : public Fenster
{
public:
    FrmKlassen();

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* fraLehrerliste;
    QGroupBox* fraRaumliste;
    QListWidget* libLehrer;
    QListWidget* libRäume;

    Steuerfeld<QLabel> lbBezeichnung{this, QStringLiteral("lbBezeichnung")}; // 0 left block, 1 right
    Steuerfeld<QLabel> lbNr{this, QStringLiteral("lbNr")};
    Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
    Steuerfeld<QLineEdit> tbKlLehrer{this, QStringLiteral("tbKlLehrer")};
    Steuerfeld<QLineEdit> tbVertreter{this, QStringLiteral("tbVertreter")};
    Steuerfeld<QLineEdit> tbKlRaum{this, QStringLiteral("tbKlRaum")};
    Steuerfeld<QLineEdit> tbSchüler{this, QStringLiteral("tbSchüler")}; // boys
    Steuerfeld<QLineEdit> tbMädchen{this, QStringLiteral("tbMädchen")}; // girls
    Steuerfeld<QLineEdit> tbJungen{this, QStringLiteral("tbJungen")};   // total, set by the window
    Steuerfeld<QLineEdit> tbKlStufe{this, QStringLiteral("tbKlStufe")}; // level, set by the window
    // 0 close, 1 "Klasse löschen", 3 "Klasse einfügen", 4 print, 5 help, 6 "Speichern"
    Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};

    // Row operations on row r (1 to 46); the class records and their assignment-plan cells move
    // together, in one step.
    void KlasseLöschen(int r);
    void KlasseEinfügen(int r);

protected:
    void Form_Unload() override;
    // What other windows changed meanwhile shows: the fields the user has not changed since they
    // were last read or written take the class records as the file holds them now (a teacher
    // renamed in the teacher grid), and the pick lists the teachers and rooms of the files.
    void Form_Activate() override;

private:
    void steuerelementeAnlegen();
    void ereignisseAnschliessen();
    void laden();
    template <class K> void zeileZeigen(int r, const K& k);
    // A row's fields, and the texts they show for a class record, in the same order.
    using Zeilentexte = std::array<QString, 8>;
    std::array<QLineEdit*, 8> zeilenFelder(int r) const;
    template <class K> static Zeilentexte zeilenTexte(const K& k);
    void lehrerlisteFuellen();
    void raumlisteFuellen();
    std::vector<KlasseSatz::KopfFeld> klassenKoepfe() const;

    void cmdAktion_Click(int i);
    void tbKurz_GotFocus(int r);
    void tbKurz_Validate(int r, bool& cancel);
    void tbKurz_DblClick(int r);
    void feldBetreten(int r, QLineEdit* feld);
    void tbKlLehrer_Validate(int r, bool& cancel);
    void tbVertreter_Validate(int r, bool& cancel);
    void tbKlRaum_Validate(int r, bool& cancel);
    void zahlValidate(int r, bool jungenFeld, bool& cancel);
    void libLehrer_DblClick();
    void libRäume_DblClick();
    void schliessen();

    // The class teacher (or deputy) field of class `klasse` changed from teacher `alt` to `neu`:
    // `neu` gets the link, `alt` loses it where it still names this class.
    void lehrerfeldPruefen(int r, bool vertreter, bool& cancel);
    // A field naming a teacher or a room: its text becomes a padded abbreviation, which the rule
    // `pruefen` judges; a refused one is shown and keeps the focus in the field (false).
    bool verweisAnnehmen(QLineEdit* feld, const std::function<Rasterregeln::Urteil(const QString&)>& pruefen,
                         bool& cancel);
    void lehrerVerknuepfen(bool vertreter, const QString& alt, const QString& neu, const QString& klasse);
    KlasseSatz klasseLesen(int r) const;
    void klasseSchreiben(int r, const KlasseSatz& k);

    int16_t KlassenDateinummer = 0;
    int16_t RaumDateinummer = 0;
    int16_t lehrerDateinummer_ = 0; // also put into the shared DateinummerLehrer
    QString pfadLAP_;               // the assignment-plan file of the year the window was opened for

    std::vector<Zeilentexte> gezeigt_; // per row: the record as the window last read or wrote it

    int16_t AktZeile = 0;
    QString AltKurz;
    bool KuerzelGeaendert = false;
    bool ListeFuerVertreter = false;
};
