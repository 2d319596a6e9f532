#include "platform/Fenster.h"

#include "core/Dialogdienst.h"
#include "platform/Fensterhilfen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace {

QList<Fenster*>& alleFenster()
{
    static QList<Fenster*> liste;
    return liste;
}

std::function<void(Fenster&)>& modalHaken()
{
    static std::function<void(Fenster&)> haken;
    return haken;
}

} // namespace

// Watches the focus, keys and mouse of every window of the program. Focus changes are seen
// twice: as the FocusIn event, before the control entered knows of it (there a refused
// validation undoes the move), and as QApplication::focusChanged, after it (there LostFocus
// and GotFocus run).
class FensterWaechter : public QObject
{
public:
    static FensterWaechter& instanz()
    {
        static FensterWaechter* w = [] {
            auto* neu = new FensterWaechter(qApp);
            qApp->installEventFilter(neu);
            QObject::connect(qApp, &QApplication::focusChanged, neu,
                             [neu](QWidget*, QWidget* jetzt) { neu->fokusGewechselt(jetzt); });
            MarkierungEinrichten();
            return neu;
        }();
        return *w;
    }

    static const QEvent::Type TabTyp;

    QPointer<QWidget> druckVerwerfen_; // the press under way that gave this field the focus
    QPointer<QWidget> ziehSperre_;     // ... and the moves until its release

    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type typ = e->type();
        if (typ == QEvent::MouseMove)
            return ziehSperre_ && o->isWidgetType() && teilVon(static_cast<QWidget*>(o), ziehSperre_);
        if (typ != QEvent::FocusIn && typ != QEvent::KeyPress && typ != QEvent::MouseButtonPress &&
            typ != QEvent::MouseButtonRelease && typ != QEvent::MouseButtonDblClick)
            return false;
        if (!o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        Fenster* f = qobject_cast<Fenster*>(w->window());
        if (!f || !f->geladen_)
            return false;
        switch (typ) {
        case QEvent::FocusIn:
            return f->fokusEin(w, static_cast<QFocusEvent*>(e)->reason());
        case QEvent::KeyPress:
            // A key a control ignores travels on to its parents; it is handled once.
            return w == QApplication::focusWidget() && f->tasteGedrueckt(w, static_cast<QKeyEvent*>(e));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return mausGedrueckt(f, w, static_cast<QMouseEvent*>(e));
        default:
            return mausLosgelassen(f, w, static_cast<QMouseEvent*>(e));
        }
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != TabTyp)
            return QObject::event(e);
        if (QWidget* fokus = QApplication::focusWidget()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(fokus, &tab);
        }
        return true;
    }

private:
    using QObject::QObject;

    static bool teilVon(const QWidget* w, const QWidget* kontrolle)
    {
        return kontrolle && (w == kontrolle || kontrolle->isAncestorOf(w));
    }

    bool mausGedrueckt(Fenster* f, QWidget* w, QMouseEvent* m)
    {
        const QEvent::Type typ = m->type();
        if (typ == QEvent::MouseButtonPress) {
            const bool verwerfen = teilVon(w, druckVerwerfen_);
            druckVerwerfen_ = nullptr;
            if (verwerfen) {
                ziehSperre_ = w;
                return true;
            }
        }
        if (teilVon(w, f->mausSperre_)) {
            // The click whose focus move was refused goes nowhere.
            f->loslassenSperre_ = f->mausSperre_;
            f->mausSperre_ = nullptr;
            return true;
        }
        f->mausSperre_ = nullptr;
        f->loslassenSperre_ = nullptr;
        if (typ == QEvent::MouseButtonPress && umgeleitet(f, w)) {
            // The field's GotFocus sent the focus elsewhere (the grids' gap rule): the click went
            // nowhere, and its release must not select the field's text behind the user's back.
            f->loslassenSperre_ = w;
            return true;
        }
        if (typ == QEvent::MouseButtonPress && m->spontaneous() && !(QGuiApplication::mouseButtons() & m->button())) {
            // The press's release has already gone by: the focus move it made asked a question,
            // and the release came while the box was up. A field that took the press now would
            // wait for a release that never comes (a line edit then drops the keys typed into it
            // until the next click), so the press goes no further.
            return true;
        }
        if (typ == QEvent::MouseButtonDblClick && !weitergereicht(w, typ, m->globalPosition().toPoint())) {
            QWidget* k = f->mausKontrolle(w);
            if (k && !qobject_cast<QAbstractItemView*>(k)) { // lists report a double click on a line
                f->ausloesen(k, "DblClick", [](const Ereignisse& e) {
                    if (e.DblClick)
                        e.DblClick();
                });
            }
        }
        return false;
    }

    bool mausLosgelassen(Fenster* f, QWidget* w, QMouseEvent* m)
    {
        if (teilVon(w, ziehSperre_))
            ziehSperre_ = nullptr;
        if (teilVon(w, f->loslassenSperre_)) {
            f->loslassenSperre_ = nullptr;
            return true;
        }
        if (weitergereicht(w, QEvent::MouseButtonRelease, m->globalPosition().toPoint()))
            return false;
        QWidget* k = f->mausKontrolle(w);
        if (!k)
            return false;
        const Maus maus{m->button(), m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier),
                        k->mapFromGlobal(m->globalPosition().toPoint())};
        QPointer<QWidget> kontrolle = k;
        f->ausloesen(k, "MouseUp", [&maus](const Ereignisse& e) {
            if (e.MouseUp)
                e.MouseUp(maus);
        });
        // Buttons, lists and scroll bars report their clicks themselves.
        if (kontrolle && maus.knopf == Qt::LeftButton && kontrolle->rect().contains(maus.pos) &&
            !qobject_cast<QAbstractButton*>(k) && !qobject_cast<QAbstractItemView*>(k) &&
            !qobject_cast<QAbstractSlider*>(k))
            f->ausloesen(k, "Click", [](const Ereignisse& e) {
                if (e.Click)
                    e.Click();
            });
        return false;
    }

    void fokusGewechselt(QWidget* jetzt)
    {
        if (!jetzt)
            return;
        Fenster* f = qobject_cast<Fenster*>(jetzt->window());
        if (f && f->geladen_)
            f->fokusGewechselt(jetzt);
    }

    // A text field of the active window that a click has just tried to enter, but that does not
    // have the focus now.
    static bool umgeleitet(Fenster* f, QWidget* w)
    {
        const bool textfeld =
            qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
        return textfeld && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && QApplication::activeWindow() == f &&
               !w->hasFocus() && !teilVon(QApplication::focusWidget(), w);
    }

    // A mouse event a widget ignores is passed on to its parents; only its first receiver counts.
    bool weitergereicht(QWidget* w, QEvent::Type typ, QPoint wo)
    {
        const bool weiter = typ == letzterTyp_ && wo == letzterOrt_ && letzterEmpfaenger_ && w != letzterEmpfaenger_ &&
                            w->isAncestorOf(letzterEmpfaenger_);
        if (!weiter) {
            letzterTyp_ = typ;
            letzterOrt_ = wo;
            letzterEmpfaenger_ = w;
        }
        return weiter;
    }

    QEvent::Type letzterTyp_ = QEvent::None;
    QPoint letzterOrt_;
    QPointer<QWidget> letzterEmpfaenger_;
};

const QEvent::Type FensterWaechter::TabTyp = static_cast<QEvent::Type>(QEvent::registerEventType());

Fenster::Fenster(const QString& name, QWidget* eltern)
    : QWidget(eltern, Qt::Window), verbinder_(std::make_unique<QObject>())
{
    setObjectName(name);
    // The screen the window's controls are measured for (font sizes, pixel ratio), named before
    // they are made: otherwise each of them looks for it by the window's position, hundreds of
    // times in a grid. The windows are laid out for the primary screen, a window of another's
    // for that one's.
    setScreen(eltern && eltern->screen() ? eltern->screen() : QGuiApplication::primaryScreen());
    FensterWaechter::instanz();
    alleFenster().append(this);
}

Fenster::~Fenster()
{
    alleFenster().removeOne(this);
    verbinder_.reset();
    steuer_.clear();
}

QList<Fenster*> Fenster::geladene()
{
    QList<Fenster*> liste;
    for (Fenster* f : alleFenster())
        if (f->geladen_)
            liste << f;
    return liste;
}

void Fenster::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() != QEvent::ActivationChange || !geladen_ || !isActiveWindow())
        return;
    // The box that reported a failure gives the activation back when it closes: that return is
    // no new use of the window, or a failing read would bring its box for ever.
    if (aktivierungFehlgeschlagen_) {
        aktivierungFehlgeschlagen_ = false;
        return;
    }
    aktivierungFehlgeschlagen_ = !abfangen(QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
}

Ereignisse& Fenster::steuer(QWidget* w, const QString& name)
{
    w->setObjectName(name);
    auto [it, neu] = steuer_.try_emplace(w);
    it->second.name = name;
    if (neu)
        anschliessen(w);
    return it->second.ereignisse;
}

Ereignisse& Fenster::ereignisse(QWidget* w)
{
    const auto it = steuer_.find(w);
    return it != steuer_.end() ? it->second.ereignisse : steuer(w, w->objectName());
}

void Fenster::anschliessen(QWidget* w)
{
    QObject* k = verbinder_.get();
    connect(w, &QObject::destroyed, k, [this, w] { steuer_.erase(w); });
    // Changes and clicks come in numbers (a window showing a record sets hundreds of texts): only
    // the one handler is copied, and an unset one costs nothing.
    auto melden = [this, w](const char* ereignis, std::function<void()> Ereignisse::*h) {
        const auto it = steuer_.find(w);
        if (it == steuer_.end() || !(it->second.ereignisse.*h))
            return;
        // Copies: the handler may unload its own control.
        const std::function<void()> handler = it->second.ereignisse.*h;
        const QString name = it->second.name;
        abfangenUnter([&] { return name + QLatin1Char('_') + QLatin1String(ereignis); }, [&handler] { handler(); });
    };
    auto change = [melden] { melden("Change", &Ereignisse::Change); };
    auto click = [melden] { melden("Click", &Ereignisse::Click); };
    if (auto* t = qobject_cast<QLineEdit*>(w))
        connect(t, &QLineEdit::textChanged, k, change);
    else if (auto* b = qobject_cast<Beschriftung*>(w))
        connect(b, &Beschriftung::textGeaendert, k, change);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        connect(p, &QPlainTextEdit::textChanged, k, change);
    else if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
        // As the original's scroll bars: the value changes once the thumb is let go.
        s->setTracking(false);
        connect(s, &QAbstractSlider::valueChanged, k, change);
    } else if (auto* o = qobject_cast<QRadioButton*>(w))
        connect(o, &QRadioButton::toggled, k, [click](bool an) {
            if (an)
                click();
        });
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        connect(c, &QCheckBox::toggled, k, click);
    else if (auto* a = qobject_cast<QAbstractButton*>(w))
        connect(a, &QAbstractButton::clicked, k, click);
    else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        connect(v, &QAbstractItemView::clicked, k, click);
        connect(v, &QAbstractItemView::doubleClicked, k, [melden] { melden("DblClick", &Ereignisse::DblClick); });
    }
}

void Fenster::ausloesen(const QWidget* w, const char* ereignis, const std::function<void(const Ereignisse&)>& ruf)
{
    const auto it = steuer_.find(w);
    if (it == steuer_.end())
        return;
    // A copy: the handler may unload its own control.
    const Ereignisse e = it->second.ereignisse;
    const QString name = it->second.name;
    abfangenUnter([&] { return name + QLatin1Char('_') + QLatin1String(ereignis); }, [&] { ruf(e); });
}

QWidget* Fenster::kontrolle(QWidget* w) const
{
    // Focus and keys may reach a widget inside a control (the edit of a spin box): they count
    // for the control.
    QWidget* k = w;
    while (k && k != this) {
        if (steuer_.count(k))
            return k;
        QWidget* p = k->parentWidget();
        if (!p || p == this || IstBehaelter(p))
            break;
        k = p;
    }
    return k && k != this ? k : w;
}

QWidget* Fenster::mausKontrolle(QWidget* w) const
{
    if (steuer_.count(w))
        return w;
    // A list receives its mouse on its viewport.
    if (auto* bereich = qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
        if (bereich->viewport() == w && steuer_.count(bereich))
            return bereich;
    return nullptr;
}

bool Fenster::hatValidate(const QWidget* w) const
{
    const auto it = steuer_.find(w);
    return it != steuer_.end() && it->second.ereignisse.Validate;
}

bool Fenster::verursachtValidierung(const QWidget* w) const
{
    const auto it = steuer_.find(w);
    return it == steuer_.end() || it->second.ereignisse.CausesValidation;
}

bool Fenster::fokusEin(QWidget* w, Qt::FocusReason grund)
{
    if (still_ || imWechsel_)
        return false;
    QWidget* ziel = kontrolle(w);
    QWidget* alt = aktiv_;
    if (ziel == alt)
        return false; // the window was activated again, or a part of the same control took the focus
    if (zugelassen_) {
        const bool schonGeprueft = zugelassen_ == ziel;
        zugelassen_ = nullptr;
        if (schonGeprueft) {
            faellig_ = nullptr;
            return false;
        }
    }
    QPointer<QWidget> pruefen;
    if (verursachtValidierung(ziel)) {
        if (faellig_ && faellig_ != ziel)
            pruefen = faellig_;
        else if (!faellig_ && alt && hatValidate(alt))
            pruefen = alt;
        faellig_ = nullptr;
    } else if (!faellig_ && alt && hatValidate(alt)) {
        faellig_ = alt;
    }
    if (!pruefen)
        return false;

    if (validieren(pruefen)) {
        QWidget* jetzt = QApplication::focusWidget();
        if (jetzt == w)
            return false;
        // A handler that moved the focus to another control itself has the last word.
        if (jetzt && jetzt != pruefen.data() && jetzt->window() == this)
            return true;
        // A box shown by the handler took the focus (on a real screen the window gets its
        // activation back only later): the accepted move still ends in `w`, without a second
        // validation.
        zugelassen_ = ziel;
        w->setFocus(grund);
        return true;
    }

    zurueckInsFeld(pruefen);
    if (grund == Qt::MouseFocusReason)
        mausSperre_ = w;
    return true;
}

void Fenster::fokusGewechselt(QWidget* neu)
{
    if (still_ || imWechsel_)
        return;
    QWidget* ziel = kontrolle(neu);
    if (ziel == aktiv_)
        return;
    QPointer<QWidget> alt = aktiv_;
    aktiv_ = ziel;
    // A text longer than its field shows its beginning again once the field is left, not the end
    // where the typing stopped.
    if (auto* feld = qobject_cast<QLineEdit*>(alt.data()))
        feld->setCursorPosition(0);
    if (alt)
        ausloesen(alt, "LostFocus", [](const Ereignisse& e) {
            if (e.LostFocus)
                e.LostFocus();
        });
    if (aktiv_ == ziel)
        ausloesen(ziel, "GotFocus", [](const Ereignisse& e) {
            if (e.GotFocus)
                e.GotFocus();
        });
}

// The window's help button: a shown and enabled push button captioned or tipped "Hilfe" (or
// "Hilfe aufrufen"). Each window opens its own topic there, so F1 presses it.
static QPushButton* hilfeKnopf(QWidget* fenster)
{
    const auto istHilfe = [](QString text) {
        text.remove(QLatin1Char('&'));
        return text == QLatin1String("Hilfe") || text.startsWith(QLatin1String("Hilfe "));
    };
    for (QPushButton* b : fenster->findChildren<QPushButton*>())
        if (b->window() == fenster && b->isVisible() && b->isEnabled() &&
            (istHilfe(b->text()) || istHilfe(b->toolTip())))
            return b;
    return nullptr;
}

bool Fenster::tasteGedrueckt(QWidget* w, QKeyEvent* k)
{
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        return false;
    if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier)
        if (QPushButton* hilfe = hilfeKnopf(this)) {
            hilfe->click();
            return true;
        }
    int taste = k->key();
    abfangen(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(taste, k->modifiers()); });
    if (taste == 0)
        return true;
    int zeichen = 0;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        zeichen = 13;
    else if (!k->text().isEmpty())
        zeichen = k->text().at(0).unicode();
    if (zeichen == 0)
        return false;
    abfangen(QStringLiteral("Form_KeyPress"), [&] { Form_KeyPress(zeichen); });
    if (zeichen == 0)
        return true;
    ausloesen(kontrolle(w), "KeyPress", [&zeichen](const Ereignisse& e) {
        if (e.KeyPress)
            e.KeyPress(zeichen);
    });
    return zeichen == 0;
}

void Fenster::Form_KeyDown(int&, Qt::KeyboardModifiers) {}

void Fenster::Form_KeyPress(int& zeichen)
{
    if (zeichen == 13) {
        zeichen = 0;
        enterBetaetigen();
    }
}

void Fenster::enterBetaetigen()
{
    QWidget* fokus = QApplication::focusWidget();
    if (auto* knopf = qobject_cast<QPushButton*>(fokus); knopf && knopf->window() == this) {
        knopf->click();
        return;
    }
    if (!EnterAlsTab) {
        for (QPushButton* knopf : findChildren<QPushButton*>()) {
            if (knopf->isDefault() && knopf->isVisible() && knopf->isEnabled() && knopf->window() == this) {
                knopf->click();
                return;
            }
        }
    }
    TabulatorSenden();
}

void Fenster::anzeigen()
{
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // which has no stacking to change
        raise();
    activateWindow();
}

void Fenster::anzeigenModal()
{
    if (!geladen_)
        return;
    setWindowModality(Qt::ApplicationModal);
    QPointer<Fenster> selbst = this;
    auto& haken = modalHaken();
    if (!haken && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // No screen and no script: nobody could answer, so the window is closed unanswered.
        qWarning("Modal window %s shown without a script; closed.", qPrintable(objectName()));
        close();
        return;
    }
    if (haken) {
        show();
        haken(*this);
        if (selbst && geladen_ && isVisible()) {
            close();
            // A refused entry the script left behind keeps the window from closing; nobody is
            // there to correct it, and a modal show must not outlive its hook.
            if (selbst && geladen_ && isVisible())
                entladen();
        }
        return;
    }
    anzeigen();
    QEventLoop schleife;
    modalSchleife_ = &schleife;
    schleife.exec(QEventLoop::DialogExec);
    if (selbst)
        selbst->modalSchleife_ = nullptr;
}

void Fenster::entladen()
{
    if (!geladen_)
        return;
    bleiben_ = false;
    abfangen(QStringLiteral("Form_Unload"), [this] { Form_Unload(); });
    if (std::exchange(bleiben_, false))
        return;
    geladen_ = false;
    if (modalSchleife_)
        modalSchleife_->quit();
    hide();
    deleteLater();
}

void Fenster::hideEvent(QHideEvent* e)
{
    // A modal show ends when the window is hidden.
    if (!e->spontaneous() && modalSchleife_)
        modalSchleife_->quit();
    QWidget::hideEvent(e);
}

bool Fenster::FeldVerlassen()
{
    if (imWechsel_)
        return true;
    QPointer<QWidget> pruefen = faellig_;
    if (!pruefen && aktiv_ && hatValidate(aktiv_))
        pruefen = aktiv_;
    if (!pruefen)
        return true;
    if (validieren(pruefen)) {
        faellig_ = nullptr;
        return true;
    }
    zurueckInsFeld(pruefen);
    return false;
}

bool Fenster::validieren(QPointer<QWidget>& pruefen)
{
    bool cancel = false;
    imWechsel_ = true;
    ausloesen(pruefen, "Validate", [&cancel](const Ereignisse& e) {
        if (e.Validate)
            e.Validate(cancel);
    });
    imWechsel_ = false;
    return !cancel || !pruefen;
}

// Refused: the focus goes back, without any handler, as if it had never left.
void Fenster::zurueckInsFeld(QWidget* pruefen)
{
    aktiv_ = pruefen;
    ++still_;
    pruefen->setFocus(Qt::OtherFocusReason);
    --still_;
    if (auto* t = qobject_cast<QLineEdit*>(pruefen))
        t->selectAll();
}

void Fenster::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    einpassen_ = true;
    QTimer::singleShot(0, this, [this] { einpassen(); });
}

void Fenster::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // Framing moves the window: its frame is known from then on.
    if (einpassen_)
        einpassen();
}

// The title bar and borders come from the window manager and are known only once the window is
// framed; the design positions leave no room for them, so the frame is moved to fit then.
void Fenster::einpassen()
{
    if (isVisible() && geladen_ && RahmenEinpassen(this))
        einpassen_ = false;
}

void Fenster::closeEvent(QCloseEvent* e)
{
    // Typed work goes where Tab would have taken it, or the window stays.
    if (geladen_ && !FeldVerlassen()) {
        e->ignore();
        return;
    }
    entladen();
    if (geladen_)
        e->ignore();
    else
        e->accept();
}

bool Fenster::beimSchliessenSpeichern(const std::function<void()>& speichern)
{
    try {
        speichern();
        return true;
    } catch (...) {
        Meldung frage{QStringLiteral("Die Eingaben konnten nicht gespeichert werden:") + QLatin1Char('\r') +
                          AusnahmeBeschreibung() + QLatin1Char('\r') +
                          QStringLiteral("Soll das Fenster geöffnet bleiben, damit Sie später noch einmal speichern "
                                         "können?") +
                          QLatin1Char('\r') + QStringLiteral("Bei \"Nein\" wird es ohne Speichern geschlossen."),
                      QStringLiteral("Leider..."), Symbol::Ausruf, Knoepfe::JaNein};
        bleiben_ = Dialoge().meldung(frage) != Antwort::Nein;
        return !bleiben_;
    }
}

void Beschriftung::paintEvent(QPaintEvent* e)
{
    if (grund_.isValid()) {
        QPainter maler(this);
        maler.fillRect(rect(), grund_);
    }
    const QString& t = text();
    const bool bild = !pixmap().isNull() || movie();
    if (std::all_of(t.begin(), t.end(), [](QChar c) { return c == QLatin1Char(' '); }) && !bild) {
        QFrame::paintEvent(e);
        return;
    }
    if (bild || wordWrap() || textFormat() == Qt::RichText || Qt::mightBeRichText(t) || t.contains(QLatin1Char('\n'))) {
        QLabel::paintEvent(e);
        return;
    }
    // A value wider than its label (a scaled face, a long number) is set smaller rather than cut,
    // and where even the smallest is too wide it keeps its start: a sign is never lost.
    const QFont schrift = ZeilenschriftEinpassen(*this);
    const QRect feld = Zeilenfeld(*this, schrift);
    const bool ganz = QFontMetricsF(schrift).horizontalAdvance(t) + 1 <= feld.width();
    if (ganz && schrift == font()) {
        QLabel::paintEvent(e);
        return;
    }
    QFrame::paintEvent(e);
    QPainter maler(this);
    maler.setFont(schrift);
    int ausrichtung = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (!ganz)
        ausrichtung = (ausrichtung & ~int(Qt::AlignHorizontal_Mask)) | int(Qt::AlignLeft);
    style()->drawItemText(&maler, feld, ausrichtung, palette(), isEnabled(), t, foregroundRole());
}

bool IstBehaelter(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    if (qobject_cast<const QGroupBox*>(w) || qobject_cast<const Fenster*>(w) || m == &QWidget::staticMetaObject)
        return true;
    // A plain QFrame is a panel, unless it is drawn as a line.
    const auto* rahmen = qobject_cast<const QFrame*>(w);
    return m == &QFrame::staticMetaObject && rahmen->frameShape() != QFrame::HLine &&
           rahmen->frameShape() != QFrame::VLine;
}

void KlickVerwerfen(QWidget* feld)
{
    if (feld && (QGuiApplication::mouseButtons() & Qt::LeftButton))
        FensterWaechter::instanz().druckVerwerfen_ = feld;
}

void TabulatorSenden()
{
    QCoreApplication::postEvent(&FensterWaechter::instanz(), new QEvent(FensterWaechter::TabTyp));
}

void ModalHakenSetzen(std::function<void(Fenster&)> haken)
{
    modalHaken() = std::move(haken);
}
