// quasimod_2008R driven like a user on the sample lists with the default model: the frame
// ETRF2000, OBLICZAJ, OK in the progress window and OK in every (real) message box. The
// result lists are byte for byte what quasimod-batch writes for the same lists, and their
// values agree with the model's bilinear anomaly computed here from the model file's bytes.
#include "program_fixture.h"
#include "ui/quasimod/main_window.h"
#include "ui/quasimod/progress_window.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using qt_tests::Background;
using qt_tests::Click;
using qt_tests::Colour;
using qt_tests::WorkFolder;

namespace {

// N in metres at B, L in degrees: the four nodes around the point weighted bilinearly.
long double BilinearAnomaly(const QByteArray& model, long double bDeg, long double lDeg) {
    const long double u = (bDeg - 48) * 100, v = (lDeg - 13) * 100;
    const int i = static_cast<int>(u), j = static_cast<int>(v);
    auto node = [&](int row, int column) {
        std::int32_t value;
        std::memcpy(&value, model.constData() + 4 * (qsizetype{row} * 1201 + column), 4);
        return value * 0.00001L;
    };
    const long double p = u - i, q = v - j;
    return (1 - p) * (1 - q) * node(i, j) + p * (1 - q) * node(i + 1, j) +
           p * q * node(i + 1, j + 1) + (1 - p) * q * node(i, j + 1);
}

struct Point {
    QString name;
    long double bDeg;
    long double lDeg;
    long double height;  // input height (lists blh_e, blh_n)
};

long double Degrees(const QStringList& f, int first) {
    return f[first].toInt() + f[first + 1].toInt() / 60.0L + f[first + 2].toDouble() / 3600.0L;
}

// Less than 0.01 deg outside the grid's edges counts as inside.
bool InModelArea(const Point& p) {
    return p.bDeg > 47.99L && p.bDeg < 56.01L && p.lDeg > 12.99L && p.lDeg < 25.01L;
}

// The records of an input list: lines of 7 (or 8) fields whose first is a point name.
std::vector<Point> Records(const QByteArray& list, int fields) {
    std::vector<Point> points;
    for (const QString& line : qt_tests::ListLines(list)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool numeric = f.size() >= fields;
        for (int k = 1; numeric && k < fields; ++k) f[k].toDouble(&numeric);
        if (!numeric) continue;
        points.push_back({f[0], Degrees(f, 1), Degrees(f, 4),
                          fields == 8 ? static_cast<long double>(f[7].toDouble()) : 0.0L});
    }
    return points;
}

// The computed value of each result line (the field before the frame label), in order.
std::vector<long double> ResultValues(const QByteArray& list, const QString& label) {
    std::vector<long double> values;
    for (const QString& line : qt_tests::ListLines(list)) {
        if (!line.endsWith(label)) continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        values.push_back(f[7].toDouble());
    }
    return values;
}

}  // namespace

class QuasimodEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qt_tests::CloseStrayDialogs(); }
    void SampleListsInEtrf2000();
    void SampleListsInEvrf2007();
};

void QuasimodEndToEndTest::SampleListsInEtrf2000() {
    QFile modelFile(QStringLiteral(DEFAULT_MODEL_FILE));
    if (!modelFile.exists()) QSKIP("the default model file has not been built");
    QVERIFY(modelFile.open(QIODevice::ReadOnly));
    const QByteArray model = modelFile.readAll();
    QCOMPARE(model.size(), qsizetype{4} * 801 * 1201);

    WorkFolder folder;
    folder.CopyFrom(QStringLiteral(GEOID_SAMPLES_DIR), {"bl", "blh_e", "blh_n"});
    folder.Write("quasimod_2008R.bin", model);
    // The same lists for the batch tool, in a folder of their own.
    WorkFolder batchFolder;
    batchFolder.CopyFrom(QStringLiteral(GEOID_SAMPLES_DIR), {"bl", "blh_e", "blh_n"});

    qt_tests::ProgramFixture<ui::quasimod::MainWindow, qt_tests::RealFrontEnd> program(folder);
    program.Show();
    QVERIFY(QTest::qWaitForWindowExposed(program.Form()));
    QCOMPARE(Background(program.Control("Panel1")), Colour(ui::colours::clInfoBk));
    QCOMPARE(Background(program.Control("Panel4")), Colour(ui::colours::clBtnFace));

    qt_tests::OkPresser user;
    Click(program.Control("RadioButton3"));
    Click(program.Control("BitBtn1"));
    QCOMPARE(program.main.ProgressWindowCount(), std::size_t{1});
    QWidget* progress = qtui::WidgetOf(program.main.ProgressWindowAt(0).View());
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    Click(progress->findChild<QPushButton*>("Button1"));

    const QString work = QString::fromStdString(folder.Path());
    QCOMPARE(user.Texts(), (QStringList{work + "/bl->" + work + "/bln",
                                        work + "/blh_e->" + work + "/blh_n.1",
                                        work + "/blh_n->" + work + "/blh_e.1",
                                        QStringLiteral(" koniec obliczeń ")}));
    for (const auto& box : user.seen) {
        QCOMPARE(box.title, QStringLiteral("RAVORA"));
        QCOMPARE(box.icon, static_cast<int>(QMessageBox::NoIcon));
    }
    QVERIFY(!progress->isVisible());
    for (const char* panel : {"Panel4", "Panel5", "Panel6"}) {
        QCOMPARE(Background(program.Control(panel)), Colour(ui::colours::clInfoBk));
    }

    // Exactly what the batch tool writes from the same lists with the same model.
    QProcess batch;
    batch.start(QStringLiteral(QUASIMOD_BATCH),
                {"--folder", batchFolder.FilePath(""), "--frame", "2000", "--tasks", "123",
                 "--model", modelFile.fileName()});
    QVERIFY(batch.waitForFinished(120000));
    QCOMPARE(batch.exitCode(), 0);
    for (const char* result : {"bln", "blh_n.1", "blh_e.1"}) {
        QVERIFY2(folder.Read(result) == batchFolder.Read(result), result);
    }

    const QString label = QStringLiteral(" ETRF-2000 ep.2011 ");
    struct Task {
        const char* input;
        const char* result;
        int fields;
        int sign;  // result = input height + sign * N (task 1: N itself)
    };
    const Task tasks[] = {{"bl", "bln", 7, 0}, {"blh_e", "blh_n.1", 8, -1},
                          {"blh_n", "blh_e.1", 8, +1}};
    for (const Task& task : tasks) {
        std::vector<Point> points = Records(folder.Read(task.input), task.fields);
        const QByteArray result = folder.Read(task.result);
        // Points outside the model's area get the outside line instead of a value.
        const auto outside = std::stable_partition(points.begin(), points.end(), InModelArea);
        for (auto p = outside; p != points.end(); ++p) {
            QVERIFY2(result.contains((p->name + " *** punkt poza obszarem dopuszczalnym (" +
                                      QString::number(task.sign == 0 ? 1 : task.sign < 0 ? 2 : 3) +
                                      ")")
                                         .toLatin1()),
                     qPrintable(p->name));
        }
        points.erase(outside, points.end());
        const std::vector<long double> values = ResultValues(result, label);
        QVERIFY2(points.size() >= 10, task.input);
        QCOMPARE(values.size(), points.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            const long double n = BilinearAnomaly(model, points[k].bDeg, points[k].lDeg);
            const long double expected = task.sign == 0 ? n : points[k].height + task.sign * n;
            QVERIFY2(std::fabs(values[k] - expected) <= 0.0005L + 1e-9L,
                     qPrintable(QStringLiteral("%1 %2: %3 instead of %4")
                                    .arg(task.result, points[k].name)
                                    .arg(static_cast<double>(values[k]), 0, 'f', 3)
                                    .arg(static_cast<double>(expected), 0, 'f', 4)));
        }
    }
    // The heading line of each sample list is not a record: a bad-record line.
    QVERIFY(folder.Read("bln").startsWith("*** B\xb3\xea" "dny rekord: [ Nr"));
}

// The datum EVRF2007 chosen by a click: the texts name it, the run reads quasimod_EVRF2007.bin
// (not the Kronstadt'86 model beside it), its messages name the datum, and the lists are byte
// for byte those of quasimod-batch --datum evrf2007 on the same lists and model.
void QuasimodEndToEndTest::SampleListsInEvrf2007() {
    QFile modelFile(QStringLiteral(EVRF2007_MODEL_FILE));
    QFile kronstadtFile(QStringLiteral(DEFAULT_MODEL_FILE));
    if (!modelFile.exists() || !kronstadtFile.exists()) {
        QSKIP("the model files have not been built");
    }
    QVERIFY(modelFile.open(QIODevice::ReadOnly));
    QVERIFY(kronstadtFile.open(QIODevice::ReadOnly));

    WorkFolder folder;
    folder.CopyFrom(QStringLiteral(GEOID_SAMPLES_DIR), {"bl", "blh_e", "blh_n"});
    folder.Write("quasimod_EVRF2007.bin", modelFile.readAll());
    folder.Write("quasimod_2008R.bin", kronstadtFile.readAll());
    WorkFolder batchFolder;
    batchFolder.CopyFrom(QStringLiteral(GEOID_SAMPLES_DIR), {"bl", "blh_e", "blh_n"});

    qt_tests::ProgramFixture<ui::quasimod::MainWindow, qt_tests::RealFrontEnd> program(folder);
    program.Show();
    QVERIFY(QTest::qWaitForWindowExposed(program.Form()));
    QVERIFY(program.Control<QRadioButton>("RadioButton4")->isChecked());
    QVERIFY(!program.Control<QRadioButton>("RadioButton5")->isChecked());

    qt_tests::OkPresser user;
    Click(program.Control("RadioButton5"));
    QVERIFY(program.Control<QRadioButton>("RadioButton5")->isChecked());
    QVERIFY(!program.Control<QRadioButton>("RadioButton4")->isChecked());
    QVERIFY(!program.Control<QRadioButton>("RadioButton1")->isChecked());  // a group of its own
    QCOMPARE(program.Control<QLabel>("Label3")->text(),
             QStringLiteral("  UKŁAD ODNIESIENIA WYSOKOŚCI NORMALNYCH:  EVRF 2007  "));
    QCOMPARE(program.Control<QLabel>("StaticText6")->text(),
             QStringLiteral("      H elipsoidalne =>  H normalne [ EVRF 2007 ]"));
    QCOMPARE(program.Control<QLabel>("StaticText7")->text(),
             QStringLiteral("  H normalne [ EVRF 2007 ]  =>  H elipsoidalne"));
    Click(program.Control("RadioButton1"));
    QVERIFY(program.Control<QRadioButton>("RadioButton5")->isChecked());
    Click(program.Control("BitBtn1"));
    QWidget* progress = qtui::WidgetOf(program.main.ProgressWindowAt(0).View());
    QVERIFY(QTest::qWaitForWindowExposed(progress));
    Click(progress->findChild<QPushButton*>("Button1"));

    const QString work = QString::fromStdString(folder.Path());
    const QString note = QStringLiteral("\nwysokości normalne w układzie PL-EVRF2007-NH");
    QCOMPARE(user.Texts(), (QStringList{work + "/bl->" + work + "/bln" + note,
                                        work + "/blh_e->" + work + "/blh_n.1" + note,
                                        work + "/blh_n->" + work + "/blh_e.1" + note,
                                        QStringLiteral(" koniec obliczeń ") + note}));

    QProcess batch;
    batch.start(QStringLiteral(QUASIMOD_BATCH),
                {"--folder", batchFolder.FilePath(""), "--frame", "1989", "--datum", "evrf2007",
                 "--model", modelFile.fileName()});
    QVERIFY(batch.waitForFinished(120000));
    QCOMPARE(batch.exitCode(), 0);
    for (const char* result : {"bln", "blh_n.1", "blh_e.1"}) {
        QVERIFY2(folder.Read(result) == batchFolder.Read(result), result);
    }
    QVERIFY(folder.Read("blh_n.1").contains(" EVRF2007     z  ETRF-89(PL)"));
    QVERIFY(!folder.Read("blh_n.1").contains("KRONSTADT"));
}

QTEST_MAIN(QuasimodEndToEndTest)
#include "quasimod_end_to_end_test.moc"
