#include "platform/Schriftdialog.h"

#include <QFontDialog>
#include <QFontInfo>

namespace {
std::function<QString(const QString&)>& haken()
{
    static std::function<QString(const QString&)> h;
    return h;
}
} // namespace

void SchriftdialogHakenSetzen(std::function<QString(const QString&)> h)
{
    haken() = std::move(h);
}

QString SchriftWaehlen(const QString& name, QWidget* eigner)
{
    if (haken())
        return haken()(name);
    // A family the system lacks ("Arial") is shown as the face that stands in for it.
    QFont anfang(name);
    anfang.setFamily(QFontInfo(anfang).family());
    bool gewaehlt = false;
    const QFont schrift = QFontDialog::getFont(&gewaehlt, anfang, eigner, QStringLiteral("Schriftart"));
    return gewaehlt ? schrift.family() : name;
}
