// The titles of the windows as the window system shows them (the X window names under a
// virtual X server): exactly what the core sets, without the application's name that Qt
// would append to every title if the program set a display name.
#include "program_fixture.h"
#include "qt/editor_view.h"
#include "qt/find_dialog.h"
#include "qt/text_view.h"
#include "ui/koordex/main_window.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

using qt_tests::Click;
using qt_tests::WorkFolder;

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// The X window's _NET_WM_NAME, the name window managers show in the title bar.
QString ShownTitle(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, static_cast<xcb_window_t>(window->winId()),
                         Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"), 0,
                         4096);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) return QStringLiteral("<no reply>");
    const QString name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                           xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
}

}  // namespace

class WindowTitlesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
            QSKIP("needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        }
    }

    void quasimodWindowsShowTheCoresTitles() {
        WorkFolder folder;
        folder.Write("bl", "P1 52 0 0 19 0 0\r\n");
        qt_tests::ProgramFixture<ui::quasimod::MainWindow, qt_tests::RealFrontEnd> program(folder);
        program.Show();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form()));
        QCOMPARE(ShownTitle(program.Form()),
                 QStringLiteral(" QUASIMOD_2008R -  program -  wersja  3.0                    "
                                "(c) 2012  autorzy programu"));

        // A message box captioned with the application title, before and after the first run.
        QString beforeRun;
        qt_tests::AnswerWhenShown([&](QWidget* box) {
            beforeRun = ShownTitle(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        Click(program.Control("BitBtn1"));  // no frame chosen: only a message
        QCOMPARE(beforeRun, QStringLiteral("Ravora"));

        Click(program.Control("RadioButton3"));
        Click(program.Control("BitBtn1"));
        QWidget* progress = qtui::WidgetOf(program.main.ProgressWindowAt(0).View());
        QVERIFY(QTest::qWaitForWindowExposed(progress));
        QCOMPARE(ShownTitle(progress), QStringLiteral("Czytanie geoidy"));
        QString missingModel;
        qt_tests::AnswerWhenShown([&](QWidget* box) {
            missingModel = ShownTitle(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        Click(progress->findChild<QPushButton*>("Button1"));  // no model in the folder
        QCOMPARE(missingModel, QStringLiteral("RAVORA"));

        Click(program.Control("StaticText8"));
        QWidget* help = program.ShownHelpWindows().at(0);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(ShownTitle(help), QStringLiteral("Pomoc"));

        // The editor's title holds the list's full path and nothing else.
        Click(program.Control("Panel1"));
        auto* editor = static_cast<qtui::EditorWindow*>(program.ShownEditors().at(0));
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        QCOMPARE(ShownTitle(editor), folder.FilePath("bl"));
        Click(editor->findChild<QAbstractButton*>("SpeedButton5"));
        QVERIFY(QTest::qWaitForWindowExposed(editor->Find()));
        QCOMPARE(ShownTitle(editor->Find()), QStringLiteral("Znajdowanie"));

        // "Czy zapisać zmiany ?" under "Miralon".
        QTest::keyClicks(editor->Text(), "x");
        QString question;
        qt_tests::AnswerWhenShown([&](QWidget* box) {
            question = ShownTitle(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        Click(editor->findChild<QAbstractButton*>("SpeedButton12"));
        QCOMPARE(question, QStringLiteral("Miralon"));
    }

    void koordexMainWindowShowsTheCoresTitle() {
        WorkFolder folder;
        qt_tests::ProgramFixture<ui::koordex::MainWindow, qt_tests::RealFrontEnd> program(folder);
        program.Show();
        QVERIFY(QTest::qWaitForWindowExposed(program.Form()));
        QCOMPARE(ShownTitle(program.Form()),
                 QStringLiteral(" KOORDEX   v. 1.0     (11. Czerwiec 2012)"
                                "     transformacje XYZ  ETRF89 - ETRF2000 - ETRF2005"));
        QString message;
        qt_tests::AnswerWhenShown([&](QWidget* box) {
            message = ShownTitle(box);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        Click(program.Control("RadioButton1"));
        Click(program.Control("BitBtn1"));  // no result list chosen: one message
        QCOMPARE(message, QStringLiteral("KOORDEX"));
    }
};

QTEST_MAIN(WindowTitlesTest)
#include "window_titles_test.moc"
