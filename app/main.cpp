#include "mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication aplikacja(argc, argv);
    MainWindow okno;
    okno.show();
    return aplikacja.exec();
}
