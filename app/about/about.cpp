/*
 * Puts together the wording of the about box in the current language. Nothing is stored: each call
 * translates again, so a caller asks anew after a change of language.
 */
#include "about.h"

#include "texts/translation.h"
#include "version.h"

namespace kovarex::about {

using texts::tr;

std::string title() { return std::string(tr("O programu Kovarex")); }

std::string versionLine() { return texts::arg(tr("<b>Kovarex</b> verze %1"), {kVersion}); }

// An address goes into its paragraph twice, once filled into the text and once beside it, so that
// the text must contain it literally for a link to be found there.
std::vector<Paragraph> paragraphs() {
    return {
        {std::string(tr("Kovarex ukazuje, jak pracuje bistabilní klopný obvod se dvěma tranzistory. Pruhy podél vodičů "
            "ukazují, kudy a jak silně teče proud (červeně proud ze zdroje a kolektory, modře proud do bází), "
            "ručky voltmetrů napětí na kolektorech a žlutá výplň tranzistor, který vede. Obvod lze překlápět "
            "kladnými a zápornými impulsy na jednom nebo dvou vstupech, jako tvarovač sinusového signálu nebo "
            "jako dělič kmitočtu.")),
         {}},
        {std::string(tr("Licence: GNU General Public License, verze 3 nebo pozdější (GPL-3.0-or-later).")), {}},
        {texts::arg(tr("Domovská stránka: %1"), {kHomepage}), kHomepage},
        {texts::arg(tr("Zdrojový kód: %1"), {kSourceAddress}), kSourceAddress},
    };
}

}  // namespace kovarex::about
