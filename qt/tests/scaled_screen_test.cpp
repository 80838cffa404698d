// The Qt windows on a screen scaled to 150 % (QT_SCALE_FACTOR=1.5, set by CTest): each window
// inside the screen's work area, every text control at least as wide as its text (or named
// where there was no room), no two controls overlapping that did not at 100 %. At any scale:
// Tab from the first control reaches each radio group without choosing in it, and a typed
// character the list cannot hold shows as "?".
#include "qt/form_view.h"
#include "qt/text_view.h"
#include "ui/help/help_form.h"
#include "ui/koordex/main_form.h"
#include "ui/quasimod/main_form.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

namespace {

class NoEvents final : public ui::FormEvents {
public:
    void OnClick(int) override {}
    void OnCloseRequest() override {}
};

using FormMaker = const ui::FormSpec& (*)();

const ui::FormSpec& QuasimodMain() { return ui::quasimod::MainForm(); }
const ui::FormSpec& KoordexMain() { return ui::koordex::MainForm(); }
const ui::FormSpec& QuasimodHelp() { return ui::help::HelpForm(ui::help::HelpProgram::Quasimod); }
const ui::FormSpec& KoordexHelp() { return ui::help::HelpForm(ui::help::HelpProgram::Koordex); }

}  // namespace

Q_DECLARE_METATYPE(FormMaker)

class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void FitsTheScreenAndItsTexts_data();
    void FitsTheScreenAndItsTexts();
    void TabReachesEachRadioGroup_data();
    void TabReachesEachRadioGroup();
    void TypedCharacterOutsideTheCodePageShowsAsQuestionMark();
};

void ScaledScreenTest::FitsTheScreenAndItsTexts_data() {
    QTest::addColumn<FormMaker>("form");
    QTest::newRow("quasimod main") << &QuasimodMain;
    QTest::newRow("KOORDEX main") << &KoordexMain;
    QTest::newRow("quasimod help") << &QuasimodHelp;
    QTest::newRow("KOORDEX help") << &KoordexHelp;
}

void ScaledScreenTest::FitsTheScreenAndItsTexts() {
    QFETCH(FormMaker, form);
    const ui::FormSpec& spec = form();
    QVERIFY2(QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0,
             "runs with QT_SCALE_FACTOR above 1");
    NoEvents events;
    qtui::FormView view(spec, events, nullptr);
    QWidget* window = view.Widget();
    const QRect area = window->screen()->availableGeometry();
    const QRect placed = window->geometry();
    QVERIFY(placed.left() >= area.left() && placed.top() >= area.top());
    if (placed.width() <= area.width()) QVERIFY(placed.right() <= area.right());
    if (placed.height() <= area.height()) QVERIFY(placed.bottom() <= area.bottom());

    std::vector<ui::Rect> rects;
    for (const ui::ControlSpec& control : spec.controls) {
        auto* widget = window->findChild<QWidget*>(
            QLatin1String(control.name.data(), static_cast<qsizetype>(control.name.size())));
        QVERIFY(widget != nullptr);
        const QRect onWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        rects.push_back({onWindow.x(), onWindow.y(), onWindow.width(), onWindow.height()});
        if (!ui::ShowsOneLineText(control.kind) || control.autoSize) continue;
        const int text = widget->sizeHint().width();
        if (text <= widget->width()) continue;
        bool named = false;
        for (const ui::ShortRoom& room : view.ShortRooms()) {
            named |= room.role == control.role && room.width == widget->width();
        }
        QVERIFY2(named, qPrintable(QStringLiteral("%1 is %2 px for a text of %3 px")
                                       .arg(widget->objectName())
                                       .arg(widget->width())
                                       .arg(text)));
    }
    for (const auto& [first, second] : ui::NewOverlaps(spec, rects)) {
        QFAIL(qPrintable(QStringLiteral("%1 now overlaps %2")
                             .arg(QLatin1String(spec.controls[first].name.data()),
                                  QLatin1String(spec.controls[second].name.data()))));
    }
    for (const ui::ShortRoom& room : view.ShortRooms()) {
        qInfo("short room: %.*s %d px of %d", static_cast<int>(room.name.size()), room.name.data(),
              room.width, room.textWidth);
    }
}

void ScaledScreenTest::TabReachesEachRadioGroup_data() {
    QTest::addColumn<FormMaker>("form");
    QTest::newRow("quasimod") << &QuasimodMain;
    QTest::newRow("KOORDEX") << &KoordexMain;
}

void ScaledScreenTest::TabReachesEachRadioGroup() {
    QFETCH(FormMaker, form);
    const ui::FormSpec& spec = form();
    NoEvents events;
    qtui::FormView view(spec, events, nullptr);
    QWidget* window = view.Widget();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList firsts;
    const ui::ControlSpec* previous = nullptr;
    for (const ui::ControlSpec& control : spec.controls) {
        if (control.kind == ui::ControlKind::RadioButton &&
            !(previous && previous->kind == ui::ControlKind::RadioButton &&
              previous->parent == control.parent)) {
            firsts << QString::fromLatin1(control.name.data(),
                                          static_cast<qsizetype>(control.name.size()));
        }
        previous = &control;
    }
    QVERIFY(!firsts.isEmpty());
    // A group may start with its choice made (quasimod's datum); Tab must change none.
    QStringList checkedAtStart;
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        if (button->isChecked()) checkedAtStart << button->objectName();
    }
    QWidget* start = window->nextInFocusChain();
    while (!(start->focusPolicy() & Qt::TabFocus)) start = start->nextInFocusChain();
    start->setFocus(Qt::TabFocusReason);
    QStringList reached;
    for (int press = 0; press < 20; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const QString& first : firsts) {
        QVERIFY2(reached.contains(first), qPrintable(first + " never reached: " +
                                                     reached.join(QLatin1Char(' '))));
    }
    for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
        QVERIFY2(button->isChecked() == checkedAtStart.contains(button->objectName()),
                 qPrintable(button->objectName() + " chosen or cleared by Tab"));
    }
}

void ScaledScreenTest::TypedCharacterOutsideTheCodePageShowsAsQuestionMark() {
    qtui::TextView edit;
    edit.show();
    // Sent as the keyboard sends them (QTest's typing would turn the omega into Latin-1).
    for (const QString& typed : {QStringLiteral("a"), QStringLiteral("\u03A9"),
                                QStringLiteral("\u0105"), QStringLiteral("\u20AC"),
                                QString::fromUcs4(U"\U0001F600"), QStringLiteral("z")}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QApplication::sendEvent(&edit, &press);
    }
    QCOMPARE(edit.toPlainText(), QStringLiteral("a?\u0105\u20AC?z"));
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("\u03A9"));
    QApplication::sendEvent(&edit, &composed);
    QCOMPARE(QString::fromStdString(edit.Text()), QStringLiteral("a?\u0105\u20AC?z?"));
}

QTEST_MAIN(ScaledScreenTest)
#include "scaled_screen_test.moc"
