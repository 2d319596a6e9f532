/*
 * Flattens a window's tree of controls into a list and rebuilds the tree from it on demand. The
 * constructor walks the template once and stores copied values only, so the template may be gone
 * by the time the bare window is built. Each part is listed after its parent and names it by
 * index, which lets the rebuilding get by with one pass from front to back. A further kind of
 * control needs both a branch in the walk and a case in the rebuilding.
 */
#include "bench/Leerfenster.h"

#include "platform/Fenster.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

Leerfenster::Leerfenster(const QWidget* vorlage) : ort_(vorlage->geometry())
{
    aufnehmen(vorlage, -1);
}

// Goes down the tree parent first; `eltern` is the list index of the part whose children are read,
// or -1 for the window itself.
void Leerfenster::aufnehmen(const QWidget* w, int eltern)
{
    for (const QObject* kind : w->children()) {
        const auto* k = qobject_cast<const QWidget*>(kind);
        // Layouts, actions and other non-widgets are passed over, as are dialogs and other windows
        // that merely have this one as their parent.
        if (!k || k->isWindow())
            continue;
        // isHidden reports only what was hidden on purpose, whereas a test for visibility would
        // also catch controls on a page that is not showing.
        Teil t{Art::Sonstiges, eltern, k->geometry(), {}, {}, {}, k->isHidden(), Qt::Horizontal};
        // Only frames and containers are entered. A drop-down box or a list brings its own inner
        // widgets when it is built, so recording those too would create them twice.
        bool hinein = false;
        if (const auto* g = qobject_cast<const QGroupBox*>(k)) {
            t.art = Art::Rahmen;
            t.text = g->title();
            hinein = true;
        } else if (IstBehaelter(k)) {
            t.art = Art::Behaelter;
            hinein = true;
        } else if (const auto* f = qobject_cast<const QLineEdit*>(k)) {
            t.art = Art::Textfeld;
            t.text = f->text();
        } else if (const auto* p = qobject_cast<const QPlainTextEdit*>(k)) {
            // Both kinds of text area are kept as plain text and rebuilt as the same control, so
            // formatting is lost.
            t.art = Art::Textbereich;
            t.text = p->toPlainText();
        } else if (const auto* e = qobject_cast<const QTextEdit*>(k)) {
            t.art = Art::Textbereich;
            t.text = e->toPlainText();
        } else if (const auto* l = qobject_cast<const QLabel*>(k)) {
            t.art = Art::Beschriftung;
            t.text = l->text();
        } else if (const auto* c = qobject_cast<const QCheckBox*>(k)) {
            t.art = Art::Kasten;
            t.text = c->text();
        } else if (const auto* o = qobject_cast<const QRadioButton*>(k)) {
            t.art = Art::Option;
            t.text = o->text();
        } else if (const auto* b = qobject_cast<const QPushButton*>(k)) {
            t.art = Art::Knopf;
            t.text = b->text();
            t.bild = b->icon();
        } else if (const auto* a = qobject_cast<const QComboBox*>(k)) {
            t.art = Art::Auswahl;
            for (int i = 0; i < a->count(); ++i)
                t.zeilen << a->itemText(i);
        } else if (const auto* v = qobject_cast<const QAbstractItemView*>(k)) {
            t.art = Art::Liste;
            // A view may have no model; it then stays an empty list. Otherwise the first column of
            // the top-level rows is taken.
            if (const QAbstractItemModel* m = v->model())
                for (int i = 0; i < m->rowCount(); ++i)
                    t.zeilen << m->index(i, 0).data().toString();
        } else if (const auto* s = qobject_cast<const QAbstractSlider*>(k)) {
            t.art = Art::Leiste;
            t.richtung = s->orientation();
        } else if (qobject_cast<const QProgressBar*>(k)) {
            t.art = Art::Fortschritt;
        }
        // Added before its children are read, so that its index is the last one at that moment. An
        // index also stays valid when the vector grows during the recursion, which a pointer would
        // not.
        teile_.push_back(t);
        if (hinein)
            aufnehmen(k, int(teile_.size()) - 1);
    }
}

void Leerfenster::oeffnenUndSchliessen() const
{
    auto* fenster = new QWidget;
    fenster->setGeometry(ort_);
    // Runs parallel to teile_: the widget for part i stands at place i, so every pass of the loop
    // must append exactly one.
    std::vector<QWidget*> gebaut;
    gebaut.reserve(teile_.size());
    for (const Teil& t : teile_) {
        QWidget* eltern = t.eltern < 0 ? fenster : gebaut[size_t(t.eltern)];
        QWidget* w = nullptr;
        switch (t.art) {
        case Art::Behaelter:
            w = new QWidget(eltern);
            break;
        case Art::Rahmen:
            w = new QGroupBox(t.text, eltern);
            break;
        case Art::Textfeld:
            w = new QLineEdit(t.text, eltern);
            break;
        case Art::Textbereich:
            w = new QPlainTextEdit(t.text, eltern);
            break;
        case Art::Beschriftung:
            w = new QLabel(t.text, eltern);
            break;
        case Art::Knopf: {
            auto* b = new QPushButton(t.text, eltern);
            if (!t.bild.isNull())
                b->setIcon(t.bild);
            w = b;
            break;
        }
        case Art::Kasten:
            w = new QCheckBox(t.text, eltern);
            break;
        case Art::Option:
            w = new QRadioButton(t.text, eltern);
            break;
        case Art::Liste: {
            auto* l = new QListWidget(eltern);
            l->addItems(t.zeilen);
            w = l;
            break;
        }
        case Art::Auswahl: {
            auto* a = new QComboBox(eltern);
            a->addItems(t.zeilen);
            w = a;
            break;
        }
        case Art::Leiste:
            w = new QScrollBar(t.richtung, eltern);
            break;
        case Art::Fortschritt:
            w = new QProgressBar(eltern);
            break;
        // Kinds the walk did not recognise become empty widgets that merely take up their place.
        case Art::Sonstiges:
            w = new QWidget(eltern);
            break;
        }
        // Positions are relative to the parent, and as the parents are rebuilt too, the recorded
        // values fit unchanged.
        w->setGeometry(t.ort);
        // Has to come before the window is shown, since showing a parent also shows every child
        // not explicitly hidden.
        if (t.versteckt)
            w->hide();
        gebaut.push_back(w);
    }
    fenster->show();
    // Painting happens here, before the close; the second round below then destroys the window
    // and, with it, all the controls it owns.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fenster->close();
    fenster->deleteLater();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
