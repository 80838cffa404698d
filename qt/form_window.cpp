/*
 * Gives a form's window its behaviour on closing, on Enter and on its first show. A close request
 * doesn't close it but goes to the callback, which must not be empty. Enter clicks a button, and
 * the first show centres the window if that was asked for.
 */
#include "qt/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace qtui {

FormWindow::FormWindow(QWidget* owner, Qt::WindowFlags flags, bool centreOnFirstShow,
                       std::function<void()> onCloseRequest)
    : QWidget(owner, flags),
      onCloseRequest_(std::move(onCloseRequest)),
      centreOnFirstShow_(centreOnFirstShow) {
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FormWindow::SetDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    button->setDefault(true);  // drawn as the default button
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The controller decides whether the window hides, stays or goes.
    event->ignore();
    onCloseRequest_();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // A focused push button of this window wins over the default one. If the target is hidden
        // or disabled, the key goes on to QWidget.
        QPushButton* target =
            focused != nullptr && isAncestorOf(focused) ? focused : defaultButton_;
        if (target != nullptr && target->isVisible() && target->isEnabled()) {
            event->accept();
            target->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event) {
    if (centreOnFirstShow_) {
        // Cleared at once, so later shows keep the place the user gave the window. A 400 by 300
        // frame on a 1920 by 1080 screen starting at 0, 0 lands at 760, 390.
        centreOnFirstShow_ = false;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

}  // namespace qtui
