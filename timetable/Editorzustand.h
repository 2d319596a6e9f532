#pragma once
// The state of the class timetable editor, owned by the editor and lent to its dialogs (group
// field, coupling list, double-booking dialog): the class records of the year with the shown
// class and its unsaved entries, the current slot and group, the changed flag, the text box
// focused last, the memo of entries before a change, and the double bookings of the last check.
// No other window reaches it, so nothing outside the editor can change the shown class, its
// slot or its unsaved entries.
//
// Changes the double-booking dialog makes to other classes' entries are kept here with the shown
// class: they are written together with it by one replacement of the class file, or discarded
// with it. The coupling list's copies into other classes are written at once and stay.
//
// The class file as last read or written is kept as a snapshot (Abgleich): what another window
// stored meanwhile (a teacher, room, subject or class renamed, a coupling) is taken when the
// editor is next used (Abgleichen), and a save puts only the cells the editor changed onto the
// records as the file holds them then.

#include "core/Abgleich.h"
#include "core/Konfliktpruefung.h"
#include "core/Saetze.h"
#include "timetable/Planregeln.h"

#include <QByteArray>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

// Who memorised an entry before changing it: the editor's grid and commands, the group field or
// the double-booking dialog. Each restores only what it memorised itself.
enum class Merkbesitzer { Editor, Gruppenfeld, Doppeldialog };

class Editorzustand
{
public:
    // The class records 1 to 48 of the class file; record AktKlassenNr is the shown class, edited
    // in place, and other records carry the changes kept for them. Loaded from the file's bytes,
    // the other classes are decoded when they are first asked for (a check, a list of free
    // teachers): showing a class decodes its own record only. The shown class's record keeps its
    // place meanwhile.
    std::vector<KlasseSatz>& klassen();
    const std::vector<KlasseSatz>& klassen() const;
    int16_t AktKlassenNr = 0;
    int16_t KlassenAnzahl = 0;
    // Slot 1 to 55 and group 1 to 3 of the grid field focused last; StundeImTag its period.
    int16_t AktStunde = 0;
    int16_t StundeImTag = 0;
    int16_t AktGruppe = 0;
    // The shown class has entries (or kept changes of other classes) not yet in the class file.
    bool Geaendert = false;
    QPointer<QLineEdit> ZielTextfeld;
    // The double bookings of the last check as (class record, group) pairs, and the text of the
    // last conflict found in the double-booking dialog.
    DoppelListe LehrerDoppelListe{};
    DoppelListe RaumDoppelListe{};
    QString KonfliktMeldung;
    // The class file's path, when the bytes come from a file: its stamp tells an unchanged file.
    QString Pfad;

    // Takes the bytes of the class file (records beyond its end read as blank) and shows record
    // `nr`: the memo, the kept changes and the lists of the class shown before are dropped.
    void Laden(const QByteArray& datei, int16_t nr);

    // What Abgleichen found in the class file.
    struct Abgleichergebnis
    {
        bool geaendert = false; // another window stored into the class file since it was read
        bool weg = false;       // the shown class is no longer in it: nothing was taken
    };
    // Takes the class file as it is now (`jetzt`), when another window stored into it since it
    // was read or written: the shown class is followed to its record (moved, or renamed in its
    // place) and takes what the file holds in every cell the editor did not change; the other
    // classes are read afresh, with the changes kept for them on top; KlassenAnzahl is counted
    // again. A shown class that is gone leaves everything as it was.
    Abgleichergebnis Abgleichen(const QByteArray& jetzt);
    KlasseSatz& AktKlasse();
    const KlasseSatz& AktKlasse() const;
    // Slot s of the shown class.
    StundeSatz& Stunde(int s);

    // The memo: the entries of a slot (all six groups) or one group, as they are before a change,
    // kept by slot and group for each owner.
    void StundeMerken(int s, Merkbesitzer wer = Merkbesitzer::Editor);
    void GruppeMerken(int s, int g, Merkbesitzer wer = Merkbesitzer::Editor);
    // Puts back what `wer` memorised for group g of slot s; false, with nothing changed, when it
    // memorised nothing there.
    bool GruppeBelegen(int s, int g, Merkbesitzer wer = Merkbesitzer::Editor);

    // Changes fields of entry (s, g) of class record `nr`; for another class than the shown one
    // the change is kept until the shown class is saved or discarded, and sets Geaendert.
    void EintragAendern(int nr, int s, int g, const Planregeln::Eintrag& neu, int felder);
    // Changes of other classes kept so far.
    int FremdeAenderungen() const { return int(fremde_.size()); }

    // The class file's new content: `alt` as the file holds it now, with the cells of the shown
    // class that the editor changed since it read the file in its record and the kept fields of
    // other classes' entries in theirs; everything else of the file stays as it is. A class is
    // followed to where the file holds it now (Abgleich::SatzFolgen); one that is gone raises an
    // error and nothing is to be written. `ohneAktKlasse`: only the other classes' changes.
    QByteArray Speicherbild(const QByteArray& alt, bool ohneAktKlasse = false) const;
    // After `neu` was written as the class file: the kept changes are in it and the class counts
    // as unchanged.
    void Gespeichert(const QByteArray& neu);

    // A coupling is written at once, as one lesson of all its classes: the class file's new
    // content is `alt` (taken by Abgleichen first) with slot s of the class records `ziele`
    // (numbered as the file holds them now) and of the shown class set to slot s of the shown
    // class as it stands; the rest of the shown class stays as the file holds it.
    QByteArray Kopplungsbild(const QByteArray& alt, const std::vector<int>& ziele, int s) const;
    // After that content `neu` was written: the copies of those classes hold the slot, changes
    // kept for that slot of them are dropped, since the file now holds the coupled lesson, and
    // the slot counts as saved in the shown class (Gekoppelte, until the class is saved or left).
    void Gekoppelt(const std::vector<int>& ziele, int s, const QByteArray& neu);
    const std::set<int>& Gekoppelte() const { return gekoppelt_; }

    // The class file as the editor last read or wrote it.
    const Abgleich::Schnappschuss& Schnappschuss() const { return basis_; }

private:
    // Decodes the records still left in `ungelesen_`.
    void allesLesen() const;

    mutable std::vector<KlasseSatz> klassen_;
    mutable QByteArray ungelesen_; // the class file's bytes while other records than the shown are undecoded
    mutable bool ausstehend_ = false;
    Abgleich::Schnappschuss basis_;
    std::set<int> gekoppelt_; // slots of the shown class stored by a coupling since it was saved

    struct Fremd
    {
        QString kurz; // the class's name, to find it again when it was moved
        Planregeln::Eintrag werte;
        int felder = 0;
    };
    std::map<std::tuple<int, int, int>, Planregeln::Eintrag> merk_; // (owner, slot, group)
    std::map<std::tuple<int, int, int>, Fremd> fremde_;             // (class, slot, group)
};
