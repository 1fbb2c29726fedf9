// Tav Calc: the scientific calculator's program.
#include "start_up.h"
#include "ui/app_style.h"
#include "ui/fonts.h"
#include "ui/single_instance.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication app(qtArgc, argv);
    tav::ui::ApplyAppStyle(app);
    tav::ui::InstallFontSubstitutes();

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/tavcalc-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // Held for the whole run: while it lives, another start is refused.
    tav::ui::SingleInstanceGuard guard;
    return tav::StartUp(guard);
}
