// The yardstick for start-up and memory: the least a Qt Widgets program does to put one window
// on the screen, painted in the splash strip's colour and size at the screen's centre. With
// "--text" the window also carries one line of text, as the splash strip does, so the second
// yardstick pays for the font database too. With "--fullscreen" it covers the whole screen, as
// the show window does, and so holds a back buffer of the screen's size.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window;
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const bool fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
    if (text) {
        window.setText(QStringLiteral("        Starwick Screen Saver"));
    }
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 255));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    window.setGeometry(
        fullscreen
            ? screen
            : QRect(QPoint(0, 0), QSize(432, 33)).translated(screen.center() - QPoint(216, 16)));
    window.show();
    return app.exec();
}
