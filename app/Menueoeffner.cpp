/*
 * Finds, opens and closes windows by object name and builds the parts that the menus share. The
 * lookups search the list of loaded windows, so an opener runs only when no loaded window has the
 * name. FensterZeigen relies on FensterLaden for that and adds the display. The building functions
 * hang their widgets into the window or parent passed in, and buttons become elements of the
 * caller's control array.
 */
#include "app/Menueoeffner.h"

#include "core/Dialogdienst.h"
#include "platform/Fensterhilfen.h"

#include <QFrame>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>

namespace {

Fenster* geladenesFenster(const QString& name)
{
    for (Fenster* f : Fenster::geladene())
        if (f->objectName() == name)
            return f;
    return nullptr;
}

} // namespace

Fenster* FensterLaden(const QString& name, const Fensteroeffner& oeffner)
{
    if (Fenster* f = geladenesFenster(name))
        return f;
    return oeffner ? oeffner() : nullptr;
}

Fenster* FensterZeigen(const QString& name, const Fensteroeffner& oeffner)
{
    Fenster* f = FensterLaden(name, oeffner);
    if (!f)
        return nullptr;
    // A window whose load failed badly may have unloaded itself already.
    if (f->istGeladen())
        f->anzeigen();
    return f;
}

void FensterEntladen(const QString& name)
{
    if (Fenster* f = geladenesFenster(name))
        f->entladen();
}

bool AndereFensterSchliessen(const Fenster* bleibt)
{
    const QList<Fenster*> geladene = Fenster::geladene();
    // Closing one window can destroy others that are still in the list. The guarded pointers then
    // turn null and the loop skips them, where plain pointers would dangle.
    QList<QPointer<Fenster>> fenster(geladene.begin(), geladene.end());
    // The flag holds for the whole run and gets its former value back on both returns, including
    // the early one after a refusal.
    const QScopedValueRollback<bool> sammeln(Fenster::SammelSchliessen, true);
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it) {
        const QPointer<Fenster>& f = *it;
        if (!f || f == bleibt || !f->istGeladen())
            continue;
        f->close();
        // Whether the window is still loaded decides, not the result of close(); a window that was
        // destroyed counts as closed.
        if (f && f->istGeladen())
            return false;
    }
    return true;
}

Menuerahmen MenuerahmenBauen(Fenster& menue, const QRect& rahmen)
{
    menue.setWindowTitle(ProgrammTitel());
    // Less than 800 x 600: with the window manager's frame the scaled menu fits the screen.
    menue.setGeometry(0, 0, MenueBreite, MenueHoehe);
    Menuerahmen m;
    m.Frame1 = new QFrame(&menue);
    menue.steuer(m.Frame1, QStringLiteral("Frame1"));
    m.Frame1->setFrameShape(QFrame::StyledPanel);
    m.Frame1->setGeometry(rahmen);
    m.Label1 = new Beschriftung(m.Frame1);
    menue.steuer(m.Label1, QStringLiteral("Label1"));
    m.Label1->setGeometry(10, 8, 380, 26);
    m.Label1->setAlignment(Qt::AlignCenter);
    QFont ueberschrift = m.Label1->font();
    ueberschrift.setBold(true);
    m.Label1->setFont(ueberschrift);
    return m;
}

QPushButton* MenueknopfBauen(Steuerfeld<QPushButton>& feld, int i, QWidget* eltern, int x, int zeile, int breite,
                             int abstand, const QString& text)
{
    QPushButton* k = feld.laden(i, eltern);
    k->setText(text);
    // The top edge follows from the row: with `abstand` 34, row 0 lies at 10 and row 2 at 78.
    k->setGeometry(x, 10 + abstand * zeile, breite, 28);
    return k;
}

void FussknoepfeBauen(Steuerfeld<QPushButton>& cmdBeenden, QWidget* fuss)
{
    const auto knopf = [&](int i, int x, QStyle::StandardPixmap bild, const QString& tipp) {
        QPushButton* k = cmdBeenden.laden(i, fuss);
        k->setGeometry(x, 10, 60, 30);
        k->setIcon(Standardbild(fuss, bild));
        k->setToolTip(tipp);
        k->setIconSize(QSize(24, 24));
    };
    knopf(0, 10, QStyle::SP_MessageBoxQuestion, QStringLiteral("Hilfe"));
    knopf(1, 310, QStyle::SP_DialogCloseButton, QStringLiteral("Beenden"));
}
