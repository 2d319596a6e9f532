#pragma once
// The base of the program's windows and the behaviour of their controls.
//
// A window is a top-level `Fenster` whose objectName is the window's name ("FrmKlassen").
// Its controls are registered under their names, single ones with `steuer`, indexed arrays as a
// `Steuerfeld` (objectName "tbKurz_3"); the window then gives them this behaviour:
//
//  - Validate: when the focus moves from a control to another control of the same window, the
//    control that is left is validated first. A handler that sets `cancel` refuses: the focus
//    stays in that control (a text box gets its whole text selected) and the move does not
//    happen; a mouse click that would have moved it is dropped, so a refused field cannot be
//    left by clicking a button either.
//  - A control registered with CausesValidation = false (the delete buttons and pick lists of the
//    grids) does not cause validation: the control that is left stays due, and is validated when
//    the focus next moves to a control that does cause validation; coming back to the due
//    control itself validates nothing.
//  - GotFocus / LostFocus: after an accepted move, LostFocus of the control left, then GotFocus
//    of the control entered. A change of the active window is no move and runs no handler.
//  - Change: only on a real change of the text (or a scroll bar's value), also when the program
//    sets it. Labels that need it are `Beschriftung`s.
//  - Click (buttons and option buttons as they are pressed or selected, check boxes on every
//    change, other controls on a left-button release), DblClick (on a list: on a line), KeyPress
//    (the typed character; setting it to 0 swallows it) and MouseUp (button, Shift/Ctrl/Alt).
//  - F1 presses the window's help button (captioned or tipped "Hilfe"), where it has one.
//  - Every key reaches the window first: Form_KeyDown, then Form_KeyPress, then the control's
//    KeyPress. By default Form_KeyPress gives Enter to the button that has the focus; elsewhere
//    a window with `EnterAlsTab` (the grids) moves on as with Tab (`TabulatorSenden`), any other
//    window presses its default button.
//  - A validation that shows a box and accepts lets the focus go where the user was going, once,
//    also when the box took the window's activation away and the window gets it back later.
//  - Every handler runs inside FehlerAbfangen with the place text "<window>:<control>_<event>"
//    ("FrmKlassen:tbKurz_Validate"): a failure is logged and shown, and the handler returns.
//    The notices of year files the handler created on demand are shown as it ends.
//  - Placing: a window shown where its frame would reach beyond the screen's free area moves
//    back into it, up and to the left, as soon as the window manager has framed it.
//  - Closing: the close box (or close()) first leaves the control being edited as Tab would;
//    a refused value keeps the window open. A window's own ways out that do not move the focus
//    (a scroll bar that changes the record) call FeldVerlassen themselves.
//
// Loading is constructing: a window's constructor builds its controls and then does what its
// Form_Load does, inside `abfangen("Form_Load", ...)`. Windows are made with new: unloading
// (`entladen`, or the window's close box) runs Form_Unload and releases the window, so the caller
// must not use it afterwards (a QPointer tells).
//
// A window class whose name has umlauts (frmAbkürzungen) declares no signals or slots of its own:
// Qt's meta-object compiler reads ASCII names only. Handlers are plain member functions anyway.
//
// A grid window, in short:
//
//   class FrmKlassen : public Fenster
//   {
//   public:
//       FrmKlassen();
//       Steuerfeld<QLineEdit> tbKurz{this, QStringLiteral("tbKurz")};
//       Steuerfeld<QPushButton> cmdAktion{this, QStringLiteral("cmdAktion")};
//   private:
//       void tbKurz_Validate(int r, bool& cancel);
//   };
//
//   FrmKlassen::FrmKlassen() : Fenster(QStringLiteral("FrmKlassen"))
//   {
//       for (int r = 1; r <= 46; ++r)
//           tbKurz.laden(r, Frame1)->setGeometry(...);
//       tbKurz.Validate = [this](int r, bool& cancel) { tbKurz_Validate(r, cancel); };
//       ereignisse(cmdAktion(1)).CausesValidation = false; // "Klasse löschen"
//       abfangen(QStringLiteral("Form_Load"), [this] {
//           FaktorenBerechnen();
//           FormAnpassen(this, FaktorX, FaktorY);
//           ...
//       });
//   }

#include "core/Laufzeitfehler.h"
#include "core/basACDebug.h"
#include "platform/Anlegehinweise.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class QEventLoop;
class QKeyEvent;

// The state of a mouse-button event.
struct Maus
{
    Qt::MouseButton knopf = Qt::NoButton;
    Qt::KeyboardModifiers tasten; // Shift, Ctrl and Alt held at the time
    QPoint pos;                   // in the control's coordinates
};

// The handlers of one control. Unset handlers do nothing.
struct Ereignisse
{
    bool CausesValidation = true;
    std::function<void(bool& cancel)> Validate;
    std::function<void()> GotFocus, LostFocus, Change, Click, DblClick;
    std::function<void(int& zeichen)> KeyPress;
    std::function<void(const Maus&)> MouseUp;
};

class Fenster : public QWidget
{
    Q_OBJECT
public:
    // `eltern`: the window this one belongs to (stays above it, goes with it); may be null.
    explicit Fenster(const QString& name, QWidget* eltern = nullptr);
    ~Fenster() override;

    // Registers a control under its name (its objectName becomes the name) and returns its
    // handlers to be set. Registering again returns the same handlers.
    Ereignisse& steuer(QWidget* w, const QString& name);
    // The handlers of a registered control (an element of a Steuerfeld too); a control not yet
    // registered is registered under its objectName.
    Ereignisse& ereignisse(QWidget* w);

    // Show: not modal / modal. A modal show returns when the window is hidden or unloaded; while
    // a test has installed its script (SkriptDialoge), the window is handed to it instead.
    void anzeigen();
    void anzeigenModal();
    // Unload: Form_Unload, then the window closes and releases itself.
    void entladen();
    // Leaves the control being edited as Tab would, before the window closes or shows another
    // record: its validation (or that of the control still due) runs now. False when it refused:
    // the focus stays in the control with its text selected, and the caller does not go on.
    bool FeldVerlassen();
    bool istGeladen() const { return geladen_; }
    // Set while the main menu closes every other window (a change of year, the program's end):
    // a window's save question then also offers "Abbrechen", which keeps the window and stops that.
    inline static bool SammelSchliessen = false;

    // Enter in a field moves on like Tab (the grids and editors); otherwise it presses the
    // window's default button. A focused button is pressed by Enter in every window.
    bool EnterAlsTab = false;

    // The loaded windows, in the order of loading; the first of a kind.
    static QList<Fenster*> geladene();
    template <class T> static T* geladenes()
    {
        for (Fenster* f : geladene())
            if (auto* t = dynamic_cast<T*>(f))
                return t;
        return nullptr;
    }

    // Runs `f` as a procedure of this window: a failure is logged under "<window>:<prozedur>".
    // The notices of year files that `f` created are shown when it ends, before its failure.
    template <class F> bool abfangen(const QString& prozedur, F&& f)
    {
        return abfangenUnter([&prozedur] { return prozedur; }, std::forward<F>(f));
    }
    // The same with the procedure's name made only when a failure is reported (`prozedur`
    // returns it): for events that come by the hundred.
    template <class P, class F> bool abfangenUnter(P&& prozedur, F&& f)
    {
        return FehlerAbfangen([&] { return objectName() + QLatin1Char(':') + prozedur(); },
                              [&] {
                                  try {
                                      std::forward<F>(f)();
                                  } catch (...) {
                                      AnlegeHinweiseZeigen();
                                      throw;
                                  }
                                  AnlegeHinweiseZeigen();
                              });
    }

protected:
    // The window became the active one again (also when a box it showed has closed): a window
    // that shows what other windows may change meanwhile reads it afresh here.
    virtual void Form_Activate() {}
    void changeEvent(QEvent* e) override;
    // Key preview. `taste` is the Qt key, `zeichen` the typed character (13 for Enter);
    // setting either to 0 swallows the key. The default Form_KeyPress handles Enter as described above.
    virtual void Form_KeyDown(int& taste, Qt::KeyboardModifiers umschalt);
    virtual void Form_KeyPress(int& zeichen);
    virtual void Form_Unload() {}
    // For Form_Unload: stores what the window shows through `speichern`. When the store is
    // refused (a read-only year, a full disk), one question says why and offers to keep the
    // window open with everything typed, to store it later; "Nein" closes it without storing.
    // True when the window closes.
    bool beimSchliessenSpeichern(const std::function<void()>& speichern);

    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    friend class FensterWaechter;
    struct Steuerdaten
    {
        QString name;
        Ereignisse ereignisse;
    };

    QWidget* kontrolle(QWidget* w) const;
    QWidget* mausKontrolle(QWidget* w) const;
    bool hatValidate(const QWidget* w) const;
    bool verursachtValidierung(const QWidget* w) const;
    void anschliessen(QWidget* w);
    void ausloesen(const QWidget* w, const char* ereignis, const std::function<void(const Ereignisse&)>& ruf);
    bool fokusEin(QWidget* w, Qt::FocusReason grund);
    // Runs the control's Validate: true when it accepted (or the control went meanwhile).
    bool validieren(QPointer<QWidget>& pruefen);
    void zurueckInsFeld(QWidget* pruefen);
    void fokusGewechselt(QWidget* neu);
    bool tasteGedrueckt(QWidget* w, QKeyEvent* k);
    void enterBetaetigen();
    void einpassen();

    std::unordered_map<const QWidget*, Steuerdaten> steuer_;
    std::unique_ptr<QObject> verbinder_; // context of the signal connections; goes before the controls
    QPointer<QWidget> aktiv_;            // the control that has (or last had) the focus
    QPointer<QWidget> faellig_;          // left for a control that does not validate; still to validate
    QPointer<QWidget> mausSperre_;       // its pending mouse press is dropped (refused move)
    QPointer<QWidget> loslassenSperre_;  // ... and the release that follows it
    QPointer<QWidget> zugelassen_;       // the move to it was accepted but a box took the focus first
    bool imWechsel_ = false;
    bool einpassen_ = false; // shown, and not yet seen in its window manager's frame
    int still_ = 0;
    bool geladen_ = true;
    bool bleiben_ = false; // Form_Unload keeps the window: its store was refused
    QEventLoop* modalSchleife_ = nullptr;
    bool aktivierungFehlgeschlagen_ = false; // Form_Activate failed and showed its box
};

// An indexed control array, as tbKurz(i): element i is named "<name>_<i>". The handlers are set
// once for the whole array and receive the element's index.
template <class W> class Steuerfeld
{
public:
    Steuerfeld(Fenster* fenster, QString name) : fenster_(fenster), name_(std::move(name)) {}
    ~Steuerfeld()
    {
        // The window outlives its arrays: its handlers must not reach this one any more.
        for (auto& [i, w] : elemente_)
            if (w)
                fenster_->ereignisse(w) = Ereignisse{};
    }
    Steuerfeld(const Steuerfeld&) = delete;
    Steuerfeld& operator=(const Steuerfeld&) = delete;

    // Element i; an element that is not loaded raises a run-time error.
    W* operator()(int i) const
    {
        W* w = element(i);
        if (!w)
            throw Laufzeitfehler(340, QStringLiteral("Steuerelementfeld-Element '%1' existiert nicht").arg(i));
        return w;
    }
    W* element(int i) const
    {
        const auto it = elemente_.find(i);
        return it == elemente_.end() ? nullptr : it->second.data();
    }
    // Creates element i as a child of `eltern`. A widget made after its window was shown still
    // needs show().
    W* laden(int i, QWidget* eltern) { return aufnehmen(i, new W(eltern)); }
    // Takes an existing widget as element i.
    W* aufnehmen(int i, W* w)
    {
        elemente_[i] = w;
        Ereignisse& e = fenster_->steuer(w, name_);
        w->setObjectName(name_ + QLatin1Char('_') + QString::number(i));
        e.Validate = [this, i](bool& c) {
            if (Validate)
                Validate(i, c);
        };
        // Each handler holds no more than the array and the index, which a std::function keeps
        // without an allocation of its own: a grid of hundreds of fields loads quickly.
        e.GotFocus = [this, i] {
            if (GotFocus)
                GotFocus(i);
        };
        e.LostFocus = [this, i] {
            if (LostFocus)
                LostFocus(i);
        };
        e.Change = [this, i] {
            if (Change)
                Change(i);
        };
        e.Click = [this, i] {
            if (Click)
                Click(i);
        };
        e.DblClick = [this, i] {
            if (DblClick)
                DblClick(i);
        };
        e.KeyPress = [this, i](int& z) {
            if (KeyPress)
                KeyPress(i, z);
        };
        e.MouseUp = [this, i](const Maus& m) {
            if (MouseUp)
                MouseUp(i, m);
        };
        return w;
    }
    void entladen(int i)
    {
        const auto it = elemente_.find(i);
        if (it == elemente_.end())
            return;
        if (it->second)
            it->second->deleteLater();
        elemente_.erase(it);
    }
    // The loaded indices, ascending.
    QList<int> indizes() const
    {
        QList<int> liste;
        for (const auto& [i, w] : elemente_)
            if (w)
                liste << i;
        return liste;
    }
    // The index of an element; -1 for any other widget.
    int index(const QWidget* w) const
    {
        for (const auto& [i, e] : elemente_)
            if (e == w)
                return i;
        return -1;
    }
    const QString& name() const { return name_; }

    std::function<void(int, bool&)> Validate;
    std::function<void(int)> GotFocus, LostFocus, Change, Click, DblClick;
    std::function<void(int, int&)> KeyPress;
    std::function<void(int, const Maus&)> MouseUp;

private:
    Fenster* fenster_;
    QString name_;
    std::map<int, QPointer<W>> elemente_;
};

// A label whose Change event fires when its text really changes. Its text must be set through
// this class (a QLabel pointer would bypass the event).
class Beschriftung : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text)
    {
        if (text == QLabel::text())
            return;
        QLabel::setText(text);
        emit textGeaendert(text);
    }
    // A ground colour the label paints itself under its text (an invalid colour: none). Unlike a
    // palette background it leaves the label see-through to the window's painting, so that labels
    // touching their neighbours by a pixel (the grids' hundreds of marks) cost no clipped repaints
    // of the fields beside them; what is seen is the same.
    void setGrundfarbe(const QColor& farbe)
    {
        if (farbe == grund_)
            return;
        grund_ = farbe;
        update();
    }
    QColor grundfarbe() const { return grund_; }

signals:
    void textGeaendert(const QString& text);

protected:
    // The ground colour, then the text; a blank text draws nothing. A line wider than the label
    // is drawn in a smaller face (ZeilenschriftEinpassen), from its start where even that is too
    // wide.
    void paintEvent(QPaintEvent* e) override;

private:
    QColor grund_;
};

// Frames (QGroupBox), plain panels (QWidget, QFrame) and windows hold controls; every other
// widget is one control, whatever widgets it is made of inside.
bool IstBehaelter(const QWidget* w);

// The mouse press that is giving `feld` the focus right now goes no further, nor does the drag
// after it: the click that enters a field leaves the whole text selected as its GotFocus handler
// selected it, so that typing replaces the text. Nothing happens when no button is held.
void KlickVerwerfen(QWidget* feld);

// A Tab keystroke, handled after the current handler has returned, by whatever control has the
// focus then (the original's SendKeys "{TAB}").
void TabulatorSenden();

// Under test, a modal window is handed to this hook in place of waiting for the user. The hook
// answers it (clicks, types, closes) and returns; a window it leaves open is closed as by its
// close box, and unloaded when a refused entry keeps it open. An empty hook restores the real
// modal show.
void ModalHakenSetzen(std::function<void(Fenster&)> haken);
