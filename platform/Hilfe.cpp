#include "platform/Hilfe.h"

#include "core/Dialogdienst.h"
#include "core/Hilfedatei.h"
#include "core/Programm.h"
#include "platform/Fensterhilfen.h"

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <algorithm>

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
        // Its design of 720 x 560 scaled as the windows are, and it keeps inside the screen.
        FensterImBildschirm(fenster, QSize(720, 560));
        // Esc puts the help away, as it does a dialog.
        auto* weg = new QShortcut(QKeySequence(Qt::Key_Escape), fenster);
        QObject::connect(weg, &QShortcut::activated, fenster, &QWidget::close);
        QObject::connect(fenster, &QTextBrowser::anchorClicked, fenster, [](const QUrl& ziel) {
            if (ziel.scheme() == QLatin1String("thema"))
                HilfeZeigen(ziel.path().toInt());
        });
    }
    return fenster;
}

// The title stands above the text too, where the reader looks first.
void anzeigen(const QString& titel, const QString& text, bool html)
{
    QTextBrowser* fenster = hilfefenster();
    // Over a modal question (its help button) the help is modal itself, or the question would
    // block it; a link followed in it keeps it as it is.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != fenster) {
        const Qt::WindowModality art = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (fenster->windowModality() != art) {
            fenster->hide();
            fenster->setWindowModality(art);
        }
    }
    fenster->setWindowTitle(ProgrammTitel() + QStringLiteral(" Hilfe - ") + titel);
    if (html)
        fenster->setHtml(QStringLiteral("<h3>%1</h3>").arg(titel.toHtmlEscaped()) + text);
    else
        fenster->setPlainText(titel + QStringLiteral("\n\n") + text);
    fenster->show();
    fenster->activateWindow();
}

} // namespace

void HilfeZeigen(int thema)
{
    try {
        const QList<Hilfethema> themen = HilfedateiLesen();
        // Topic 0, when the file has one, is its own table of contents; otherwise one is made.
        const auto inhalt =
            std::find_if(themen.begin(), themen.end(), [](const Hilfethema& t) { return t.nummer == 0; });
        if (thema == 0 && !themen.isEmpty() && inhalt == themen.end()) {
            QString liste = QStringLiteral("<ul>");
            for (const Hilfethema& t : themen)
                liste +=
                    QStringLiteral("<li><a href=\"thema:%1\">%2</a></li>").arg(t.nummer).arg(t.titel.toHtmlEscaped());
            anzeigen(QStringLiteral("Hilfethemen"), liste + QStringLiteral("</ul>"), true);
            return;
        }
        for (const Hilfethema& t : themen)
            if (t.nummer == thema) {
                const bool html = Qt::mightBeRichText(t.text);
                // Every topic leads back to the contents.
                const QString zurueck =
                    html && inhalt != themen.end() && thema != 0
                        ? QStringLiteral("<p><a href=\"thema:0\">%1</a></p>").arg(inhalt->titel.toHtmlEscaped())
                        : QString();
                anzeigen(t.titel, t.text + zurueck, html);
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
