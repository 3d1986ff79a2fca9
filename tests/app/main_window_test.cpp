#include <QTest>

#include "app/main_window.h"

using namespace orvane;

class MainWindowTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensCaptionedAndCloses() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Docomo Orvane"));
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
