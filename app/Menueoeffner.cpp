#include "app/Menueoeffner.h"

#include "core/Dialogdienst.h"

#include <QPushButton>

const QString NichtVerfuegbarText = QStringLiteral("Dieser Programmteil ist noch nicht verfügbar.");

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
    if (!f) {
        NichtVerfuegbarMelden();
        return nullptr;
    }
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

void VerfuegbarkeitSetzen(QPushButton* knopf, bool verfuegbar)
{
    knopf->setEnabled(verfuegbar);
    knopf->setToolTip(verfuegbar ? QString() : NichtVerfuegbarText);
}

void NichtVerfuegbarMelden()
{
    MsgBox(NichtVerfuegbarText, Knoepfe::Ok, Symbol::Information, QStringLiteral("Hinweis..."));
}
