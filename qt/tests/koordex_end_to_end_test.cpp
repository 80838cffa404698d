// KOORDEX driven like a user on the sample lists: input XYZ_1989, result XYZ_2000.1, both
// additional lists, OBLICZAJ, OK in the (real) message box. The result lists are byte for
// byte what koordex-batch writes for the same lists, and they agree with the sample list
// XYZ_2000 and the points' geodetic coordinates, both made independently of this program
// (etrf/tools/make_sample_lists.py, 60-digit arithmetic).
#include "program_fixture.h"
#include "ui/koordex/main_window.h"

#include <QComboBox>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <cmath>

using qt_tests::Background;
using qt_tests::Click;
using qt_tests::Colour;
using qt_tests::WorkFolder;

namespace {

// Latitude and longitude in degrees and the ellipsoidal height in metres of the sample
// points in ETRF2000, in list order (the generator's table).
struct Geodetic {
    double lat;
    double lon;
    double h;
};
constexpr Geodetic kSamplePoints[] = {
    {54.352025, 18.646638, 42.871},  {53.428543, 14.552812, 66.214},
    {54.111524, 22.930797, 205.630}, {53.132489, 23.168840, 173.905},
    {53.778422, 20.480119, 162.348}, {53.013790, 18.598444, 96.127},
    {52.406374, 16.925168, 117.560}, {52.229676, 21.012229, 141.702},
    {51.759248, 19.455983, 232.415}, {51.246454, 22.568446, 214.058},
    {51.107885, 17.038538, 157.391}, {51.935621, 15.506186, 109.846},
    {50.866077, 20.628569, 301.770}, {50.264892, 19.023782, 313.092},
    {50.064650, 19.944980, 258.663}, {50.041187, 21.999121, 251.480},
    {49.299181, 19.949562, 878.240}, {49.783760, 22.767840, 233.915},
    {50.904440, 15.719370, 383.376}, {54.608010, 18.801013, 34.120},
    {49.106000, 22.651000, 691.005},
};
constexpr int kPointCount = sizeof kSamplePoints / sizeof kSamplePoints[0];

QList<QStringList> Fields(const QByteArray& list) {
    QList<QStringList> lines;
    for (const QString& line : qt_tests::ListLines(list)) {
        lines << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return lines;
}

}  // namespace

class KoordexEndToEndTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qt_tests::CloseStrayDialogs(); }
    void SampleListFromEtrf89ToEtrf2000();
};

void KoordexEndToEndTest::SampleListFromEtrf89ToEtrf2000() {
    WorkFolder folder;
    folder.CopyFrom(QStringLiteral(ETRF_SAMPLES_DIR), {"XYZ_1989", "XYZ_2005", "XYZ_2000"});
    // What the result should be, kept out of the work folder's way.
    const QByteArray expectedXyz = folder.Read("XYZ_2000");
    QFile::remove(folder.FilePath("XYZ_2000"));
    WorkFolder batchFolder;
    batchFolder.CopyFrom(QStringLiteral(ETRF_SAMPLES_DIR), {"XYZ_1989", "XYZ_2005"});

    qt_tests::ProgramFixture<ui::koordex::MainWindow, qt_tests::RealFrontEnd> program(folder);
    program.Show();
    QVERIFY(QTest::qWaitForWindowExposed(program.Form()));
    QCOMPARE(Background(program.Control("Panel1")), Colour(ui::colours::clInfoBk));
    QCOMPARE(Background(program.Control("Panel3")), Colour(ui::colours::clActiveBorder));

    qt_tests::OkPresser user;
    Click(program.Control("RadioButton1"));
    Click(program.Control("RadioButton6"));
    auto* extra = program.Control<QComboBox>("ComboBox2");
    qt_tests::PickItem(extra, extra->findText(QStringLiteral("BLH oraz  PUW92")));
    QVERIFY(program.Control("Panel9")->isVisible() && program.Control("Panel12")->isVisible());
    Click(program.Control("BitBtn1"));

    QCOMPARE(user.Texts(), QStringList{QStringLiteral(" KONIEC OBLICZEŃ")});
    QCOMPARE(user.seen[0].title, QStringLiteral("KOORDEX"));
    QCOMPARE(user.seen[0].icon, static_cast<int>(QMessageBox::NoIcon));

    // Exactly what the batch tool writes from the same list.
    QProcess batch;
    batch.start(QStringLiteral(KOORDEX_BATCH),
                {"--folder", batchFolder.FilePath(""), "--from", "1989", "--to", "2000",
                 "--decimals", "4", "--extra", "both"});
    QVERIFY(batch.waitForFinished(120000));
    QCOMPARE(batch.exitCode(), 0);
    for (const char* result : {"XYZ_2000.1", "blh_2000", "xy92_2000"}) {
        QVERIFY2(folder.Read(result) == batchFolder.Read(result), result);
    }

    // XYZ in ETRF2000: 0.1 mm lists, so within two units of the last decimal.
    const QList<QStringList> result = Fields(folder.Read("XYZ_2000.1"));
    const QList<QStringList> expected = Fields(expectedXyz);
    QCOMPARE(result.size(), kPointCount);
    QCOMPARE(expected.size(), kPointCount);
    for (int k = 0; k < kPointCount; ++k) {
        QCOMPARE(result[k][0], expected[k][0]);
        for (int c = 1; c <= 3; ++c) {
            QVERIFY2(std::fabs(result[k][c].toDouble() - expected[k][c].toDouble()) <= 0.00021,
                     qPrintable(result[k].join(' ')));
            QCOMPARE(result[k][c].section(QLatin1Char('.'), 1).size(), 4);
        }
        QCOMPARE(result[k].mid(4), (QStringList{"ETRF-1989", "ETRF-2000"}));
    }

    // B, L, H on GRS80 in ETRF2000.
    const QList<QStringList> blh = Fields(folder.Read("blh_2000"));
    QCOMPARE(blh.size(), 3 + kPointCount);
    for (int k = 0; k < kPointCount; ++k) {
        const QStringList& f = blh[3 + k];
        QCOMPARE(f[0], expected[k][0]);
        const double lat = f[1].toInt() + f[2].toInt() / 60.0 + f[3].toDouble() / 3600.0;
        const double lon = f[4].toInt() + f[5].toInt() / 60.0 + f[6].toDouble() / 3600.0;
        QVERIFY2(std::fabs(lat - kSamplePoints[k].lat) * 3600 <= 0.00002, qPrintable(f.join(' ')));
        QVERIFY2(std::fabs(lon - kSamplePoints[k].lon) * 3600 <= 0.00002, qPrintable(f.join(' ')));
        QVERIFY2(std::fabs(f[7].toDouble() - kSamplePoints[k].h) <= 0.0003, qPrintable(f.join(' ')));
        QCOMPARE(f.mid(8), (QStringList{"ETRF-2000", "z", "ETRF-1989"}));
    }

    // PUW 1992: a line per point, in the same order.
    const QList<QStringList> puw = Fields(folder.Read("xy92_2000"));
    QCOMPARE(puw.size(), 3 + kPointCount);
    for (int k = 0; k < kPointCount; ++k) {
        QCOMPARE(puw[3 + k][0], expected[k][0]);
        QVERIFY(puw[3 + k].contains(QStringLiteral("xy92")));
    }

    // The result list lights its panel at the next run only.
    QCOMPARE(Background(program.Control("Panel6")), Colour(ui::colours::clInactiveBorder));
}

QTEST_MAIN(KoordexEndToEndTest)
#include "koordex_end_to_end_test.moc"
