#pragma once
// The records of the data files, field for field in file order. Texts are held as read
// (full width, blank-padded); Satzcodec::inBytes pads or cuts them to their width again.

#include "core/Satzfelder.h"

#include <QString>

// One timetable slot of a class: six entries (groups).
struct StundeSatz
{
    static constexpr int Laenge = 96;
    Feld<QString, 1, 6> Fach;
    Feld<QString, 1, 6> Lehrer;
    Feld<QString, 1, 6> Raum;
    Feld<QString, 1, 6> UG;

    template <class V> void felder(V& v)
    {
        v.texte(Fach, 4);
        v.texte(Lehrer, 4);
        v.texte(Raum, 4);
        v.texte(UG, 4);
    }
    bool operator==(const StundeSatz&) const = default;
};

// Class file DAT: records 1 to 46 the class rows, 47 and 48 the working-group classes "AGKl"
// and "AgK2".
struct KlasseSatz
{
    static constexpr int Laenge = 5312;
    static constexpr int Anzahl = 48;
    static constexpr int Klassenzeilen = 46;
    QString Kurz, KlLehrer, KlRaum, Schueler, Jungen, Maedchen, KlStufe, Schulart, Vertreter, Reserve;
    Feld<StundeSatz, 1, 55> Stunde;

    // Where fields lie in the record, for reading one of them alone: `Kurz` leads, the 55 slots
    // follow the 32 bytes of the class's own fields.
    struct KurzFeld
    {
        static constexpr int Laenge = 4;
        QString Kurz;
        template <class V> void felder(V& v) { v.text(Kurz, 4); }
    };
    static constexpr int KurzVersatz = 0;
    static constexpr int StundeVersatz(int stunde) { return 32 + (stunde - 1) * StundeSatz::Laenge; }

    // The class's own fields, the 32 bytes before the slots: what the class grid shows.
    struct KopfFeld
    {
        static constexpr int Laenge = 32;
        QString Kurz, KlLehrer, KlRaum, Schueler, Jungen, Maedchen, KlStufe, Schulart, Vertreter, Reserve;
        template <class V> void felder(V& v) { KlasseSatz::kopffelder(v, *this); }
    };
    static constexpr int KopfVersatz = 0;

    template <class V, class K> static void kopffelder(V& v, K& k)
    {
        v.text(k.Kurz, 4);
        v.text(k.KlLehrer, 4);
        v.text(k.KlRaum, 4);
        v.text(k.Schueler, 2);
        v.text(k.Jungen, 2);
        v.text(k.Maedchen, 2);
        v.text(k.KlStufe, 2);
        v.text(k.Schulart, 2);
        v.text(k.Vertreter, 4);
        v.text(k.Reserve, 6);
    }
    template <class V> void felder(V& v)
    {
        kopffelder(v, *this);
        v.saetze(Stunde);
    }
    bool operator==(const KlasseSatz&) const = default;
};

// A teacher's teaching-load account; the ten numbers are hours texts.
struct DeputatSatz
{
    static constexpr int Laenge = 160;
    QString RegelStd, BezahltStd, AndereSchulenStd, ErmaessigungStd, AusgleichAlt, AusgleichNeu, OffenStd,
        MehrarbeitStd, UnterrichtetStd, VerplantStd;
    Feld<QString, 1, 6> Kommentar;

    template <class V> void felder(V& v)
    {
        v.text(RegelStd, 4);
        v.text(BezahltStd, 4);
        v.text(AndereSchulenStd, 4);
        v.text(ErmaessigungStd, 4);
        v.text(AusgleichAlt, 4);
        v.text(AusgleichNeu, 4);
        v.text(OffenStd, 4);
        v.text(MehrarbeitStd, 4);
        v.text(UnterrichtetStd, 4);
        v.text(VerplantStd, 4);
        v.texte(Kommentar, 20);
    }
    bool operator==(const DeputatSatz&) const = default;
};

// Six reductions of the teaching load.
struct ErmaessigungSatz
{
    static constexpr int Laenge = 156;
    Feld<QString, 1, 6> Art;
    Feld<QString, 1, 6> Std;
    Feld<QString, 1, 6> Text;

    template <class V> void felder(V& v)
    {
        v.texte(Art, 2);
        v.texte(Std, 4);
        v.texte(Text, 20);
    }
    bool operator==(const ErmaessigungSatz&) const = default;
};

// One assignment row: as found in the timetables and as planned.
struct LehrauftragSatz
{
    static constexpr int Laenge = 64;
    QString Fach, FachPlan, Std, StdPlan;
    Feld<QString, 1, 6> Klasse;
    Feld<QString, 1, 6> KlassePlan;

    template <class V> void felder(V& v)
    {
        v.text(Fach, 4);
        v.text(FachPlan, 4);
        v.text(Std, 4);
        v.text(StdPlan, 4);
        v.texte(Klasse, 4);
        v.texte(KlassePlan, 4);
    }
    bool operator==(const LehrauftragSatz&) const = default;
};

// Teacher file LEH.
struct LehrerSatz
{
    static constexpr int Laenge = 1967;
    static constexpr int Anzahl = 75;
    QString Kurz, Anrede, Name, Geburtsname, Schulart, Personalnummer, Titel;
    DeputatSatz Deputat;
    ErmaessigungSatz Ermaessigung;
    QString Vorname, Strasse, PlzOrt, Telefon, Handy, EMail, Lehrbefaehigung;
    double Geburtsdatum = 0;
    QString AnDerSchuleSeit, Klassenlehrer, VertreterKlasse;
    Feld<QString, 1, 3> AGText;
    QString Bemerkungen;
    Feld<LehrauftragSatz, 1, 20> Lehrauftrag;

    // The leading fields, for reading them alone: abbreviation, salutation and name (what the
    // pick lists of the teachers show).
    struct NamensFeld
    {
        static constexpr int Laenge = 26;
        QString Kurz, Anrede, Name;
        template <class V> void felder(V& v) { LehrerSatz::namensfelder(v, *this); }
    };
    static constexpr int NamensVersatz = 0;
    template <class V, class N> static void namensfelder(V& v, N& n)
    {
        v.text(n.Kurz, 4);
        v.text(n.Anrede, 2);
        v.text(n.Name, 20);
    }

    template <class V> void felder(V& v)
    {
        namensfelder(v, *this);
        v.text(Geburtsname, 20);
        v.text(Schulart, 2);
        v.text(Personalnummer, 13);
        v.text(Titel, 10);
        v.satz(Deputat);
        v.satz(Ermaessigung);
        v.text(Vorname, 15);
        v.text(Strasse, 20);
        v.text(PlzOrt, 25);
        v.text(Telefon, 15);
        v.text(Handy, 15);
        v.text(EMail, 40);
        v.text(Lehrbefaehigung, 50);
        v.f64(Geburtsdatum);
        v.text(AnDerSchuleSeit, 20);
        v.text(Klassenlehrer, 4);
        v.text(VertreterKlasse, 4);
        v.texte(AGText, 20);
        v.text(Bemerkungen, 24);
        v.saetze(Lehrauftrag);
    }
    bool operator==(const LehrerSatz&) const = default;
};

// Absence file LAW: record n belongs to teacher n; 25 entries, sorted by Beginn.
struct AbwesenheitSatz
{
    static constexpr int Laenge = 1775;
    static constexpr int Anzahl = LehrerSatz::Anzahl;
    Feld<QString, 1, 25> Beginn;
    Feld<QString, 1, 25> Ende;
    Feld<QString, 1, 25> Grund;
    Feld<QString, 1, 25> Erlaeuterung;

    template <class V> void felder(V& v)
    {
        v.texte(Beginn, 10);
        v.texte(Ende, 10);
        v.texte(Grund, 1);
        v.texte(Erlaeuterung, 50);
    }
    bool operator==(const AbwesenheitSatz&) const = default;
};

// Archive of leavers LAB (and "Abgang.tmp"): read and written in sequence, as many records as
// it holds.
struct AbgangSatz
{
    static constexpr int Laenge = 3742;
    LehrerSatz Lehrer;
    AbwesenheitSatz Abwesenheit;

    template <class V> void felder(V& v)
    {
        v.satz(Lehrer);
        v.satz(Abwesenheit);
    }
    bool operator==(const AbgangSatz&) const = default;
};

// Room file RAU.
struct RaumSatz
{
    static constexpr int Laenge = 24;
    static constexpr int Anzahl = 69;
    QString Kurz, Bezeichnung;

    template <class V> void felder(V& v)
    {
        v.text(Kurz, 4);
        v.text(Bezeichnung, 20);
    }
    bool operator==(const RaumSatz&) const = default;
};

// Subject files FRS, FHS, FFS, FGS and the standard subject files.
struct FachSatz
{
    static constexpr int Laenge = 52;
    static constexpr int Anzahl = 50;
    QString Kurz, Name, Folge1, Faktor, Kennung, Folge2, Folge3, Text;

    // The first 28 bytes, laid out as the older record holds them whole.
    template <class V, class F> static void kopffelder(V& v, F& f)
    {
        v.text(f.Kurz, 4);
        v.text(f.Name, 20);
        v.text(f.Folge1, 2);
        v.text(f.Faktor, 1);
        v.text(f.Kennung, 1);
    }
    template <class V> void felder(V& v)
    {
        kopffelder(v, *this);
        v.text(Folge2, 2);
        v.text(Folge3, 2);
        v.text(Text, 20);
    }
    bool operator==(const FachSatz&) const = default;
};

// Older subject layout, converted on sight: the head of today's record.
struct FachSatzAlt
{
    static constexpr int Laenge = 28;
    static constexpr int Anzahl = FachSatz::Anzahl;
    QString Kurz, Name, Folge1, Faktor, Kennung;

    template <class V> void felder(V& v) { FachSatz::kopffelder(v, *this); }
    bool operator==(const FachSatzAlt&) const = default;
};

// Lesson times ZEIT: record 11 the midday period.
struct ZeitSatz
{
    static constexpr int Laenge = 10;
    static constexpr int Anzahl = 11;
    QString Beginn, Ende;

    template <class V> void felder(V& v)
    {
        v.text(Beginn, 5);
        v.text(Ende, 5);
    }
    bool operator==(const ZeitSatz&) const = default;
};

// Hour tables ST.. and STKon..: record n = class level n - 1.
struct StundentafelSatz
{
    static constexpr int Laenge = 780;
    static constexpr int Anzahl = 11;
    Feld<float, 1, 30> FachNr;
    Feld<float, 1, 30> Stunden;
    Feld<float, 1, 30> Bisher;
    Feld<float, 1, 30> Gesamt;
    Feld<QString, 1, 30> Merkmal;

    template <class V> void felder(V& v)
    {
        v.f32e(FachNr);
        v.f32e(Stunden);
        v.f32e(Bisher);
        v.f32e(Gesamt);
        v.texte(Merkmal, 10);
    }
    bool operator==(const StundentafelSatz&) const = default;
};

// Older hour-table layout, converted on sight.
struct StundentafelSatzAlt
{
    static constexpr int Laenge = 168;
    static constexpr int Anzahl = StundentafelSatz::Anzahl;
    Feld<float, 1, 21> FachNr;
    Feld<float, 1, 21> Stunden;

    template <class V> void felder(V& v)
    {
        v.f32e(FachNr);
        v.f32e(Stunden);
    }
    bool operator==(const StundentafelSatzAlt&) const = default;
};

// Teacher-demand sheets PL..: one record.
struct LehrerbedarfSatz
{
    static constexpr int Laenge = 2032;
    static constexpr int Anzahl = 1;
    Feld2<float, 0, 15, 0, 19> Werte;
    Feld2<float, 0, 30, 0, 5> Fachwerte;
    double Stichtag = 0;

    template <class V> void felder(V& v)
    {
        v.f32e(Werte);
        v.f32e(Fachwerte);
        v.f64(Stichtag);
    }
    bool operator==(const LehrerbedarfSatz&) const = default;
};

// Reduction codes "Abkuerz.PVQ" in the program directory, only read.
struct AbkuerzungSatz
{
    static constexpr int Laenge = 42;
    static constexpr int Anzahl = 26;
    QString Code, Text;

    template <class V> void felder(V& v)
    {
        v.text(Code, 2);
        v.text(Text, 40);
    }
    bool operator==(const AbkuerzungSatz&) const = default;
};

// One cell of the assignment-plan file LAP: class row r, subject column c is record
// (r - 1) * ProfilZahl + c; the file holds as many cells as have been written.
struct LehrauftragsplanSatz
{
    static constexpr int Laenge = 16;
    static constexpr int Anzahl = 1380; // 46 class rows of 30 subject columns
    Feld<QString, 1, 4> Eintrag;

    template <class V> void felder(V& v) { v.texte(Eintrag, 4); }
    bool operator==(const LehrauftragsplanSatz&) const = default;
};

// Row and column titles "Captions.PVQ" in the program directory: only read. Which window reads
// which record is kept in core/Beschriftungen.h.
struct CaptionsSatz
{
    static constexpr int Laenge = 2530;
    static constexpr int Anzahl = 28; // at least; records 25 to 27 are read by no window
    QString Titel;
    Feld<QString, 1, 50> Zeile;
    Feld<QString, 1, 50> Kurz;

    template <class V> void felder(V& v)
    {
        v.text(Titel, 30);
        v.texte(Zeile, 45);
        v.texte(Kurz, 5);
    }
    bool operator==(const CaptionsSatz&) const = default;
};

// Record resets used by the creators of a new year's files and by the windows.
// With `leer` set the record becomes the blank record, else the new-year record.
void KlasseNeuesJahr(KlasseSatz& satz, bool leer);
// `profilSchulart` is the school-type code of the school profile, which a blank teacher gets. The
// new year starts with the old year's balance, negated (AusgleichAlt); a balance whose negation
// its 4-character field cannot hold ("1000" would need "-1000") is not cut but set to 0, and the
// result is false, so that the caller reports it.
bool LehrerNeuesJahr(LehrerSatz& satz, bool leer, const QString& profilSchulart);
void RaumNeuesJahr(RaumSatz& satz, bool leer);
void FachLeeren(FachSatz& satz, bool leer);
// A lesson time of a new file without a source: "00.00" to "00.00".
ZeitSatz ZeitNeu();
// A new teacher-demand sheet with its preset class sizes.
LehrerbedarfSatz LehrerbedarfNeu();
