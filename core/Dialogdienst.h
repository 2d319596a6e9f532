#pragma once
// The program's message and input boxes, common dialogs and progress display, as the core
// routines and the windows ask for them. The platform layer installs the real dialogs; tests
// install a scripted service that answers from a queue and records what was shown.

#include <QString>
#include <QStringList>
#include <vector>

enum class Symbol { Keins, Information, Frage, Ausruf, Kritisch };
enum class Knoepfe { Ok, OkAbbrechen, JaNein, JaNeinAbbrechen };
enum class Antwort { Ok, Abbrechen, Ja, Nein };

// A message box. Lines are joined in `text` as each message has them (CR, or CR LF); a box
// without a title of its own shows the program's title. `hilfeThema` > 0 adds a help button.
struct Meldung
{
    QString text;
    QString titel;
    Symbol symbol = Symbol::Keins;
    Knoepfe knoepfe = Knoepfe::Ok;
    int hilfeThema = 0;
    // The button that Enter presses, counted from 1 (a question whose safe answer is "Nein"
    // makes it its default).
    int standardKnopf = 1;
};

class Dialogdienst
{
public:
    virtual ~Dialogdienst() = default;
    virtual Antwort meldung(const Meldung& m) = 0;
    // An input box; an empty text when cancelled, as the original's InputBox gave.
    virtual QString eingabe(const QString& frage, const QString& titel, const QString& vorgabe) = 0;
    // An input box whose text is masked; an empty text when cancelled. A service that cannot
    // ask (no screen) cancels.
    virtual QString kennwortEingabe(const QString& frage, const QString& titel);
    // Folder dialog: the chosen folder, or an empty text when cancelled.
    virtual QString ordnerWaehlen(const QString& hinweis) = 0;
    // File-open dialog with a filter in the original's form ("UNTIS-Datei|*.gpn;*.gpu|");
    // the chosen file, or an empty text when cancelled.
    virtual QString dateiWaehlen(const QString& titel, const QString& filter, const QString& startordner) = 0;
    // Progress display of long operations.
    virtual void fortschrittStart(const QString& titel, int minimum, int maximum) = 0;
    virtual void fortschrittWert(int wert) = 0;
    virtual void fortschrittEnde() = 0;
};

// The service in force. Until one is installed, a silent one answers every question with its
// first button, so that a routine never blocks without a screen.
Dialogdienst& Dialoge();
void DialogeSetzen(Dialogdienst* dienst);

// The program's title, shown on boxes without a title of their own.
QString ProgrammTitel();

// Shortcut for the common case, in the original's MsgBox order of arguments.
Antwort MsgBox(const QString& text, Knoepfe knoepfe = Knoepfe::Ok, Symbol symbol = Symbol::Keins,
               const QString& titel = QString(), int hilfeThema = 0);
// Shows the messages a routine returned, in order; one with an empty text shows nothing.
void MeldungenZeigen(const std::vector<Meldung>& meldungen);
