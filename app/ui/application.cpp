#include "application.h"

#include <QApplication>
#include <QLabel>

namespace kovarex {

int runApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel w("Kovarex");
    w.show();
    return app.exec();
}

}  // namespace kovarex
