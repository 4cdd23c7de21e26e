#include "mainwindow.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before any window system is needed, so it works over ssh and
    // in scripts that only check what is installed.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("vrm4-config %s\n", VRM4_WERSJA);
            return 0;
        }
    }
    QApplication aplikacja(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VRM4_WERSJA));
    MainWindow okno;
    okno.show();
    return aplikacja.exec();
}
