#include "about_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <string_view>

#include "texts/marker.h"
#include "texts/translation.h"
#include "version.h"

namespace kovarex {

namespace {

// The addresses the package data names as well.
constexpr std::string_view kHomepage = "https://kovarex.cz/";
constexpr std::string_view kSource = "https://kovarex.cz/zdroj/";

// A line of the box that names an address, the address a link.
QString where(const char* czech, std::string_view address) {
    const std::string line =
        texts::arg(texts::tr(czech), {"<a href=\"" + std::string(address) + "\">" + std::string(address) + "</a>"});
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
}

}  // namespace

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
        "<p>Licence: GNU General Public License, verze 3 nebo pozdější (GPL-3.0-or-later).</p>") +
        QStringLiteral("<p>%1</p>").arg(where(texts::N_("Domovská stránka: %1"), kHomepage)) +
        QStringLiteral("<p>%1</p>").arg(where(texts::N_("Zdrojový kód: %1"), kSource)));
    // The addresses open in the browser.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    box->setStandardButtons(QMessageBox::Close);
    box->button(QMessageBox::Close)->setText(QStringLiteral("Zavřít"));
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

}  // namespace kovarex
