#pragma once
// The dialog service of the tests: answers come from queues, everything shown is recorded.
// A question with no answer queued takes its first button (Ja, or OK) and is counted in
// `unbeantwortet`, so that a test notices a question it did not expect.
//
// Modal windows (the program's own, as frmAnfrage) are answered the same way: each one shown
// modally is handed to the next script in `fenster`, which clicks, types or closes as a user
// would, and its name is recorded in `fensterGezeigt`. A window left open by its script is closed
// as by its close box; one with no script queued is closed at once and counted in `unbeantwortet`.

#include "core/Dialogdienst.h"

#include <QList>
#include <QQueue>
#include <functional>

class Fenster;

class SkriptDialoge : public Dialogdienst
{
public:
    SkriptDialoge();
    ~SkriptDialoge() override;

    QQueue<Antwort> antworten;
    QQueue<QString> eingaben;
    QQueue<QString> ordner;
    QQueue<QString> dateien;
    QQueue<std::function<void(Fenster&)>> fenster;

    QList<Meldung> gezeigt;
    QStringList eingabeFragen; // input and password boxes, in order
    QStringList dateiFilter;   // the filters of the file dialogs shown
    QStringList fortschrittTitel;
    QStringList fensterGezeigt;
    int unbeantwortet = 0;

    // The text of the last message, its lines joined with "|" whatever their separator.
    QString letzterText() const;
    static QString zeilen(const QString& text);

    Antwort meldung(const Meldung& m) override;
    QString eingabe(const QString& frage, const QString& titel, const QString& vorgabe) override;
    // Answered from `eingaben` like an input box.
    QString kennwortEingabe(const QString& frage, const QString& titel) override;
    QString ordnerWaehlen(const QString& hinweis) override;
    QString dateiWaehlen(const QString& titel, const QString& filter, const QString& startordner) override;
    void fortschrittStart(const QString& titel, int minimum, int maximum) override;
    void fortschrittWert(int) override {}
    void fortschrittEnde() override {}
};
