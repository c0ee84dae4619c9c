/*
 * Builds a new about dialog on each call and fills its texts in one callback, which runs again
 * when the language changes.
 */
#include "about_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "about/about.h"
#include "desktop/window/language.h"
#include "desktop/window/qt_conversions.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// A paragraph of the box as rich text, its address a link.
QString richText(const about::Paragraph& p) {
    // Escaped before the link goes in; the other way round, the anchor's own tags would show as
    // text.
    QString text = toQString(p.text).toHtmlEscaped();
    if (!p.address.empty()) {
        const QString address = toQString(p.address);
        text.replace(address, QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
    }
    return QStringLiteral("<p>%1</p>").arg(text);
}

}  // namespace

QMessageBox* showAboutBox(QWidget* parent) {
    auto* box = new QMessageBox(parent);
    // Closing deletes the box, so the returned pointer must not be used after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box->setTextFormat(Qt::RichText);
    box->setStandardButtons(QMessageBox::Close);
    // The addresses open in the browser.
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    followLanguage(*box, [box] {
        box->setWindowTitle(toQString(about::title()));
        box->setText(toQString(about::versionLine()));
        QString paragraphs;
        for (const about::Paragraph& p : about::paragraphs()) paragraphs += richText(p);
        box->setInformativeText(paragraphs);
        // button() returns null unless setStandardButtons has already created Close.
        box->button(QMessageBox::Close)->setText(toQString(texts::tr("Zavřít")));
    });
    // Set before show(), since a change of modality has no effect on a visible window.
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

}  // namespace kovarex
