#include "about_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "version.h"

namespace kovarex {

QString programVersion() { return QString::fromUtf8(QByteArrayView(kVersion)); }

QMessageBox* showAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(QStringLiteral("O programu Kovarex"));
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setText(QStringLiteral("<b>Kovarex</b> verze %1").arg(programVersion()));
    box->setInformativeText(QStringLiteral(
        "<p>Kovarex ukazuje, jak pracuje bistabilní klopný obvod se dvěma tranzistory. Pruhy podél vodičů "
        "ukazují, kudy a jak silně teče proud (červeně proud ze zdroje a kolektory, modře proud do bází), ručky voltmetrů "
        "napětí na kolektorech a žlutá výplň tranzistor, který vede. Obvod lze překlápět kladnými "
        "a zápornými impulsy na jednom nebo dvou vstupech, jako tvarovač sinusového signálu nebo jako "
        "dělič kmitočtu.</p>"
        "<p>Licence: GNU General Public License, verze 3 nebo pozdější (GPL-3.0-or-later).</p>"));
    box->setStandardButtons(QMessageBox::Close);
    box->button(QMessageBox::Close)->setText(QStringLiteral("Zavřít"));
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

}  // namespace kovarex
