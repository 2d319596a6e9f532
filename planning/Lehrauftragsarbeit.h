#pragma once
// What a teacher entry of the assignment overview does: its planned rows in the teacher file and
// the coupling classes in the plan file, written together as one change (a cell's entry, or a
// whole takeover from last year); the cells show the outcome. The rules themselves are those of
// Planauftraege.

#include "core/Abgleich.h"
#include "planning/frmLehrauftraege.h"

class Eintragsstapel;

class Lehrauftragsarbeit : public Lehrauftragsoperationen
{
public:
    void LehrAuftragSpeichern(frmLehrauftraege& f, int16_t lehrer, int zelle) override;
    void LehrAuftragLoeschen(frmLehrauftraege& f, int16_t lehrer, int zelle) override;
    void KoppelKlasseSpeichern(frmLehrauftraege& f, int16_t lehrer, int zelle, int feld) override;
    void KoppelKlasseLoeschen(frmLehrauftraege& f, int16_t lehrer, int zelle, int feld) override;
    void PlanFuellen(frmLehrauftraege& f) override;
    void VorjahrUebernehmen(frmLehrauftraege& f, int zeile) override;
    void LehrerKuerzel(frmLehrauftraege& f, int modus, int16_t lehrer) override;
    void Gemeinsam(frmLehrauftraege& f, const std::function<void()>& schritte) override;
    void MarkeSchreiben(frmLehrauftraege& f, int zelle, bool kein) override;
    void Folgen(frmLehrauftraege& f) override;

private:
    // Runs `schritte` on the records of the change under way, or on a change of their own that
    // is put in place when they end.
    void gestapelt(const std::function<void(Eintragsstapel&)>& schritte);
    // Removes what the cell's text names from the records; the cell stays as it is.
    void LoeschenLehAlt(frmLehrauftraege& f, int zelle);
    void vorjahrEinlesen(frmLehrauftraege& f, Eintragsstapel& stapel, int zeile, const QString& vorjahresklasse,
                         const std::vector<LehrerSatz>& alteLehrer, const std::vector<KlasseSatz>& alteKlassen);

    Eintragsstapel* stapel_ = nullptr;
    // The teacher file as the grid last showed it: filled from it, or written by the grid itself.
    Abgleich::Schnappschuss lehrerStand_;
    void lehrerStandMerken(const QByteArray& bytes);
};

// The colour question: asks until the answer names a coupling colour; gives its colour number.
uint32_t Farben();
