#include "application.h"

#include <QApplication>
#include <cstdio>

#include "application_setup.h"
#include "display_check.h"
#include "form1.h"
#include "main_window.h"

namespace kovarex {

int runApplication(int argc, char** argv) {
    if (const auto message = missingDisplayMessage(argc > 0 ? argv[0] : "kovarex")) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    prepareApplication(app);
    TForm1 form;
    MainWindow window(form);
    window.show();
    return QApplication::exec();
}

}  // namespace kovarex
