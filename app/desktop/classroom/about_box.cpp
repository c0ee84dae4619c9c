#include "about_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <string_view>

#include "desktop/window/language.h"
#include "desktop/window/qt_conversions.h"
#include "texts/marker.h"
#include "texts/translation.h"
#include "version.h"

namespace kovarex {

using texts::tr;

namespace {

// The addresses the package data names as well.
constexpr std::string_view kHomepage = "https://kovarex.cz/";
constexpr std::string_view kSource = "https://kovarex.cz/zdroj/";

// A line of the box that names an address, the address a link.
QString where(const char* czech, std::string_view address) {
    const std::string link = "<a href=\"" + std::string(address) + "\">" + std::string(address) + "</a>";
    return toQString(texts::arg(tr(czech), {link}));
}

}  // namespace

QString programVersion() { return QString::fromUtf8(QByteArrayView(kVersion)); }

QMessageBox* showAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setStandardButtons(QMessageBox::Close);
    // The addresses open in the browser.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    followLanguage(*box, [box] {
        box->setWindowTitle(toQString(tr("O programu Kovarex")));
        box->setText(toQString(texts::arg(tr("<b>Kovarex</b> verze %1"), {kVersion})));
        box->setInformativeText(
            QStringLiteral("<p>%1</p><p>%2</p><p>%3</p><p>%4</p>")
                .arg(toQString(tr("Kovarex ukazuje, jak pracuje bistabilní klopný obvod se dvěma tranzistory. "
                                  "Pruhy podél vodičů ukazují, kudy a jak silně teče proud (červeně proud ze zdroje "
                                  "a kolektory, modře proud do bází), ručky voltmetrů napětí na kolektorech a žlutá "
                                  "výplň tranzistor, který vede. Obvod lze překlápět kladnými a zápornými impulsy na "
                                  "jednom nebo dvou vstupech, jako tvarovač sinusového signálu nebo jako dělič "
                                  "kmitočtu.")),
                     toQString(tr("Licence: GNU General Public License, verze 3 nebo pozdější (GPL-3.0-or-later).")),
                     where(texts::N_("Domovská stránka: %1"), kHomepage),
                     where(texts::N_("Zdrojový kód: %1"), kSource)));
        box->button(QMessageBox::Close)->setText(toQString(tr("Zavřít")));
    });
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

}  // namespace kovarex
