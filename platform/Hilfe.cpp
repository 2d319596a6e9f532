#include "platform/Hilfe.h"

#include "core/Dialogdienst.h"
#include "core/Hilfedatei.h"
#include "core/Programm.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

namespace {

void keineHilfe(int thema)
{
    const QString was = thema > 0 ? QStringLiteral("zum Thema %1 ").arg(thema) : QString();
    MsgBox(QStringLiteral("Für diese Programmversion ist keine Hilfe %1installiert.").arg(was), Knoepfe::Ok,
           Symbol::Information, QStringLiteral("Hilfe..."));
}

QTextBrowser* hilfefenster()
{
    static QPointer<QTextBrowser> fenster;
    if (!fenster) {
        fenster = new QTextBrowser;
        fenster->setObjectName(QStringLiteral("dlgHilfe"));
        fenster->setAttribute(Qt::WA_DeleteOnClose);
        fenster->setOpenLinks(false);
        fenster->resize(600, 450);
        QObject::connect(fenster, &QTextBrowser::anchorClicked, fenster, [](const QUrl& ziel) {
            if (ziel.scheme() == QLatin1String("thema"))
                HilfeZeigen(ziel.path().toInt());
        });
    }
    return fenster;
}

void anzeigen(const QString& titel, const QString& text, bool html)
{
    QTextBrowser* fenster = hilfefenster();
    fenster->setWindowTitle(ProgrammTitel() + QStringLiteral(" Hilfe - ") + titel);
    if (html)
        fenster->setHtml(text);
    else
        fenster->setPlainText(text);
    fenster->show();
    fenster->activateWindow();
}

} // namespace

void HilfeZeigen(int thema)
{
    try {
        const QList<Hilfethema> themen = HilfedateiLesen();
        if (thema == 0 && !themen.isEmpty()) {
            QString liste = QStringLiteral("<h3>Hilfethemen</h3><ul>");
            for (const Hilfethema& t : themen)
                liste +=
                    QStringLiteral("<li><a href=\"thema:%1\">%2</a></li>").arg(t.nummer).arg(t.titel.toHtmlEscaped());
            anzeigen(QStringLiteral("Hilfethemen"), liste + QStringLiteral("</ul>"), true);
            return;
        }
        for (const Hilfethema& t : themen)
            if (t.nummer == thema) {
                anzeigen(t.titel, t.text, Qt::mightBeRichText(t.text));
                return;
            }
        keineHilfe(thema);
    } catch (...) {
        try {
            keineHilfe(thema);
        } catch (...) {
        }
    }
}
