#include "language.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QWidget>

#include "qt_conversions.h"
#include "texts/translation.h"

namespace kovarex {

namespace {

// Qt's texts for the language shown: one translator for the application's life,
// loaded anew on every change. Czech has one of its own too, since Qt's words are
// English without it.
QTranslator& qtTranslator() {
    static auto* translator = new QTranslator(qApp);
    return *translator;
}

class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget& widget, std::function<void()> fill) : QObject(&widget), fill_(std::move(fill)) {
        fill_();
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) fill_();
        return false;
    }

private:
    std::function<void()> fill_;
};

}  // namespace

void showLanguage(const texts::Language& language) {
    texts::setLanguage(language);
    if (qApp == nullptr) return;
    QTranslator& translator = qtTranslator();
    QCoreApplication::removeTranslator(&translator);
    const QString qtFile = QStringLiteral("qtbase_") + toQString(language.code);
    if (translator.load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
    // Qt posts its own LanguageChange for the translator; the windows are told
    // here and now, so that what follows (a picture, a test) sees the new texts.
    QEvent change(QEvent::LanguageChange);
    for (QWidget* widget : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(widget, &change);
}

void followLanguage(QWidget& widget, std::function<void()> fill) { new LanguageFollower(widget, std::move(fill)); }

}  // namespace kovarex
